/*
 * Turns a resource set into the bundles that carry it, and those into a size in bytes. Manifest
 * lines are read as lowercased paths and matched against the assets of each bundle in the
 * published version list; dependencies then follow through an index by bundle name. The size
 * queries `read` and `calc_sharefiles_size` both call Begin, which replaces `inst`, so paths
 * touched afterwards are recorded by the new recorder and not by the one before it. Each recorder
 * loads the version list once, when it first needs it.
 */
#include "resources/AbRecord.h"

#include "base/Files.h"
#include "base/Text.h"
#include "core/Log.h"
#include "resources/storage/ResLocations.h"

namespace kelm {
namespace {

constexpr int kSmall = 1;
constexpr int kMedium = 5;
constexpr int kLarge = 7;
constexpr size_t kShortestName = 3;

// `size` is the suffix of all four file names: "700M" gives
// "Assets/RootRes/firstpkg_res_manifest_700M.txt".
AbRecord::FirstPKGResDir SizeClass(int priority, int level, bool loadBoss, const std::string& size) {
  const auto file = [&](const std::string& stem) { return "Assets/RootRes/" + stem + "_" + size + ".txt"; };
  return {priority,
          level,
          loadBoss,
          file("firstpkg_res_manifest"),
          file("firstpkg_res_rmv"),
          file("firstpkg_res_add"),
          file("1-20model")};
}

AbRecord::FirstPKGResDir RequireClass(int priority) {
  const auto found = AbRecord::GetResDir(priority);
  if (!found) Fail("no first package has the priority {}", priority);
  return *found;
}

std::filesystem::path InProject(const std::string& path) { return std::filesystem::path(AbRecord::projectRoot) / path; }

// A file that cannot be read counts as empty text and so gives no lines. Blank lines are dropped,
// or the final line break would add an empty path.
List<std::string> LinesOf(const std::string& path) {
  const auto lines = ResLocations::SplitLines(Files::TryReadText(InProject(path)).value_or(""));
  return lines.Where([](const std::string& line) { return !line.empty(); });
}

// Names under three characters are left out, so a stray short line selects nothing: {"Ab",
// "UI/Main"} becomes {"ui/main"}.
template <class Names>
AbRecord::Paths Comparable(const Names& names) {
  AbRecord::Paths lowered;
  for (const std::string& name : names) {
    if (name.size() >= kShortestName) lowered.insert(ToLower(name));
  }
  return lowered;
}

int64_t SizeOf(const List<ab_infile>& bundles) {
  int64_t size = 0;
  for (const ab_infile& bundle : bundles) size += bundle.size;
  return size;
}

}  // namespace

const List<AbRecord::FirstPKGResDir> AbRecord::ResDir = {
    SizeClass(kLarge, 30, true, "700M"), SizeClass(kMedium, 10, false, "500M"), SizeClass(kSmall, 1, false, "100M")};

const List<std::string> AbRecord::spec_scenes = {"map_si_001", "map_si_002", "map_si_003"};

Ptr<AbRecord> AbRecord::Begin() { return inst = New<AbRecord>(); }

bool AbRecord::on_touch_rootres(const std::string& respath) {
  if (!inst) return true;
  const std::string path = ToLower(respath);
  // The insertion is the second operand, so a path under config/txt is never recorded. A path that
  // is already there also ends here, which saves working out the whole size again.
  if (path.starts_with("config/txt") || !inst->recorded_rootres.insert(path).second) return true;
  inst->calc_firstpkg_size();
  return false;
}

std::optional<AbRecord::FirstPKGResDir> AbRecord::GetResDir(int priority) {
  for (const FirstPKGResDir& sizeClass : ResDir) {
    if (sizeClass.priority == priority) return sizeClass;
  }
  return std::nullopt;
}

std::string AbRecord::FirstPKGResManifestFilePath(int priority) { return RequireClass(priority).filePath; }

std::string AbRecord::FirstPKGResManifestFileRmv(int priority) { return RequireClass(priority).fileRmv; }

std::string AbRecord::FirstPKGResManifestFileAdd(int priority) { return RequireClass(priority).fileAdd; }

std::string AbRecord::FirstPKGResModel(int priority) { return RequireClass(priority).fileModel; }

int AbRecord::FirstPKGLevel(int priority) { return RequireClass(priority).level; }

// Ids of the map table.
List<int> AbRecord::config_scenes(int priority) {
  switch (priority) {
    case kSmall:
      return {210181005, 210181006};
    case kMedium:
      return {210106002, 210106003, 210181005, 210181006};
    case kLarge:
      return {210107001, 210104001, 210104002, 210104005, 210104006, 210105003, 210106002, 210106003,
              210181005, 210181006, 210111029, 210182003, 210109001, 210109002, 210109003, 210109004,
              210109005, 210109006, 210109007, 210109008, 210109009, 210109997, 210109999, 210111001,
              210189001, 210111020, 210182007, 210111008, 210111006, 210111010, 210111011, 210111012,
              210111013, 210111014, 210111015, 210111016, 210111017, 210111018, 210111019, 210189002};
    default:
      // Unlike the file name getters, this answers an unknown priority with an empty list and does
      // not throw.
      return {};
  }
}

void AbRecord::SetAsset2FirtPkg(const std::string& path, int priority) {
  // Looking up the manifest comes first, so an unknown priority throws before any file is touched,
  // even for an empty path.
  const std::string manifest = FirstPKGResManifestFilePath(priority);
  List<std::string> lines = LinesOf(manifest);
  // The comparison ignores case because a manifest may hold mixed case, while new lines are
  // written in lower case.
  if (path.empty() || lines.Exists([&](const std::string& line) { return EqualsIgnoreCase(line, path); })) return;
  lines.Add(ToLower(path));
  Files::WriteAtomically(InProject(manifest), Join(lines, "\n") + "\n");
}

AbRecord::Paths AbRecord::ReadManifestFiles(const std::string& fpath) {
  Paths paths;
  for (const std::string& line : LinesOf(fpath)) paths.insert(ToLower(line));
  return paths;
}

AbRecord::Paths AbRecord::ReadFirstPkgRes(int priority) {
  Paths paths = ReadManifestFiles(FirstPKGResManifestFilePath(priority));
  // Removals come last and therefore win: a path listed in both the additions and the removals is
  // not in the result.
  paths.merge(ReadManifestFiles(FirstPKGResManifestFileAdd(priority)));
  for (const std::string& path : ReadManifestFiles(FirstPKGResManifestFileRmv(priority))) paths.erase(path);
  return paths;
}

List<ab_infile> AbRecord::getFirstPkgRes(const Paths& names, const ab_vlist& vlist,
                                         const Dict<std::string, ab_infile>& byName) {
  const Paths wanted = Comparable(names);
  const auto isWanted = [&](const std::string& asset) { return wanted.contains(ResLocations::to_kelm_respath(asset)); };
  List<std::string> due;
  for (const ab_infile& file : vlist.files) {
    if (file.assets.Exists(isWanted)) due.Add(file.name);
  }
  Dict<std::string, ab_infile> found;
  // `due` is a work list of bundle names. TryAdd refuses a bundle that was already found, so its
  // dependencies are queued once and a cycle ends: if A needs B and B needs A, the result is A and
  // B. A name that the index does not know is skipped.
  while (!due.IsEmpty()) {
    const ab_infile* file = byName.Find(due.RemoveLast());
    if (file && found.TryAdd(file->name, *file)) due.AddAll(file->deps);
  }
  return found.Values();
}

int64_t AbRecord::read(int priority) {
  const Ptr<AbRecord> recorder = Begin();
  // The recorder stays current after this call, so paths touched later are added to those of the
  // manifest.
  recorder->recorded_rootres = ReadFirstPkgRes(priority);
  recorder->calc_firstpkg_size();
  return recorder->first_pkg_size;
}

// The names here are those of bundles, not of resources, and dependencies are not added to the
// sum.
int64_t AbRecord::calc_sharefiles_size(const List<std::string>& names) {
  const Paths wanted = Comparable(names);
  return SizeOf(
      Begin()->PublishedList().files.Where([&](const ab_infile& file) { return wanted.contains(file.name); }));
}

int64_t AbRecord::CalcPkgResSize(const Paths& names) {
  // This must come before `m_abs_dict` is used, since PublishedList is what fills it.
  const ab_vlist& list = PublishedList();
  return SizeOf(getFirstPkgRes(names, list, m_abs_dict));
}

void AbRecord::calc_firstpkg_size() { first_pkg_size = CalcPkgResSize(recorded_rootres); }

const ab_vlist& AbRecord::PublishedList() {
  if (m_vlist) return *m_vlist;
  const std::string path = shareRoot + "/android/ab/" + ab_vlist::name;
  m_vlist = ab_vlist::read(path);
  if (!m_vlist) {
    Log::Error("no version list is published at {0}", path);
    // The empty list is kept, so this recorder logs the failure once and does not try again; a new
    // recorder does.
    m_vlist = New<ab_vlist>();
  }
  m_abs_dict = m_vlist->todict();
  return *m_vlist;
}

}  // namespace kelm
