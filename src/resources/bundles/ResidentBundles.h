// The bundles that stay in memory for good hold what the engine asks for by itself, such as the theme and the shaders.
// This source opens one of them, at once, when that happens before any load has needed it.
#pragma once

#include "resources/bundles/BundleRecord.h"

namespace kelm {

class ResidentBundles : public AssetSource {
 public:
  void Add(const std::string& key, const Ptr<ab_rt>& record);
  void Clear();

  std::optional<AssetFile> Read(const std::string& key) const override;

 private:
  Dict<std::string, Ptr<ab_rt>> m_byKey;
};

}  // namespace kelm
