// Content that is loaded by path and shared: a picture, a mesh, a template.
//
// A path has no extension and is not case-sensitive ("UI/Texture/frame"). The file's extension picks the decoder.
// "path#part" names a part of an asset, such as one mesh of a model.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ptr.h"

namespace kelm {

class Asset : public Object {
 public:
  // The file's name without folder and extension, or whatever the maker of a run-time asset calls it.
  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  virtual Ptr<Asset> FindPart(std::string_view /*name*/) const { return nullptr; }

 private:
  std::string m_name;
};

// One file of a source. Its contents stay valid as long as any copy of it lives: they are its own, or lent from bytes
// that `holder` keeps.
struct AssetFile {
  AssetFile(std::string path, std::string contents);
  AssetFile(std::string path, std::string_view contents, std::shared_ptr<const void> holder)
      : path(std::move(path)), contents(contents), holder(std::move(holder)) {}

  std::string path;  // With its extension.
  std::string_view contents;
  std::shared_ptr<const void> holder;

  std::span<const uint8_t> Bytes() const {
    return {reinterpret_cast<const uint8_t*>(contents.data()), contents.size()};
  }
};

// A file as it stands: ".txt", ".csv", ".json" and ".bytes".
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : text(std::move(text)) {}

  std::string text;
};

// Where asset files come from: a bundle, a folder.
class AssetSource : public Object {
 public:
  // `key` is a path as Assets::KeyOf gives it.
  virtual std::optional<AssetFile> Read(const std::string& key) const = 0;
};

class FolderSource : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path folder);
  std::optional<AssetFile> Read(const std::string& key) const override;

 private:
  std::filesystem::path m_folder;
  std::map<std::string, std::string> m_paths;
};

// At namespace scope, registers the decoder of an extension: `const AssetDecoder kPng(".png", &DecodePng);`
// It throws on a broken file. One that touches no node and loads no other asset may say that any thread will do.
struct AssetDecoder {
  using Function = Ptr<Asset> (*)(const AssetFile&);
  enum class Thread { Main, Any };

  // A decoder in two steps: any thread does the heavy part, and gives what the main thread has left to do, once.
  using Rest = std::function<Ptr<Asset>()>;
  using FirstStep = Rest (*)(const AssetFile&);

  AssetDecoder(std::string_view extension, Function decode, Thread thread = Thread::Main);
  AssetDecoder(std::string_view extension, FirstStep begin);
};

namespace Assets {

// Later sources hide earlier ones. Assets that are loaded stay loaded when their source goes.
void Mount(Ptr<AssetSource> source);
void Unmount(const Ptr<AssetSource>& source);

// The lower-case form of a path.
std::string KeyOf(std::string_view path);
// The same for a file's path, which loses its extension.
std::string KeyOfFile(std::string_view filePath);

// Gives nothing for a missing asset, silently, and for a broken one, with one error that names the file.
Ptr<Asset> Find(std::string_view path);
// Logs that an asset is missing or of another kind, unless that asset has been complained about already.
void ReportUnusable(std::string_view path, const std::type_info& wanted);

// Like Find, but whatever is wrong gives one error, and T::Placeholder() where there is such a thing.
template <class T>
Ptr<T> Load(std::string_view path) {
  if (Ptr<T> asset = As<T>(Find(path))) return asset;
  ReportUnusable(path, typeid(T));
  if constexpr (requires { Ptr<T>(T::Placeholder()); }) return T::Placeholder();
  return nullptr;
}

// Decodes past the cache, and throws on a broken file.
Ptr<Asset> Decode(const AssetFile& file);
// The same in two steps. Any thread may take the first if DecodesOnAnyThread says so.
AssetDecoder::Rest BeginDecoding(const AssetFile& file);
bool DecodesOnAnyThread(std::string_view filePath);

bool IsLoaded(std::string_view path);
// Puts an asset that was made or decoded elsewhere into the cache.
void Add(std::string_view path, Ptr<Asset> asset);
// The next request decodes the file again. Holders keep the old asset.
void Forget(std::string_view path);
void Forget(const Asset& asset);
// Forgets every asset that nothing else holds.
void ReleaseUnused();

// The keys that a loaded asset asked for while it was being decoded.
std::vector<std::string> ReferencesOf(std::string_view path);

}  // namespace Assets
}  // namespace kelm
