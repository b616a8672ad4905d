// Decodes on a worker whatever an asset needs that a worker can decode (pictures, sounds, meshes), so that loading the
// asset itself afterwards costs the frame little.
#pragma once

#include <atomic>

#include "resources/Background.h"
#include "resources/bundles/BundleRecord.h"

namespace kelm {

class AssetPrefetch {
 public:
  // The asset and what it refers to are looked for in the open bundles of `loadList`.
  AssetPrefetch(const std::string& key, const BundleRecords& loadList);

  bool IsDone() const { return m_decoding.IsDone(); }
  float Progress() const;
  // Gives the engine what was decoded.
  void HandOver();

 private:
  struct Wanted {
    std::string key;
    Ptr<Bundle> bundle;
  };

  static std::vector<Wanted> Collect(const std::string& key, const BundleRecords& loadList);
  std::vector<AssetDecoder::Rest> DecodeAll();

  const std::vector<Wanted> m_wanted;
  std::atomic<int> m_decoded = 0;
  Background<std::vector<AssetDecoder::Rest>> m_decoding;
};

}  // namespace kelm
