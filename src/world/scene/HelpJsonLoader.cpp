/*
 * Opens the bundle of the placement files, then reads one file a frame from it and passes each to
 * SceneJsonMgr. OpenBundleOf suspends the routine until OnBundleReport has the final answer, and
 * the bundle stays locked from then until the last file is read.
 */
#include "world/scene/HelpJsonLoader.h"

#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "resources/ABResMgr.h"
#include "resources/bundles/Bundle.h"
#include "world/scene/SceneJsonMgr.h"

namespace kelm {

COMPONENT(HelpJsonLoader, Component);

List<std::string> HelpJsonLoader::Files() {
  List<std::string> files;
  for (const Row<MapMapConfig>& map : ConfigMgr::Inst().MapMap.configs()) {
    files.Add(GlobalSettings::SceneJsonPath + std::to_string(map->mapId));
  }
  return files;
}

void HelpJsonLoader::startEnum() { StartRoutine(_execScenes()); }

Routine HelpJsonLoader::_execScenes() {
  const List<std::string> files = Files();
  for (const std::string& file : files) {
    // If this map has no file, the next one's may still lead to the bundle.
    if (!m_held.ab) co_await OpenBundleOf(file);
    // Called even when Read gives nothing, because the manager counts these calls to know when
    // loading is over.
    SceneJsonMgr::Inst().loadJsonComplete(file, Read(file));
    co_await WaitFrame();
  }
  if (m_held.ab) ABResMgr::inst->unlock_res(std::exchange(m_held, {}), true);
  Log::Info("SceneJsonMgr init Scenes {0} / {1}", SceneJsonMgr::Inst().SceneCount(), files.Count());
}

Routine HelpJsonLoader::OpenBundleOf(std::string file) {
  // Set before the load starts: if the report came before load_async returned, setting it
  // afterwards would leave the loop below waiting for good.
  m_waiting = true;
  ABResMgr::inst->load_async(file, false, {this, &HelpJsonLoader::OnBundleReport});
  while (m_waiting) co_await WaitFrame();
}

void HelpJsonLoader::OnBundleReport(float, bool complete, const hres& result, errcode) {
  if (!complete) return;
  // A failed load ends the wait too, but leaves m_held empty, so _execScenes tries again with the
  // next file.
  m_waiting = false;
  if (!result.obj || !result.ab) return;
  m_held = result;
  ABResMgr::inst->lock_res(m_held);
}

Ptr<Asset> HelpJsonLoader::Read(const std::string& file) const {
  Ptr<Asset> asset;
  if (!m_held.ab) return asset;
  Guarded("HelpJsonLoader::Read", [&] { asset = m_held.ab->ab->LoadAsset(ABResMgr::inst->respath2assetpath(file)); });
  return asset;
}

}  // namespace kelm
