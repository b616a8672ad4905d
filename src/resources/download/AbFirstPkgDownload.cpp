/*
 * Downloads one archive on a thread of its own, and serves bundles out of the installed one. loop
 * runs Transfer, which appends to the draft file, then Verify, which checks the md5 of the whole
 * draft, then Install, which writes the index, moves the archive to its final name and loads the
 * table; a step runs only if the one before gave errcode::none. The static readers share Package()
 * under its mutex and find nothing until load_first_pkg_ablist has filled it. The owner follows a
 * download through prg, berror and stat.
 */
#include "resources/download/AbFirstPkgDownload.h"

#include <condition_variable>
#include <fstream>

#include "base/Digest.h"
#include "base/Fault.h"
#include "base/Nrbf.h"
#include "resources/storage/OutputFile.h"
#include "resources/storage/ResFiles.h"
#include "resources/storage/ResLocations.h"

namespace kelm {
namespace {

using Entry = AbFirstPkgDownload::ab_in_fpkg;

constexpr char kEntryClass[] = "AbFirstPkgDownload+ab_in_fpkg";
constexpr int kMostEmptyResponses = 11;
constexpr size_t kLongestEntryHeader = 1024;
constexpr float kTransferShare = 0.7f;
constexpr float kAlmostDone = 0.99f;
constexpr std::chrono::milliseconds kNetworkWait(100);

struct OpenPackage {
  std::mutex mutex;
  bool loaded = false;
  std::string path;
  std::unordered_map<std::string, int64_t> first_pkg_abs;
};

// Never deleted, so a thread that still runs at exit finds the mutex alive.
OpenPackage& Package() {
  static auto& package = *new OpenPackage;
  return package;
}

// Shorter than `size` where the file ends.
std::vector<uint8_t> ReadAt(std::ifstream& file, int64_t position, size_t size) {
  std::vector<uint8_t> bytes(size);
  // A read that met the end of the file leaves the stream failed, and seekg would then do nothing.
  file.clear();
  file.seekg(position);
  file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
  bytes.resize(file.gcount());
  return bytes;
}

void WriteIndex(const std::string& path, const List<Entry>& entries) {
  Nrbf::Array array{kEntryClass};
  for (const Entry& entry : entries) {
    array.items.push_back({Nrbf::Record{kEntryClass, {{"md5name", {entry.md5name}}, {"pos", {entry.pos}}}}});
  }
  const std::string draft = path + AbFirstPkgDownload::kDownloadSuffix;
  ResFiles::fwrite(draft, Nrbf::Write({std::move(array)}));
  ResFiles::fmove(draft, path);
}

std::unordered_map<std::string, int64_t> ReadIndex(const std::string& path) {
  const auto bytes = ResFiles::fread(path);
  if (!bytes) return {};
  std::unordered_map<std::string, int64_t> positions;
  const Nrbf::Value root = Nrbf::Read(*bytes, {kEntryClass});
  for (const Nrbf::Value& item : root.AsItems()) {
    const Nrbf::Record& record = item.AsRecord(kEntryClass);
    positions.emplace(record["md5name"].AsText(), record["pos"].AsInteger());
  }
  return positions;
}

// The predicate is never true, so only the timeout or a stop request ends the wait. A plain sleep
// would hold up the destructor for the rest of the pause.
void Pause(const std::stop_token& stop, std::chrono::milliseconds time) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

}  // namespace

void AbFirstPkgDownload::load_first_pkg_ablist(const std::string& pkgpath) {
  OpenPackage& package = Package();
  const std::lock_guard lock(package.mutex);
  // The flag is set before the index is read, so an index that cannot be read leaves the table
  // empty and is not tried again until destroy resets the flag.
  if (std::exchange(package.loaded, true)) return;
  package.path = pkgpath;
  Guarded("first package index", [&] { package.first_pkg_abs = ReadIndex(pkgpath + kIndexSuffix); });
}

bool AbFirstPkgDownload::exist(const std::string& md5name) {
  const std::lock_guard lock(Package().mutex);
  return Package().first_pkg_abs.contains(md5name);
}

std::vector<uint8_t> AbFirstPkgDownload::ReadBundle(const std::string& md5name, int size) {
  OpenPackage& package = Package();
  std::unique_lock lock(package.mutex);
  const auto found = package.first_pkg_abs.find(md5name);
  // A negative size would become a huge size_t in ReadAt.
  if (found == package.first_pkg_abs.end() || size < 0) Fail("the first package does not hold {}", md5name);
  const int64_t position = found->second;
  // The path is used under the lock, but the read runs outside it on a stream of its own, so slow
  // reads do not block each other.
  std::ifstream file(package.path, std::ios::binary);
  lock.unlock();
  return ReadAt(file, position, size);
}

void AbFirstPkgDownload::destroy() {
  const std::lock_guard lock(Package().mutex);
  Package().first_pkg_abs.clear();
  Package().loaded = false;
}

errcode AbFirstPkgDownload::writefiles(ByteSpan readbuff, const List<std::pair<std::string, int>>& rb_files) {
  ByteReader input(readbuff);
  try {
    for (const auto& [name, length] : rb_files) {
      // A name with a folder in it, such as "a/b", ends the call. Slices stored before it stay.
      if (std::filesystem::path(name).has_parent_path()) return errcode::save_file_failed;
      const std::string path = ResLocations::abdir_inram() + "/" + name;
      ResFiles::fwrite(path + kDownloadSuffix, input.ReadBytes(length));
      ResFiles::fmove(path + kDownloadSuffix, path);
    }
  } catch (const std::exception&) {
    return errcode::save_file_failed;
  }
  return errcode::none;
}

// Fields are set in the order of their declaration: m_url is built from md5 before pkgmd5 takes it
// over, and thread comes last, so loop finds the other fields ready.
AbFirstPkgDownload::AbFirstPkgDownload(std::string pkgpath, std::string md5, int64_t pkglength, int64_t dl_total)
    : firstpkg_local_fpath(std::move(pkgpath)),
      firstpkg_local_fpath_tem(firstpkg_local_fpath + kDownloadSuffix),
      m_url(ResLocations::resurl + "/nn/" + md5 + kPackageSuffix),
      pkgmd5(std::move(md5)),
      pkglength(pkglength),
      dl_total(dl_total),
      thread([this](const std::stop_token& stop) { loop(stop); }) {}

AbFirstPkgDownload::~AbFirstPkgDownload() {
  // The stop comes before the wake, so a roused loop sees it. The thread is joined when its member
  // is destroyed, which waits for a running Verify or Install, as neither looks at the token.
  thread.request_stop();
  m_pump.Wake();
}

void AbFirstPkgDownload::loop(const std::stop_token& stop) {
  errcode result = errcode::load_file_failed;
  try {
    // With nothing missing, the draft is already complete and goes straight to the check.
    result = dl_total == 0 ? errcode::none : Transfer(stop);
    if (result == errcode::none) result = Verify();
    if (result == errcode::none) result = Install();
  } catch (const std::exception& error) {
    LogCurrentException("first package");
    result = dynamic_cast<const WriteError*>(&error) ? errcode::save_file_failed : errcode::load_file_failed;
  }
  prg = 1;
  berror = result;
  // Set last, so whoever sees Done finds prg and berror final. After a failure, stat stays at the
  // stage that was reached.
  if (result == errcode::none) stat = Stage::Done;
}

errcode AbFirstPkgDownload::Transfer(const std::stop_token& stop) {
  OutputFile file(firstpkg_local_fpath_tem, OutputFile::Mode::Append);
  int emptyResponses = -1;  // The response that ends after bringing data is not an empty one.
  const auto store = [&](ByteSpan bytes) {
    m_received += bytes.size();
    if (m_received > dl_total) {
      // The server ignores ranges, or has another file. Only a start from the first byte can work.
      ResFiles::fdel(firstpkg_local_fpath_tem);
      Fail("the server sent more than was asked for");
    }
    file.Write(bytes);
    prg = kTransferShare * static_cast<float>(static_cast<double>(m_received) / dl_total);
    emptyResponses = -1;
  };
  while (!stop.stop_requested()) {
    Receive(stop, store);
    if (m_received == dl_total) return errcode::none;
    // After a response with data, the counter goes from -1 to 0 and the eleventh empty one in a
    // row makes it 11. If no data has come at all, the first empty response only makes it 0, so it
    // takes twelve.
    if (++emptyResponses == kMostEmptyResponses) break;
    Pause(stop, reconnectPause);
  }
  return errcode::load_file_failed;
}

// One request, for all that is missing.
void AbFirstPkgDownload::Receive(const std::stop_token& stop, const HttpStream::Sink& sink) {
  // The offset resumes after what the draft holds: with 100 bytes in all, 40 missing at the start
  // and 10 received since, it is 70.
  HttpStream stream(m_pump, m_url, pkglength - dl_total + m_received, sink);
  while (stream.Poll() == HttpStream::State::Running && !stop.stop_requested()) m_pump.Turn(kNetworkWait);
  if (stream.Poll() == HttpStream::State::Failed) stream.ThrowFailure();
}

errcode AbFirstPkgDownload::Verify() {
  stat = Stage::Verifying;
  prg = kTransferShare;
  if (ResFiles::safe_calc_file_md5(firstpkg_local_fpath_tem) == pkgmd5) return errcode::none;
  // Appending to a draft with wrong bytes could never give the right md5, so the next download
  // must start afresh.
  ResFiles::fdel(firstpkg_local_fpath_tem);
  return errcode::md5_verify_failed;
}

errcode AbFirstPkgDownload::Install() {
  stat = Stage::Indexing;
  const List<Entry> entries = ListEntries();
  const bool stored = Guarded("first package", [&] {
    // The index goes first, so a package that reaches its final name has its index beside it.
    WriteIndex(firstpkg_local_fpath + kIndexSuffix, entries);
    ResFiles::fmove(firstpkg_local_fpath_tem, firstpkg_local_fpath);
  });
  if (!stored) return errcode::save_file_failed;
  load_first_pkg_ablist(firstpkg_local_fpath);

  // The cached copies go only now that the package can stand in for them.
  for (const Entry& entry : entries) {
    std::error_code ignored;
    // The name comes out of the archive and becomes part of a path to delete, so anything but a
    // digest is passed over.
    if (IsDigest(entry.md5name))
      std::filesystem::remove(ResLocations::abdir_inram() + "/" + entry.md5name + ".zip", ignored);
  }
  return errcode::none;
}

List<Entry> AbFirstPkgDownload::ListEntries() {
  std::ifstream file(firstpkg_local_fpath_tem, std::ios::binary);
  List<Entry> entries;
  for (int64_t position = 0; position < pkglength;) {
    const std::vector<uint8_t> bytes = ReadAt(file, position, kLongestEntryHeader);
    ByteReader header(bytes);
    const std::string_view name = header.ReadText();
    const auto size = header.Read<int32_t>();
    // `position` now points at the bundle itself, which is what the index stores. A header of 41
    // bytes at 0 and a size of 1000 give pos 41 and the next header at 1041.
    position += header.Position();
    if (size < 0 || size > pkglength - position) Fail("an entry reaches beyond the archive");
    entries.Add({std::string(name.substr(0, name.rfind('.'))), position});
    position += size;
    // Halfway through the archive this gives 0.85. The last entry would give 1, which is left for
    // loop to set at the end.
    prg = std::min(std::lerp(kTransferShare, 1.0f, static_cast<float>(position) / pkglength), kAlmostDone);
  }
  return entries;
}

}  // namespace kelm
