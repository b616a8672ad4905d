/*
 * Reads version lists and patch lists from NRBF bytes, plain or zipped, and writes them back.
 * Reading goes from bytes to a generic tree of records, then field by field, by name, into the
 * structs; writing builds the same tree the other way, so the two sides must agree on the names.
 * Decoding throws on bad input, and the public readers turn that into null. Version lists also
 * pass through a cache of one entry, shared by their readers and guarded by a mutex.
 */
#include "resources/storage/VersionList.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "base/Digest.h"
#include "base/Nrbf.h"
#include "base/Zip.h"
#include "core/Log.h"
#include "resources/storage/ResFiles.h"

namespace kelm {
namespace {

// These names are part of the stored format: Encode and write_zip put them into the bytes, and
// decoding asks for records by them, so a changed name would no longer match lists already
// written.
constexpr char kListClass[] = "ABResMgr+ab_vlist";
constexpr char kEntryClass[] = "ABResMgr+ab_infile";
constexpr char kPatchClass[] = "ABResMgr+ab_dp";

List<std::string> TextsOf(const Nrbf::Value& array) {
  List<std::string> texts;
  for (const Nrbf::Value& item : array.AsItems()) texts.Add(item.AsText());
  return texts;
}

Nrbf::Value Stored(const List<std::string>& texts) {
  Nrbf::Array array;
  for (const std::string& text : texts) array.items.push_back({text});
  return {std::move(array)};
}

ab_infile DecodeEntry(const Nrbf::Record& record) {
  // Designated initializers have to follow the order in which ab_infile declares its members.
  ab_infile entry{.name = record["name"].AsText(),
                  .md5 = record["md5"].AsText(),
                  .assets = TextsOf(record["assets"]),
                  .deps = TextsOf(record["deps"]),
                  .size = static_cast<int32_t>(record["size"].AsInteger()),
                  .prority = static_cast<uint8_t>(record["prority"].AsInteger()),
                  .restype = static_cast<ab_restype>(record["restype"].AsInteger()),
                  .keep_inmemory_forevery = static_cast<uint8_t>(record["keep_inmemory_forevery"].AsInteger())};
  // The digest becomes the name of a file that is written and deleted.
  if (!IsDigest(entry.md5)) Fail("the bundle {} has no valid digest", entry.name);
  return entry;
}

// A field added to ab_infile has to be added here and in DecodeEntry, or a list would lose it when
// it is written and read again.
Nrbf::Value Stored(const ab_infile& entry) {
  return {Nrbf::Record{kEntryClass,
                       {{"name", {entry.name}},
                        {"md5", {entry.md5}},
                        {"assets", Stored(entry.assets)},
                        {"deps", Stored(entry.deps)},
                        {"size", {entry.size}},
                        {"prority", {entry.prority}},
                        {"restype", {static_cast<uint8_t>(entry.restype)}},
                        {"keep_inmemory_forevery", {entry.keep_inmemory_forevery}}}}};
}

ab_vlist DecodeListAfresh(ByteSpan bytes) {
  const Nrbf::Value root = Nrbf::Read(bytes, {kListClass, kEntryClass});
  const Nrbf::Record& record = root.AsRecord(kListClass);
  ab_vlist list;
  for (const Nrbf::Value& item : record["files"].AsItems()) list.files.Add(DecodeEntry(item.AsRecord(kEntryClass)));
  list.version = static_cast<int32_t>(record["version"].AsInteger());
  return list;
}

// A start reads the same list more than once (the shipped one, the installed copy and the server's are mostly alike),
// and decoding costs many times what copying does. So the last list decoded is kept with the bytes it came from, and
// each reader gets a copy of its own.
Ptr<ab_vlist> DecodeList(ByteSpan bytes) {
  // The bytes and the list belong together and are touched only under the mutex.
  static std::mutex mutex;
  static std::vector<uint8_t> lastBytes;
  static std::optional<ab_vlist> last;
  {
    const std::lock_guard lock(mutex);
    // Testing last matters before the first decode: lastBytes is then empty, and would equal empty
    // input. The copy is made while the lock is held, so no other thread can replace the list
    // midway.
    if (last && std::ranges::equal(bytes, lastBytes)) return New<ab_vlist>(*last);
  }
  // Decoding runs without the lock, so other readers need not wait for it; two threads may then
  // decode the same bytes, and the later one stores its result. If decoding throws, the cache
  // keeps its former pair.
  const auto list = New<ab_vlist>(DecodeListAfresh(bytes));
  const std::lock_guard lock(mutex);
  lastBytes.assign(bytes.begin(), bytes.end());
  last = *list;
  return list;
}

Ptr<ab_dp::ByName> DecodePatches(ByteSpan bytes) {
  const Nrbf::Value root = Nrbf::Read(bytes, {kPatchClass});
  const auto patches = New<ab_dp::ByName>();
  for (const Nrbf::Value& item : root.AsItems()) {
    const Nrbf::Record& record = item.AsRecord(kPatchClass);
    const ab_dp patch{record["name"].AsText(), static_cast<int32_t>(record["size"].AsInteger()),
                      record["md5"].AsText()};
    patches->Add(patch.name, patch);
  }
  return patches;
}

}  // namespace

Ptr<ab_vlist> ab_vlist::read(const std::string& fpath) {
  const auto bytes = ResFiles::fread(fpath);
  return bytes ? read(ByteSpan(*bytes)) : nullptr;
}

Ptr<ab_vlist> ab_vlist::read(ByteSpan bytes) {
  Ptr<ab_vlist> list;
  Guarded("version list", [&] { list = DecodeList(bytes); });
  return list;
}

// A fault in unzipping or in decoding gives null with no log entry here, unlike read.
Ptr<ab_vlist> ab_vlist::read_from_zip(ByteSpan bytes) {
  try {
    return DecodeList(UnzipFirst(bytes));
  } catch (const Fault&) {
    return nullptr;
  }
}

std::vector<uint8_t> ab_vlist::Encode() const {
  Nrbf::Array entries{kEntryClass};
  for (const ab_infile& entry : files) entries.items.push_back(Stored(entry));
  return Nrbf::Write({Nrbf::Record{kListClass, {{"files", {std::move(entries)}}, {"version", {version}}}}});
}

void ab_vlist::write(const std::string& fpath) const { ResFiles::fsave_write(fpath, Encode()); }

Dict<std::string, ab_infile> ab_vlist::todict() const {
  Dict<std::string, ab_infile> byName;
  for (const ab_infile& entry : files) {
    if (!byName.TryAdd(entry.name, entry)) Log::Error("the version list names {0} twice", entry.name);
  }
  return byName;
}

Ptr<ab_dp::ByName> ab_dp::read(ByteSpan bytes) {
  Ptr<ByName> patches;
  Guarded("patch list", [&] { patches = DecodePatches(bytes); });
  return patches;
}

Ptr<ab_dp::ByName> ab_dp::read_from_zip(ByteSpan bytes) {
  try {
    return DecodePatches(UnzipFirst(bytes));
  } catch (const Fault&) {
    return nullptr;
  }
}

Ptr<ab_dp::ByName> ab_dp::read_from_zip(const std::string& fpath) {
  const auto bytes = ResFiles::fread(fpath);
  return bytes ? read_from_zip(ByteSpan(*bytes)) : nullptr;
}

void ab_dp::write_zip(const ByName& datas, const std::string& fpath) {
  Nrbf::Array patches{kPatchClass};
  // The key is not written: DecodePatches takes the name from the record and makes it the key
  // again.
  for (const auto& [_, patch] : datas) {
    patches.items.push_back(
        {Nrbf::Record{kPatchClass, {{"name", {patch.name}}, {"size", {patch.size}}, {"md5", {patch.md5}}}}});
  }
  ResFiles::fsave_write(fpath, ZipOne(Nrbf::Write({std::move(patches)})));
}

}  // namespace kelm
