// A file that holds asset files, each with the keys of the assets that it refers to. It never changes once it is read,
// so workers may read from it. The stored form, with texts and numbers as in base/Bytes.h:
//
//   "KBND", u32 version, i32 entries; then for each: text path, i32 references, text reference..., text contents
#pragma once

#include <map>
#include <memory>

#include "base/Bytes.h"
#include "engine/scene/KeptAssets.h"

namespace kelm {

class Bundle : public AssetSource, public ReferencingSource {
 public:
  struct Entry {
    std::string_view path;  // With its extension.
    std::vector<std::string> references;
    std::string_view contents;
  };

  static std::vector<uint8_t> Encode(const std::vector<Entry>& entries);

  // Each throws a Fault unless the bytes are a whole bundle.
  explicit Bundle(std::vector<uint8_t> bytes);
  // The bytes stay valid as long as `holder` lives, and the bundle holds it: its entries are views into them.
  Bundle(std::shared_ptr<const void> holder, ByteSpan bytes);
  Bundle(const Bundle&) = delete;

  std::optional<AssetFile> Read(const std::string& key) const override;
  std::vector<std::string> ReferencesOf(const std::string& key) const override;
  const Entry* Find(const std::string& key) const;
  std::vector<std::string> Keys() const;

  // Decodes at once, unless the asset is loaded already. The bundle and those it depends on must be mounted.
  Ptr<Asset> LoadAsset(std::string_view assetName) const;

 private:
  explicit Bundle(const std::shared_ptr<const std::vector<uint8_t>>& held);

  std::shared_ptr<const void> m_holder;
  std::map<std::string, Entry> m_entries;
};

}  // namespace kelm
