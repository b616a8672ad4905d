/*
 * Finds assets by key, reads them from the mounted sources, decodes them by file extension and
 * caches the outcome. Find splits off a part name and leaves the rest to FindWhole, which tries
 * the cache, then the sources, then the decoder. Decoders may look up further assets while they
 * run, so a stack of running decodes records what refers to what and catches loops. The shared
 * state has no lock, so a call that changes it must not overlap with another that uses it.
 */
#include "engine/scene/Asset.h"

#include <set>
#include <unordered_map>

#include "base/Files.h"
#include "base/List.h"
#include "base/Text.h"
#include "engine/scene/AssetRelease.h"
#include "engine/scene/KeptAssets.h"

namespace kelm {
namespace {

// Decoding has two steps: begin works on the file and returns a callable that finishes the job and
// yields the asset.
struct Decoder {
  std::function<AssetDecoder::Rest(const AssetFile&)> begin;
  AssetDecoder::Thread thread;
};

struct Entry {
  Ptr<Asset> asset;  // Empty if the file is broken.
  std::vector<std::string> references;
};

struct Library {
  std::map<std::string, Decoder, std::less<>> decoders;
  List<Ptr<AssetSource>> sources;
  std::unordered_map<std::string, Entry> cache;
  // Keys that ReportUnusable stays silent about, either because it has logged them or because
  // their read or decode failed.
  std::set<std::string> reported;
  std::vector<std::pair<std::string, Entry>> decoding;  // Innermost last.
};

// Never destroyed: assets hold resources of devices that are closed by then.
Library& State() {
  static auto& library = *new Library;
  return library;
}

const Decoder* DecoderFor(std::string_view filePath) {
  // The extension keeps its dot and is put in lower case, so "Sun.PNG" looks for ".png".
  // Registration stores extensions as given, so they must be registered in lower case.
  const auto found = State().decoders.find(ToLower(std::filesystem::path(filePath).extension().string()));
  return found == State().decoders.end() ? nullptr : &found->second;
}

// Searches from the end of the list, so a source mounted later hides the same key in earlier ones.
// FindKept depends on this.
std::optional<AssetFile> ReadFromSources(const std::string& key) {
  const auto& sources = State().sources;
  for (int i = sources.Count() - 1; i >= 0; --i) {
    if (auto file = sources[i]->Read(key)) return file;
  }
  return std::nullopt;
}

Ptr<Asset> FindWhole(const std::string& key) {
  Library& library = State();
  // Recorded ahead of the cache lookup, so that references to assets already loaded, or not found,
  // count as well.
  if (!library.decoding.empty()) library.decoding.back().second.references.push_back(key);
  if (const auto cached = library.cache.find(key); cached != library.cache.end()) return cached->second.asset;
  // If a needs b and b needs a, the stack holds both when a is asked for again. Without this test
  // the two would recurse without end.
  for (const auto& [outerKey, _] : library.decoding) {
    if (outerKey == key) Fail("\"{}\" refers to itself", key);
  }

  std::optional<AssetFile> file;
  library.decoding.emplace_back(key, Entry());
  Ptr<Asset> asset;
  // Read and decode are guarded apart, so that a failure goes under the key in the first and under
  // the file's path in the second. A key without a file skips the decode and still counts as
  // sound.
  const bool sound = Guarded(key, [&] { file = ReadFromSources(key); }) &&
                     (!file || Guarded(file->path, [&] { asset = Assets::Decode(*file); }));
  // Nested lookups may have grown the vector and moved its elements, so the entry is reached
  // through back() again, and its references are taken before the pop.
  Entry entry{asset, std::move(library.decoding.back().second.references)};
  library.decoding.pop_back();
  if (!sound) library.reported.insert(key);
  // A file that fails to decode is cached with an empty asset and not read again at the next
  // lookup. A key without a file is not cached, so it can be found once a source that has it is
  // mounted.
  if (file) library.cache[key] = std::move(entry);
  return asset;
}

// The sources that held an asset and what it refers to, each read only for the keys that it held then.
class KeptSources : public AssetSource, public ReferencingSource {
 public:
  void Add(const std::string& key, Ptr<AssetSource> source) { m_byKey.emplace(key, std::move(source)); }
  bool IsEmpty() const { return m_byKey.empty(); }

  std::optional<AssetFile> Read(const std::string& key) const override {
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? std::nullopt : found->second->Read(key);
  }
  std::vector<std::string> ReferencesOf(const std::string& key) const override {
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end()) return {};
    // A source that cannot name references counts as having none.
    const auto* referring = dynamic_cast<const ReferencingSource*>(found->second.Get());
    return referring ? referring->ReferencesOf(key) : std::vector<std::string>();
  }

 private:
  std::unordered_map<std::string, Ptr<AssetSource>> m_byKey;
};

// Goes in the same order as ReadFromSources, so it names the source that a lookup would read from
// at this moment.
Ptr<AssetSource> HolderOf(const std::string& key) {
  const auto& sources = State().sources;
  for (int i = sources.Count() - 1; i >= 0; --i) {
    if (sources[i]->Read(key)) return sources[i];
  }
  return nullptr;
}

Ptr<Asset> DecodeText(const AssetFile& file) { return New<TextAsset>(std::string(file.contents)); }

const AssetDecoder kTextDecoders[] = {{".txt", &DecodeText, AssetDecoder::Thread::Any},
                                      {".csv", &DecodeText, AssetDecoder::Thread::Any},
                                      {".json", &DecodeText, AssetDecoder::Thread::Any},
                                      {".bytes", &DecodeText, AssetDecoder::Thread::Any}};

}  // namespace

AssetFile::AssetFile(std::string path, std::string contents) : path(std::move(path)) {
  // The contents are set from the string in its shared place, not from the parameter, which is
  // moved from and ends with the constructor. The holder shares ownership of that string.
  const auto owned = std::make_shared<const std::string>(std::move(contents));
  this->contents = *owned;
  holder = owned;
}

// The folder is listed once, so files added later are not found, while contents are read afresh on
// each Read. "Art/Sun.png" gets the key "art/sun" and keeps its path as spelled, for file systems
// that mind case. Files must differ in more than case or extension to have keys of their own.
FolderSource::FolderSource(std::filesystem::path folder) : m_folder(std::move(folder)) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().lexically_relative(m_folder);
    m_paths[Assets::KeyOfFile(path)] = path;
  }
}

std::optional<AssetFile> FolderSource::Read(const std::string& key) const {
  const auto found = m_paths.find(key);
  if (found == m_paths.end()) return std::nullopt;
  auto contents = Files::TryReadText(m_folder / found->second);
  if (!contents) return std::nullopt;
  return AssetFile{found->second, *std::move(contents)};
}

AssetDecoder::AssetDecoder(std::string_view extension, Function decode, Thread thread) {
  // A decoder of one step does all its work in begin: the capture runs decode at once, and the
  // returned callable only hands over the asset.
  const auto begin = [decode](const AssetFile& file) -> Rest { return [asset = decode(file)] { return asset; }; };
  State().decoders[std::string(extension)] = {begin, thread};
}

AssetDecoder::AssetDecoder(std::string_view extension, FirstStep begin) {
  State().decoders[std::string(extension)] = {begin, Thread::Any};
}

void Assets::Mount(Ptr<AssetSource> source) { State().sources.Add(std::move(source)); }

void Assets::Unmount(const Ptr<AssetSource>& source) { State().sources.Remove(source); }

std::string Assets::KeyOf(std::string_view path) { return ToLower(path); }

std::string Assets::KeyOfFile(std::string_view filePath) {
  return KeyOf(std::filesystem::path(filePath).replace_extension().string());
}

Ptr<Asset> Assets::Find(std::string_view path) {
  const size_t hash = path.find('#');
  // Without a '#' the length is npos and the whole path is taken. "ui/Atlas#Coin" looks up
  // "ui/atlas" and then asks it for "Coin", whose case is kept.
  const Ptr<Asset> whole = FindWhole(KeyOf(path.substr(0, hash)));
  return whole && hash != path.npos ? whole->FindPart(path.substr(hash + 1)) : whole;
}

Ptr<AssetSource> Assets::Keep(std::string_view path) {
  Library& library = State();
  const std::string key = KeyOf(path);
  if (!library.decoding.empty()) library.decoding.back().second.references.push_back(key);
  const auto kept = New<KeptSources>();
  std::set<std::string> seen;
  // Follows references depth first without decoding anything. The set of seen keys ends loops and
  // saves repeated visits, and a key that no source holds is left out along with whatever it would
  // lead to.
  const std::function<void(const std::string&)> visit = [&](const std::string& next) {
    if (!seen.insert(next).second) return;
    const Ptr<AssetSource> holder = HolderOf(next);
    if (!holder) return;
    kept->Add(next, holder);
    if (const auto* referring = dynamic_cast<const ReferencingSource*>(holder.Get())) {
      for (const std::string& reference : referring->ReferencesOf(next)) visit(reference);
    }
  };
  visit(key);
  if (kept->IsEmpty()) return nullptr;
  return kept;
}

Ptr<Asset> Assets::FindKept(std::string_view path, const Ptr<AssetSource>& kept) {
  if (!kept) return Find(path);
  // Mounted last, the kept source is searched before the others, though an asset already in the
  // cache still comes first. The destructor unmounts it even if Find throws.
  Mount(kept);
  struct Unmounting {
    const Ptr<AssetSource>& source;
    ~Unmounting() { Unmount(source); }
  } unmounting{kept};
  return Find(path);
}

void Assets::ReportUnusable(std::string_view path, const std::type_info& wanted) {
  if (State().reported.insert(KeyOf(path)).second) LogError("there is no {} at \"{}\"", TypeName(wanted), path);
}

Ptr<Asset> Assets::Decode(const AssetFile& file) { return BeginDecoding(file)(); }

AssetDecoder::Rest Assets::BeginDecoding(const AssetFile& file) {
  const Decoder* decoder = DecoderFor(file.path);
  if (!decoder) Fail("files of this kind cannot be read");
  // Captures no reference to the file, only a copy of its stem. The finishing step must yield an
  // asset, since it is dereferenced at once; "art/Sun.png" is named "Sun" unless the decoder chose
  // a name.
  return [rest = decoder->begin(file), name = std::filesystem::path(file.path).stem()] {
    const Ptr<Asset> asset = rest();
    if (asset->Name().empty()) asset->SetName(name);
    return asset;
  };
}

bool Assets::DecodesOnAnyThread(std::string_view filePath) {
  const Decoder* decoder = DecoderFor(filePath);
  return decoder && decoder->thread == AssetDecoder::Thread::Any;
}

bool Assets::IsLoaded(std::string_view path) { return State().cache.contains(KeyOf(path)); }

// Replaces an entry under the same key, along with the references recorded for it.
void Assets::Add(std::string_view path, Ptr<Asset> asset) { State().cache[KeyOf(path)] = {std::move(asset)}; }

void Assets::Forget(std::string_view path) { State().cache.erase(KeyOf(path)); }

void Assets::Forget(const Asset& asset) {
  std::erase_if(State().cache, [&](const auto& cached) { return cached.second.asset == &asset; });
}

void Assets::ReleaseUnused() {
  // An asset that only the cache holds is unused. Empty entries go too, so a broken file is tried
  // again at its next lookup.
  const auto isUnused = [](const auto& cached) { return !cached.second.asset || cached.second.asset.IsOnlyHolder(); };
  // Releasing an asset can drop the last outside hold on another. If a holds b and the walk meets
  // b first, b stays in that round and goes in the next.
  while (std::erase_if(State().cache, isUnused) > 0) {
  }
}

bool Assets::ReleaseUnusedWithin(std::chrono::microseconds budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  auto& cache = State().cache;
  // Letting one go may leave others unused, so the walk goes on until one finds none.
  for (bool released = true; released;) {
    released = false;
    for (auto cached = cache.begin(); cached != cache.end();) {
      if (cached->second.asset && !cached->second.asset.IsOnlyHolder()) {
        ++cached;
        continue;
      }
      // Erasing from an unordered map invalidates only the erased iterator, so the walk goes on
      // from the one returned.
      cached = cache.erase(cached);
      released = true;
      // The clock is read only after a release, so even a budget of zero lets one unused asset go.
      // False means that time ran out and more may remain.
      if (std::chrono::steady_clock::now() >= end) return false;
    }
  }
  return true;
}

std::vector<std::string> Assets::ReferencesOf(std::string_view path) {
  const auto cached = State().cache.find(KeyOf(path));
  if (cached == State().cache.end()) return {};
  // The set drops repeats and sorts: b, a, b becomes a, b. Only direct references are listed, and
  // a key that is not cached gives none.
  const std::set<std::string> distinct(cached->second.references.begin(), cached->second.references.end());
  return {distinct.begin(), distinct.end()};
}

}  // namespace kelm
