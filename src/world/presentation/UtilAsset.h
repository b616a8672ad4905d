// Loads what the presentation needs from start-up on, straight from the bundles.
#pragma once

#include <string>

#include "base/Delegate.h"

namespace kelm {

class Asset;

// Calls back exactly once. If the load fails, that is logged, and the asset is empty.
void LoadUtilAsset(const std::string& path, Delegate<void(const Ptr<Asset>&)> loaded);

}  // namespace kelm
