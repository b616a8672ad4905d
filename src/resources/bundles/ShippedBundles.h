// The few bundles that a start screen is drawn from, straight out of the package: ABResMgr can load nothing before the
// update has ended. They are a source of Assets for as long as this exists.
#pragma once

#include "resources/bundles/BundleRecord.h"

namespace kelm {

class ShippedBundles : public Object {
 public:
  // Opens the bundle of `asset`, what that depends on, and the bundles that stay in memory. Throws if it cannot.
  explicit ShippedBundles(std::string_view asset);
  ~ShippedBundles() override;

  // After the update: whoever asks for an asset that it has replaced gets the new one.
  void ForgetOutdatedAssets() const;

 private:
  // The bundle and those that it depends on, to be opened.
  void Add(const ab_infile& file, const Dict<std::string, ab_infile>& package);

  BundlesByName m_open;
};

}  // namespace kelm
