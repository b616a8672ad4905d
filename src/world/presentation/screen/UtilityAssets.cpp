/*
 * Turns the resource manager's progress reports into one call with the finished asset, and builds
 * the installing of lasting templates on that.
 */
#include "world/presentation/screen/UtilityAssets.h"

#include "engine/scene/Template.h"
#include "resources/ABResMgr.h"

namespace kelm {

void UtilityAssets::Load(const std::string& path, std::function<void(const Ptr<Asset>&)> use, Turn turn) {
  const ABResMgr::t_loadprg report = [use = std::move(use)](float, bool complete, const hres& loaded, errcode) {
    // Reports of progress, and a completion without an object, end here unseen by the caller.
    if (complete && loaded.obj) use(loaded.obj);
  };
  if (turn == Turn::AtOnce) return ABResMgr::inst->load_async__(path, false, report);
  ABResMgr::inst->load_async(path, false, report);
}

void UtilityAssets::Install(const std::string& path, Turn turn) {
  Load(path, [](const Ptr<Asset>& asset) { Cast<Template>(asset)->Instantiate()->KeepAcrossScenes(); }, turn);
}

}  // namespace kelm
