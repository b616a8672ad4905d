/*
 * Leads the player to collectibles that the client places itself, and makes them. A tap on the
 * tracker first has the task run its map check, then starts gathering if the target lies in the
 * current scene, or else routes to the area. checkMapCreat supplies the sprite for one condition,
 * and the caller hands back the sprite it got before so that it can be kept.
 */
#include "features/tasks/conditions/C_304_itemlocal.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Area.h"
#include "config/tables/Thing.h"
#include "core/Log.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

TASK_CONDITION(C_304_itemlocal, 304);

// StartCollect is tried only when param2_4 passes the scene test; if either gives false, the route
// to the area is started instead.
void C_304_itemlocal::Dotracker(TaskComplex& tc) {
  if (tc.task) tc.task->checkMapCreat();
  MapFindCross& route = MapFindCross::Inst();
  if (SceneMgr::isThisScene(tc.param2_4) && route.StartCollect(tc.param1_3, tc.fly())) return;
  route.StartArea(tc.param2_4, tc.fly(), mapDuplicateMsgid);
}

std::string C_304_itemlocal::uvc(const std::string& s, const TaskComplex& tc) {
  return onExec(s, tc.id_1, tc.param1_3, 0);
}

// The collectible goes into "{u}" and the item into "{v}".
std::string C_304_itemlocal::onExec(const std::string& s, int uid, int vid, int) {
  // uvc passes the item as uid and the collectible as vid, so the first marker is filled from vid
  // here. An id of 0 leaves its marker in the text.
  std::string text = vid == 0 ? s : replaceu(s, ConditionNames::Collect(vid));
  return uid == 0 ? text : replacev(text, ConditionNames::Item(uid));
}

// A param1_3 of 0 names no collectible; without the first test a scene id of 0 would match it.
bool C_304_itemlocal::relationID(const TaskComplex& tc, int sceneConfigId) {
  return tc.param1_3 != 0 && sceneConfigId == tc.param1_3;
}

std::string C_304_itemlocal::mapName(const TaskComplex& tc) {
  // The area wins when one is given; the collectible's own placement is only the fallback, and
  // with neither the name is empty.
  if (tc.param2_4 != 0) return _mapbyarea(tc.param2_4);
  if (const auto placed = SceneJsonMgr::Inst().GetCollect(tc.param1_3); placed && placed->conf) {
    return _mapName(placed->conf->mapId);
  }
  return {};
}

// A sprite still in the current scene is returned as it is, so repeated calls do not pile up
// copies. A new one needs an area that belongs to this scene and a gathering row. Each failure
// gives an empty Ref, but only the missing row is logged, since being in another scene is an
// ordinary case.
Ref<SceneSprite> C_304_itemlocal::checkMapCreat(TaskComplex& tc, Ref<SceneSprite> old) {
  if (old && old->isNowScene()) return old;
  const auto area = SceneJsonMgr::Inst().GetArea(tc.param2_4);
  if (!area || !area->conf) return {};
  if (area->conf->belongToSceneID != SceneMgr::Inst().m_sceneID) return {};
  const auto row = ConfigMgr::GetThingCollectCfg(tc.param1_3);
  if (!row) {
    Log::Error("No gathering row {0} for the task", tc.param1_3);
    return {};
  }
  const Ref<NormalThings> thing = ThingsResourceMgr::Inst().CreateNormalThings(0);
  if (!thing) return {};
  thing->SetNetDataThings(row, AreaUtils::randInArea(area));
  return thing;
}

bool C_304_itemlocal::changeNeedTracker() { return true; }

}  // namespace kelm
