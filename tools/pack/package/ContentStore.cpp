/*
 * Keeps a folder of files named by digest and makes installable packages out of it. Bundles must
 * be stored before Publish, which reads those of the first package back from the folder.
 * WritePackage in turn needs the version-check file that Publish wrote. RemoveUnused comes last,
 * since it deletes whatever Publish has not recorded in m_used.
 */
#include "tools/pack/package/ContentStore.h"

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/Zip.h"
#include "resources/download/AbFirstPkgDownload.h"
#include "resources/storage/ResFiles.h"
#include "resources/storage/ResLocations.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr char kAssetRoot[] = "assets/rootres/";
constexpr int kCodeVersion = 1;
// What a minimum install goes on to fetch after its first package.
constexpr int kMinimumTargetPriority = 7;

// A file that already has these contents is left alone and keeps its modification time.
void WriteIfChanged(const fs::path& path, std::string_view contents) {
  if (Files::TryReadText(path) != contents) ResFiles::fsave_write(path, AsBytes(contents));
}

// A second name for the same file, where the file system allows that.
void Link(const fs::path& stored, const fs::path& target) {
  std::error_code error;
  // A missing target gives false and sets the error, which needs no check here: create_hard_link
  // sets or clears it again.
  if (fs::equivalent(stored, target, error)) return;
  fs::create_directories(target.parent_path());
  // Neither create_hard_link nor this form of copy_file replaces an existing file, so the old one
  // must go first.
  fs::remove(target);
  fs::create_hard_link(stored, target, error);
  if (error) fs::copy_file(stored, target);
}

void RemoveAllBut(const fs::path& folder, const std::set<std::string>& kept) {
  // The files are gathered before any is removed, because it is unspecified whether a directory
  // iterator notices changes made during its walk. Emptied folders stay.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !kept.contains(entry.path().lexically_relative(folder))) stale.push_back(entry);
  }
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace

ContentStore::ContentStore(fs::path folder) : m_folder(std::move(folder)) { fs::create_directories(Files()); }

// The digest is taken over the encoded bytes, and asset names are listed in lower case below the
// root: "UI/A.png" becomes "assets/rootres/ui/a.png". The size must fit an int32_t. Storing a
// bundle does not mark it as used; Publish does that.
ab_infile ContentStore::AddBundle(const std::string& name, const std::vector<Bundle::Entry>& entries) {
  const std::vector<uint8_t> bytes = Bundle::Encode(entries);
  ab_infile bundle{.name = name, .md5 = Md5(bytes), .size = static_cast<int32_t>(bytes.size())};
  for (const Bundle::Entry& entry : entries) bundle.assets.Add(kAssetRoot + ToLower(entry.path));
  Store(ResLocations::ab_fname(bundle), bytes);
  return bundle;
}

bool ContentStore::Has(const ab_infile& bundle) const { return fs::exists(Files() / ResLocations::ab_fname(bundle)); }

void ContentStore::Store(const std::string& fileName, ByteSpan bytes) const {
  // The name stands for the contents, so a file that exists is not compared or rewritten.
  if (!fs::exists(Files() / fileName)) ResFiles::fsave_write(Files() / fileName, bytes);
}

std::string ContentStore::Publish(const Release& release, const std::string& name) {
  for (const ab_infile& bundle : release.list.files) m_used.insert(ResLocations::ab_fname(bundle));
  const std::vector<uint8_t> zipped = ZipOne(release.list.Encode());
  const std::string listName = fmt::format("{}.{}.zip", ResLocations::kZippedListName, Md5(zipped));
  Store(listName, zipped);
  m_used.insert(listName);
  // With the default release the lines are the list's digest, 1, 1.0.0, an empty line, 2, and the
  // first package's line, which is empty if there is no such package.
  const std::string versionCheck = fmt::format("{}\n{}\n{}\n\n{}\n{}", Md5(zipped), kCodeVersion, release.gameVersion,
                                               release.globalVersion, PublishFirstPackage(release));
  // This is written after the list and the first package are stored, so the files it names are
  // already there.
  WriteIfChanged(m_folder / (name + ".ncf"), versionCheck);
  return versionCheck;
}

// Gives the version-check file's line for it.
std::string ContentStore::PublishFirstPackage(const Release& release) {
  ByteWriter archive;
  for (const ab_infile& bundle : release.list.files) {
    // With the default bounds of 0 and 5, priority 0 is left out, 5 goes in and 7 is left out.
    if (bundle.prority <= release.shippedPriority || bundle.prority > release.firstPackagePriority) continue;
    archive.WriteText(ResLocations::ab_fname(bundle));
    archive.Write<int32_t>(bundle.size);
    archive.WriteBytes(Files::Read(Files() / ResLocations::ab_fname(bundle)));
  }
  if (archive.Size() == 0) return "";
  const std::string md5 = Md5(archive.View());
  Store(md5 + AbFirstPkgDownload::kPackageSuffix, archive.View());
  m_used.insert(md5 + AbFirstPkgDownload::kPackageSuffix);
  return fmt::format("{}|{}", md5, archive.Size());
}

void ContentStore::WritePackage(const Release& release, const std::string& name, Install install,
                                const std::string& urls, const fs::path& package) const {
  std::set<std::string> written;
  const auto write = [&](const std::string& fileName, std::string_view contents) {
    WriteIfChanged(package / fileName, contents);
    written.insert(fileName);
  };
  // The plain list says what is in the package; the zipped one is the published one, so it need not be downloaded.
  ab_vlist shipped = release.list;
  // With the default shippedPriority of 0, bundles of priority 0 stay in the list and the mark
  // reads "p7.0".
  if (install == Install::Minimum) {
    shipped.files.RemoveIf([&](const ab_infile& bundle) { return bundle.prority > release.shippedPriority; });
    write(ResLocations::kMinimumInstallName, fmt::format("p{}.{}", kMinimumTargetPriority, release.shippedPriority));
  }
  for (const ab_infile& bundle : shipped.files) {
    // The package uses the bundle's plain name instead of its digest name. Where the link succeeds
    // both names share one file, so editing it in the package would change the store too.
    Link(Files() / ResLocations::ab_fname(bundle), package / bundle.name);
    written.insert(bundle.name);
  }
  write(ab_vlist::name, AsText(shipped.Encode()));
  write(ResLocations::kZippedListName, AsText(ZipOne(release.list.Encode())));
  write(ResLocations::kVersionCheckName, Files::ReadText(m_folder / (name + ".ncf")));
  write(ResLocations::kUrlListName, urls);
  // This clears what an earlier package left behind, such as the minimum-install mark when a full
  // package is written over a minimum one.
  RemoveAllBut(package, written);
}

// The version-check files lie outside Files() and are not touched. Before the first Publish m_used
// is empty, and this would empty the store.
void ContentStore::RemoveUnused() const { RemoveAllBut(Files(), m_used); }

}  // namespace kelm
