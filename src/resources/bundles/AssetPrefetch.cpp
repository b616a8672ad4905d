#include "resources/bundles/AssetPrefetch.h"

#include "resources/bundles/Bundle.h"

namespace kelm {

AssetPrefetch::AssetPrefetch(const std::string& key, const BundleRecords& loadList)
    : m_wanted(Collect(key, loadList)), m_decoding(!m_wanted.empty(), [this] { return DecodeAll(); }) {}

std::vector<AssetPrefetch::Wanted> AssetPrefetch::Collect(const std::string& key, const BundleRecords& loadList) {
  std::vector<Wanted> wanted;
  std::unordered_set<std::string> seen;
  for (List<std::string> due{key}; !due.IsEmpty();) {
    const std::string next = due.RemoveLast();
    if (Assets::IsLoaded(next) || !seen.insert(next).second) continue;
    const auto holder = loadList.Find([&](const Ptr<ab_rt>& record) { return record->ab && record->ab->Find(next); });
    if (!holder) continue;
    const Bundle::Entry& entry = *holder->ab->Find(next);
    if (Assets::DecodesOnAnyThread(entry.path)) wanted.push_back({next, holder->ab});
    due.AddAll(entry.references);
  }
  return wanted;
}

std::vector<Ptr<Asset>> AssetPrefetch::DecodeAll() {
  std::vector<Ptr<Asset>> assets;
  for (const auto& [key, bundle] : m_wanted) {
    try {
      assets.push_back(Assets::Decode(*bundle->Read(key)));
    } catch (const std::exception&) {
      // The engine meets the broken file again, and reports it.
      assets.emplace_back();
    }
    ++m_decoded;
  }
  return assets;
}

float AssetPrefetch::Progress() const { return m_wanted.empty() ? 1 : static_cast<float>(m_decoded) / m_wanted.size(); }

void AssetPrefetch::HandOver() {
  const std::vector<Ptr<Asset>> assets = m_decoding.Take();
  for (size_t i = 0; i < assets.size(); ++i) {
    if (assets[i] && !Assets::IsLoaded(m_wanted[i].key)) Assets::Add(m_wanted[i].key, assets[i]);
  }
}

}  // namespace kelm
