/*
 * Keeps the trails by effect id, so that laying one again replaces it instead of adding a second.
 * GetIntoNewArea goes from the tasks to their effects and has an arrow trail made for those of the
 * area guide kind.
 */
#include "features/guides/SceneGuideMgr.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Effect.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "world/scene/triggers/TareaGuide_116.h"

namespace kelm {
namespace {

constexpr int kAreaGuide = 116;

}  // namespace

void SceneGuideMgr::GetIntoNewArea() {
  for (const Ptr<TaskItemData>& task : TaskMgr::Inst().GetList(true, false)) {
    if (!task->config) continue;
    for (int effectId : task->config->m_receEffect) {
      const auto effect = ConfigMgr::GetEffectEffectCfg(effectId);
      if (!effect || effect->effectType != kAreaGuide) continue;
      TareaGuide_116::CreateAreaGuideArrow(effect->effectId, effect->eparam[0], effect->eparam[1], effect->eparam[2]);
    }
  }
}

Ptr<SceneGuide> SceneGuideMgr::CreateSceneGuide(int effectId) {
  // The old arrows must go first: once Set replaces the entry, the manager can no longer reach
  // them.
  DeleteSceneGuide({effectId});
  const auto guide = New<SceneGuide>(effectId);
  allSceneGuide.Set(effectId, guide);
  return guide;
}

void SceneGuideMgr::DeleteSceneGuide(const List<int>& effectIds) {
  for (int id : effectIds) {
    const Ptr<SceneGuide> guide = allSceneGuide.GetOr(id);
    if (!guide) continue;
    // The local `guide` keeps the trail alive after its entry is gone, so its arrows can still be
    // taken down.
    allSceneGuide.Remove(id);
    guide->DeleteAllGuideObject();
  }
}

void SceneGuideMgr::DeleteAllSceneGuide() { DeleteSceneGuide(allSceneGuide.Keys()); }

}  // namespace kelm
