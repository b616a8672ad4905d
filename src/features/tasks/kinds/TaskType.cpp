/*
 * Gives the default behaviour of a task kind and the helpers that kinds share for texts, map names
 * and leaving a dungeon. Tracker texts run from execTracker through uvc to onExec, and
 * GetComfailmsg enters the same chain at uvc, so a kind that overrides onExec changes both texts.
 * TryChange likewise rests on CanChange. The objects are shared between records, so state of a
 * single condition belongs in the TaskComplex passed in.
 */
#include "features/tasks/kinds/TaskType.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

// Below or at this level a player may open windows and item tips from a task inside a dungeon.
constexpr uint32_t kDungeonFreeLevel = 10;

std::string Fallback(std::string_view kind, int id) { return std::string(kind) + std::to_string(id); }

}  // namespace

bool TaskType::CanGet(TaskComplex&) { return true; }
bool TaskType::CanChange(int, TaskComplex&) { return false; }
// A kind that overrides only CanChange gets its answer back from here with no further effect; one
// that must send a request or start an action has to override this too.
bool TaskType::TryChange(int cId, TaskComplex& tc) { return CanChange(cId, tc); }
void TaskType::Dotracker(TaskComplex&) {}
bool TaskType::MoveUpdate(TaskComplex&) { return false; }
std::string TaskType::execTracker(const std::string& tracker, const TaskComplex& tc) { return uvc(tracker, tc); }

// By default param1_3 names "{u}" and id_1 names "{v}". A kind that keeps its ids in other fields
// overrides this and can leave onExec alone.
std::string TaskType::uvc(const std::string& s, const TaskComplex& tc) { return onExec(s, tc.param1_3, tc.id_1, 0); }

std::string TaskType::onExec(const std::string& s, int, int, int) { return s; }
bool TaskType::relationID(const TaskComplex&, int) { return false; }
int TaskType::relationNpc(const TaskComplex&) { return 0; }
bool TaskType::canComplete(const TaskComplex&) { return false; }
int TaskType::getFinValue(const TaskComplex& tc) { return tc.finValue_2; }
int TaskType::getCurVale(const TaskComplex& tc) { return tc.curValue; }
Ref<SceneSprite> TaskType::checkMapCreat(TaskComplex&, Ref<SceneSprite>) { return {}; }
void TaskType::serverUpdateCond(TaskComplex&) {}
bool TaskType::canPlayerCompleteEffect() { return true; }
bool TaskType::changeNeedTracker() { return false; }
std::string TaskType::mapName(const TaskComplex&) { return {}; }
void TaskType::npcSign(const TaskComplex&, int&, int&) {}

std::string TaskType::_mapName(int mapId) {
  if (mapId == 0) return {};
  if (const auto map = ConfigMgr::GetMapMapCfg(mapId)) return map->mapName;
  return Fallback("map", mapId);
}

std::string TaskType::_mapbyarea(int areaId) {
  if (areaId == 0) return {};
  // The area leads to its scene and the scene to the name, so an area whose scene is 0 gives an
  // empty text. NPCs and monsters follow the same two steps.
  if (const auto area = ConfigMgr::GetAreaAreaCfg(areaId)) return _mapName(area->belongToSceneID);
  return Fallback("area", areaId);
}

std::string TaskType::_mapbynpc(int npcId) {
  if (npcId == 0) return {};
  if (const auto npc = ConfigMgr::GetNpcNpcCfg(npcId)) return _mapName(npc->belongToSceneID);
  return Fallback("npc", npcId);
}

std::string TaskType::_mapbymonster(int monsterId) {
  if (monsterId == 0) return {};
  if (const auto monster = ConfigMgr::GetMonsterMonsterCfg(monsterId)) return _mapName(monster->belongToSceneID);
  return Fallback("monster", monsterId);
}

// With "wolf", the text "kill {u}" becomes "kill [36ff67]wolf[-]".
std::string TaskType::replaceu(const std::string& s, std::string_view u) {
  return ReplaceAll(s, _u_, std::string(_color_) + std::string(u) + std::string(_color_e));
}

std::string TaskType::replacev(const std::string& s, std::string_view v) {
  return ReplaceAll(s, _v_, std::string(_color_) + std::string(v) + std::string(_color_e));
}

std::string TaskType::replacev(const std::string& s, int v) { return replacev(s, std::to_string(v)); }

std::string TaskType::GetComfailmsg(const TaskComplex& tc) { return uvc(TaskStatic::NoSub(tc.type_0), tc); }

int TaskType::_subnpcid(const TaskComplex& tc) {
  const Ref<TaskItemData> task = tc.task;
  if (!task) return 0;
  if (const int npc = task->subnpcId()) return npc;
  const int npc = TaskDynamic::getStaticNPC(*task);
  // The NPC found is written into the config row, so the change outlives this call and is seen by
  // whatever else reads that row.
  if (task->config) task->config->subnpc = npc;
  return npc;
}

void TaskType::openUI(int param, bool stopmove) {
  // With 0 no window opens, but the task action still stops and the tracker selection is still
  // cleared.
  if (param != 0) NpcMultiFunction::openUI(param);
  PlayerAction::Stop_task(stopmove, false);
  MainTrackerMgr::selectId(0);
}

// The result suits transMap as its map id. At level 10 it is the current scene, which transMap
// allows inside a dungeon; at level 11 it is 0, which is refused there unless the scene id is 0 as
// well.
int TaskType::levMapId() {
  if (GameData::playerProperty()->level() > kDungeonFreeLevel) return 0;
  return SceneMgr::Inst().m_sceneID;
}

bool TaskType::transMap(int mapId, int msgid) {
  SceneMgr& scene = SceneMgr::Inst();
  if (!scene.IsDuplicate() || mapId == scene.m_sceneID) return true;
  // The type is reset before the message shows, so repeated checks do not repeat the message. The
  // selection is cleared below whether or not a message was due.
  if (MainTrackerMgr::selectType == 1) {
    MainTrackerMgr::selectType = 0;
    AlertMgr::Inst().Show(AlertType::MSG, msgid);
  }
  MainTrackerMgr::clearSelectData(true);
  return false;
}

bool TaskType::NeedUseTransitPoint(int type) { return type >= 101 && type <= 109; }

}  // namespace kelm
