/*
 * Moves activity trackers through their stages and shows them through MainTrackerMgr. trackerData
 * holds the stage counted from 1, with 0 for none, while Show takes the stage's position from 0,
 * so callers pass the stage less 1. The step methods send the stage to the server and then change
 * the shown entry; ResponseOperate puts the trade road's stage back from the server's reply. The
 * two scheduled activities bypass trackerData: ActivityStateUpdate shows or removes them by their
 * reported state.
 */
#include "features/tasks/tracker/TrackerMgr.h"

#include "config/ConfigMgr.h"
#include "config/tables/Tracker.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Activities.h"
#include "protocol/Welfare.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

Row<TrackerTrackerConfig> TrackerMgr::GetCurrentTrackerConfig(TrackerType type) const {
  return ConfigMgr::GetTrackerTrackerCfg(static_cast<int>(type));
}

int TrackerMgr::GetCurrentTrackerIndex(TrackerType type) const { return trackerData.GetOr(type, 0); }

void TrackerMgr::Show(TrackerType type, int stageIndex, const List<int>* progress) {
  MainTrackerMgr::Inst().InitTracker(static_cast<int>(type), stageIndex, progress, nullptr, nullptr, {},
                                     TrackState::None, 0, 0);
}

void TrackerMgr::StartTracker(TrackerType type) {
  trackerData.Set(type, 1);
  RequestOperate(type, 1);
  Show(type, 0);
}

void TrackerMgr::NextStepTracker(TrackerType type) {
  int stage = 1;
  // A stored stage of 2 becomes 3, is sent as 3 and is shown as position 2.
  if (auto* stored = trackerData.Find(type)) stage = ++*stored;
  RequestOperate(type, stage);
  Show(type, stage - 1);
}

void TrackerMgr::SetCurrentTracker(TrackerType type) {
  const int stage = GetCurrentTrackerIndex(type);
  if (stage > 0) Show(type, stage - 1);
}

int TrackerMgr::LastStage(TrackerType type) const {
  const auto row = GetCurrentTrackerConfig(type);
  if (!row) return -1;
  // Empty stages at the row's end do not count: targets a, b and an empty one give 1.
  for (int i = row->stage.Count() - 1; i >= 0; --i) {
    if (!row->stage[i].target.empty()) return i;
  }
  return -1;
}

// With LastStage 2 the last stage is stored as 3, so 3 is the last one here and 2 satisfies
// NextIsLastTracker.
bool TrackerMgr::IsLastTracker(TrackerType type) const { return GetCurrentTrackerIndex(type) == LastStage(type) + 1; }

bool TrackerMgr::NextIsLastTracker(TrackerType type) const { return GetCurrentTrackerIndex(type) == LastStage(type); }

void TrackerMgr::SetLastTracker(TrackerType type) {
  const int last = LastStage(type);
  trackerData.Set(type, last + 1);
  RequestOperate(type, last + 1);
  // A row with no stage to show gives -1: there is nothing to show.
  if (last >= 0) Show(type, last);
}

void TrackerMgr::CompleteTracker(TrackerType type) {
  trackerData.Set(type, 0);
  RequestOperate(type, 0);
  MainTrackerMgr::Inst().RemoveTracker(static_cast<int>(type));
}

void TrackerMgr::RequestOperate(TrackerType type, int index) {
  CGSetOperateLimitStageReq request;
  if (type == TrackerType::Runbusiness) request.set_type(kRunbusinessLimitType);
  request.set_val(static_cast<uint32_t>(index));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void TrackerMgr::RequestAllOperate() { GameNetWork::Inst().SendDataToCenterServer(CGOperateLimitStageInfoReq()); }

void TrackerMgr::ResponseOperate(const CGOperateLimitStageInfoRsp& rsp) {
  for (const auto& info : rsp.stageInfo()) {
    if (info.type() != kRunbusinessLimitType) continue;
    trackerData.Set(TrackerType::Runbusiness, static_cast<int>(info.stage()));
    // A stage of 0 is stored but shows nothing, as SetCurrentTracker passes over it.
    SetCurrentTracker(TrackerType::Runbusiness);
  }
}

void TrackerMgr::ActivityStateUpdate(int id, bool isOpen, bool isFinished, int progress) {
  if (id != kPlagueActivity && id != kDuplicateMulti1Activity) return;
  const auto tracker = id == kDuplicateMulti1Activity ? TrackerType::DuplicateMulti1 : TrackerType::Plague;
  auto& trackers = MainTrackerMgr::Inst();
  if (!isOpen || isFinished) {
    trackers.RemoveTracker(static_cast<int>(tracker));
    return;
  }
  // Inside a dungeon both entries go, not just the one reported. LoadSceneFinished runs this check
  // again for both activities, which brings back those still open once the hero is outside.
  if (SceneMgr::Inst().IsDuplicate()) {
    trackers.RemoveTracker(static_cast<int>(TrackerType::DuplicateMulti1));
    trackers.RemoveTracker(static_cast<int>(TrackerType::Plague));
    return;
  }
  // The count goes to the second target, and the first is given 0. InitTracker reads the list only
  // during the call, so the member can be refilled each time.
  progressList.Clear();
  progressList.Add(0);
  progressList.Add(progress);
  Show(tracker, 0, &progressList);
}

void TrackerMgr::LoadSceneFinished() {
  const auto& library = GeneralActivityMgr::Inst().ActivityDataLib();
  for (const int id : {kDuplicateMulti1Activity, kPlagueActivity}) {
    if (const auto item = library->GetItemByID(id)) {
      ActivityStateUpdate(item->id, item->isOpenAndInTime(), item->isFinishGoTime(),
                          static_cast<int>(item->progress()));
    }
  }
}

void TrackerMgr::LevelUp() { LoadSceneFinished(); }

void TrackerMgr::KillingActivityRetn() {
  const auto boss = ActivityMgr::Inst().BossInfoList().GetOr(kKillingMap);
  if (!boss) return;
  const int map = boss->mapId;
  Vec3 target;
  if (boss->read_pos) {
    target = boss->pos;
  } else {
    // Without a known position the hero is sent to the scene's first born point, and nowhere if he
    // is already on that map or the scene has no such point.
    if (SceneMgr::Inst().m_sceneID == map) return;
    const auto scene = SceneJsonMgr::Inst().getScene(map);
    if (!scene || scene->born.IsEmpty()) return;
    target = sjo::asVector3(scene->born[0]->pos);
  }
  MapFindCross::Inst().Start(map, target, enumMapFindCrossType::MapPoint, 0, 0, false, enumCallModule::None,
                             MapFindCross::kWalk);
}

}  // namespace kelm
