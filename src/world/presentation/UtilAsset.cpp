/*
 * Passes over the progress calls of one bundle load and hands on the result of the complete one;
 * `loaded` is called after a failure too.
 */
#include "world/presentation/UtilAsset.h"

#include "core/Log.h"
#include "resources/ABResMgr.h"

namespace kelm {

void LoadUtilAsset(const std::string& path, Delegate<void(const Ptr<Asset>&)> loaded) {
  ABResMgr::inst->load_async(path, false, [=](float, bool complete, const hres& result, errcode error) {
    if (!complete) return;
    // The bundles report an unknown path themselves.
    if (!result.obj && error != errcode::asset_not_found) Log::Error("cannot load {0}: {1}", path, error);
    loaded(result.obj);
  });
}

}  // namespace kelm
