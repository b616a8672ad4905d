#include "resources/bundles/Bundle.h"

#include "resources/storage/ResLocations.h"

namespace kelm {
namespace {

constexpr std::string_view kMagic = "KBND";
constexpr uint32_t kVersion = 1;

}  // namespace

std::vector<uint8_t> Bundle::Encode(const std::vector<Entry>& entries) {
  ByteWriter output;
  output.WriteBytes(AsBytes(kMagic));
  output.Write<uint32_t>(kVersion);
  output.Write<int32_t>(std::ssize(entries));
  for (const Entry& entry : entries) {
    output.WriteText(entry.path);
    output.Write<int32_t>(std::ssize(entry.references));
    for (const std::string& reference : entry.references) output.WriteText(reference);
    output.WriteText(entry.contents);
  }
  return output.Take();
}

Bundle::Bundle(std::vector<uint8_t> bytes) : Bundle(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}

Bundle::Bundle(const std::shared_ptr<const std::vector<uint8_t>>& held) : Bundle(held, *held) {}

Bundle::Bundle(std::shared_ptr<const void> holder, ByteSpan bytes) : m_holder(std::move(holder)) {
  ByteReader input(bytes);
  if (AsText(input.ReadBytes(kMagic.size())) != kMagic) Fail("not a bundle");
  if (input.Read<uint32_t>() != kVersion) Fail("a bundle of another version");
  for (int left = input.ReadCount(); left > 0; --left) {
    Entry entry{input.ReadText()};
    entry.references.resize(input.ReadCount());
    for (std::string& reference : entry.references) reference = input.ReadText();
    entry.contents = input.ReadText();
    m_entries[Assets::KeyOfFile(entry.path)] = entry;
  }
  if (!input.AtEnd()) Fail("the bundle goes on after its last entry");
}

std::optional<AssetFile> Bundle::Read(const std::string& key) const {
  const Entry* entry = Find(key);
  if (!entry) return std::nullopt;
  return AssetFile(std::string(entry->path), entry->contents, m_holder);
}

std::vector<std::string> Bundle::ReferencesOf(const std::string& key) const {
  const Entry* entry = Find(key);
  return entry ? entry->references : std::vector<std::string>();
}

const Bundle::Entry* Bundle::Find(const std::string& key) const {
  const auto found = m_entries.find(key);
  return found == m_entries.end() ? nullptr : &found->second;
}

std::vector<std::string> Bundle::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, _] : m_entries) keys.push_back(key);
  return keys;
}

Ptr<Asset> Bundle::LoadAsset(std::string_view assetName) const {
  const std::string key = ResLocations::AssetKeyOf(assetName);
  return Find(key) ? Assets::Find(key) : nullptr;
}

}  // namespace kelm
