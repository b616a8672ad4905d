/*
 * Puts a listener and its parameter in front of CommonLoaderScript's load callback and passes on
 * only results that are nodes.
 */
#include "update/preload/PrefabLoad.h"

#include "engine/scene/Registration.h"
#include "resources/ResMgr.h"

namespace kelm {

COMPONENT(PrefabLoad, CommonLoaderScript);

constexpr int kWindowPartPriority = 90;

void PrefabLoad::LoadPrefab(const std::string& path, PrefabLsnCallback listener, const Any& param) {
  // The listener is set before the load starts, so it also hears of one that ends within the call.
  Listen(std::move(listener), param);
  Load(path);
  ResMgr::Inst().SetPriority(path);
}

void PrefabLoad::SetPrefabLsn(PrefabLsnCallback listener) {
  Listen(std::move(listener), {});
  // If nothing has loaded yet, there is no node and Report stays silent until the callback comes.
  Report(loadPath, loader().source());
}

void PrefabLoad::DestroyPrefab() { ClearLoad(); }

void PrefabLoad::OnAwake() {
  priority = kWindowPartPriority;
  CommonLoaderScript::OnAwake();
}

void PrefabLoad::Listen(PrefabLsnCallback listener, const Any& param) {
  m_ListernerCallback = std::move(listener);
  m_retnParam = param;
  if (m_ListernerCallback) loadCallBack = {this, &PrefabLoad::Report};
}

void PrefabLoad::Report(const std::string& path, const Any& resource) {
  if (const Ref<Node> copy = As<Node>(resource)) m_ListernerCallback(path, copy, m_retnParam);
}

}  // namespace kelm
