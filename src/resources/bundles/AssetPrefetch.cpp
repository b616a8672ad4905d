#include "resources/bundles/AssetPrefetch.h"

#include "resources/bundles/Bundle.h"

namespace kelm {

AssetPrefetch::AssetPrefetch(const std::string& key, const BundleRecords& loadList)
    : m_wanted(Collect(key, loadList)), m_decoding(!m_wanted.empty(), [this] { return DecodeAll(); }) {}

// Each asset comes after those that it refers to.
std::vector<AssetPrefetch::Wanted> AssetPrefetch::Collect(const std::string& key, const BundleRecords& loadList) {
  std::vector<Wanted> wanted;
  std::unordered_set<std::string> seen;
  const std::function<void(const std::string&)> visit = [&](const std::string& next) {
    if (Assets::IsLoaded(next) || !seen.insert(next).second) return;
    const auto holder = loadList.Find([&](const Ptr<ab_rt>& record) { return record->ab && record->ab->Find(next); });
    if (!holder) return;
    const Bundle::Entry& entry = *holder->ab->Find(next);
    std::ranges::for_each(entry.references, visit);
    if (Assets::DecodesOnAnyThread(entry.path)) wanted.push_back({next, holder->ab});
  };
  visit(key);
  return wanted;
}

// Failures are left out, here and below: the engine meets the broken file again, and reports it.
std::vector<AssetDecoder::Rest> AssetPrefetch::DecodeAll() {
  std::vector<AssetDecoder::Rest> rests;
  for (const auto& [key, bundle] : m_wanted) {
    try {
      rests.push_back(Assets::BeginDecoding(*bundle->Read(key)));
    } catch (const std::exception&) {
      rests.emplace_back();
    }
    ++m_decoded;
  }
  return rests;
}

float AssetPrefetch::Progress() const { return m_wanted.empty() ? 1 : static_cast<float>(m_decoded) / m_wanted.size(); }

void AssetPrefetch::HandOver() {
  const std::vector<AssetDecoder::Rest> rests = m_decoding.Take();
  for (size_t i = 0; i < rests.size(); ++i) {
    if (!rests[i] || Assets::IsLoaded(m_wanted[i].key)) continue;
    try {
      Assets::Add(m_wanted[i].key, rests[i]());
    } catch (const std::exception&) {
      continue;
    }
  }
}

}  // namespace kelm
