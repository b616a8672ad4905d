/*
 * Keeps the latest state that the server sent for each activity, with its time of arrival, and
 * tells the interface of changes through UI_Activity events. ActivityNotify is the centre: single
 * notices and the list sent at login both pass through it, but those from login are queued.
 * Requests only send; the answers come later to the matching Response methods. Dispatch uses the
 * one object mRetnObj again for its events, so an event that must wait needs an object of its own.
 */
#include "features/activities/ActivityMgr.h"

#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Duplicate.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/windows/cloud/UICloudTrain.h"
#include "features/instances/InstanceMgr.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/trade/UIMallMgr.h"
#include "hud/minimap/UIMapMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Activities.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Instances.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kSurviveSkills[] = {130100077, 130100078, 130100079, 130100080};
constexpr int kInfectionSkills[] = {130100081, 130100082, 130100083, 130100084};
constexpr int kKillingStoneItem = 180108497;
constexpr uint32_t kOpen = 1;
constexpr int kQueueJoined = 2;
constexpr int kQueueLeft = 1;

}  // namespace

// The server's leftTime holds for the moment of InitTime. With 300 seconds left at 1000, the
// result is 180 at 1120 and 0 from 1300 on. Both comparisons keep the unsigned subtractions from
// wrapping, also when now lies before InitTime.
uint32_t ActivityMgr::ActivityData::LeftSeconds(uint32_t now) const {
  const uint32_t passed = now > InitTime ? now - InitTime : 0;
  const uint32_t left = info ? info->leftTime() : 0;
  return left > passed ? left - passed : 0;
}

ActivityMgr::ActivityMgr() : kKillingStone(kKillingStoneItem) {
  for (const int id : kSurviveSkills) surviveSkillIDs.Add(id);
  for (const int id : kInfectionSkills) infectionSkillIDs.Add(id);
}

bool ActivityMgr::Init() {
  activityDataDict.Clear();
  return true;
}

bool ActivityMgr::Reset() {
  activityDataDict.Clear();
  // This flag is derived from the hunt's state, so it has to fall together with the states cleared
  // above.
  IsKillingActivity = false;
  isGetWorldBoss = false;
  return true;
}

bool ActivityMgr::UnInit() {
  activityDataDict.Clear();
  return true;
}

void ActivityMgr::ActivityNotify(const ProtoBuf::NotifyActivityState& state, bool FirstLogin) {
  const uint32_t id = state.activityId();
  Ptr<ActivityData> entry = activityDataDict.GetOr(id);
  // An existing entry is filled again and not replaced, so a pointer from GetActivityData sees the
  // new state as well.
  if (!entry) entry = activityDataDict.Set(id, New<ActivityData>());
  entry->info = New<ProtoBuf::NotifyActivityState>(state);
  // LeftSeconds counts from here, so the time must be renewed together with info.
  entry->InitTime = ServerClock::CurTime();

  // Here only state 1 counts as open, whereas the lost city below takes any state but 0 as open.
  const bool open = state.state() == kOpen;
  if (id == static_cast<uint32_t>(UICloudTrain::activityId) && open) {
    // A new run of the cloud train starts with nothing fetched and no scores.
    GuildData& guild = GuildData::Instance();
    if (const auto membership = guild.UnionSyncData()) membership->set_cloud_state(0);
    guild.CloudFetch = 0;
    GuildActivity& activity = GuildActivity::Instance();
    // Either score may not have been loaded yet; then there is nothing to set back.
    if (activity.PersonScoreData) activity.PersonScoreData->set_self_score(0);
    if (activity.GuildScoreData) activity.GuildScoreData->set_self_union_score(0);
  }
  if (id == GuildActivity::LostCityActivityId) {
    if (state.state() == 0) MainTrackerMgr::Inst().RemoveTracker(static_cast<int>(TrackerType::LostCity));
    GuildActivity::Instance().LostCityActivityIsOpen = state.state() != 0;
  }

  if (FirstLogin) {
    // The main screen tells these when it is shown, each with an object of its own, in the order they came.
    const auto notice = New<ActivityRetnObj>();
    notice->type = ActivityRetnType::ActivityNotify;
    notice->obj = id;
    // mRetnObj would not do here: the next Dispatch would overwrite a notice that is still waiting
    // in the queue.
    GuildMgr::Inst().GuildActivityNotifyQueue.Add(notice);
  } else {
    Dispatch(ActivityRetnType::ActivityNotify, id);
  }

  if (id == static_cast<uint32_t>(enumActivityDaily::Killing)) {
    // Set before the tracker is called, because VerifyKillingActivity reads it.
    IsKillingActivity = open;
    TrackerMgr::Inst().LoadSceneFinished();
  } else if (id == static_cast<uint32_t>(enumActivityDaily::WorldBoss) && state.state() == 0) {
    // Takes away the mark that StoreBoss put on the map.
    UIMapMgr::Inst().RemoveBoss(static_cast<int>(enumActivityDaily::WorldBoss));
  }
}

void ActivityMgr::ActivityFirstNotify(const ProtoBuf::ActivityLoginNotify& notice) {
  for (const ProtoBuf::NotifyActivityState& state : notice.activityState()) ActivityNotify(state, true);
}

// Null for an activity of which the server has sent no state.
Ptr<ActivityMgr::ActivityData> ActivityMgr::GetActivityData(int activityId) const {
  return activityDataDict.GetOr(static_cast<uint32_t>(activityId));
}

void ActivityMgr::RequestActivityInfo(int id) {
  ProtoBuf::Activity_InfoReq request;
  // Zero stands for no particular activity and asks for the default one.
  request.set_activity_id(id == 0 ? kDefaultInfoId : id);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// Only the part about the world boss is used; a failed reply, or one without that part, changes
// nothing and raises no event.
void ActivityMgr::ResponseActivityInfo(const ProtoBuf::Activity_InfoRsp& reply) {
  if (reply.retcode() != 0 || !reply.has_info()) return;
  const ProtoBuf::ActInfoProto& info = reply.info();
  if (!info.has_chaoDrangon()) return;
  worldBossInfo = New<ProtoBuf::ChaoDragonInfoProto>(info.chaoDrangon());
  // Taken together with the info, so the two belong to the same reply.
  bossHpZeroTime = ServerClock::CurTime();
  Dispatch(ActivityRetnType::WorldBossHp);
}

void ActivityMgr::RequestEnterActivity(int activityId, int instanceId) {
  ProtoBuf::EnterActivityReq request;
  request.set_activityId(static_cast<uint32_t>(activityId));
  request.set_dup_id(instanceId);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// The server moves the player itself; the client keeps no state of entering or leaving.
void ActivityMgr::ResponseEnterActivity(const ProtoBuf::EnterActivityRsp&) {}

void ActivityMgr::RequestLeaveActivity() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::LeaveActivityReq()); }

void ActivityMgr::ResponseLeaveActivity(const ProtoBuf::LeaveActivityRsp&) {}

// Goes from the instance to its group and from the group to the activity. Zero means that the
// instance is unknown or that no activity uses its group.
int ActivityMgr::GetActivityIDFromInstance(int instanceId) const {
  const auto instance = ConfigMgr::GetDuplicateDuplicateCfg(instanceId);
  return instance ? GetActivityIDFromInstanceGroup(instance->groupID) : 0;
}

int ActivityMgr::GetActivityIDFromInstanceGroup(int groupId) const {
  for (const auto& row : ConfigMgr::Inst().ActivityDaily.configs()) {
    // The first row with this group wins, should several have it.
    if (row->typeArgs == groupId) return row->activeId;
  }
  return 0;
}

// The queue belongs to the logic server, unlike the activity requests above, which go to the
// center server.
void ActivityMgr::RequestJoinQueue() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::Duplicate_JoinQueueReq()); }

void ActivityMgr::RequestLeaveQueue() {
  GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::Duplicate_LeaveQueueReq());
}

// The flag changes before the event, so a listener that reads inQueue finds the new value.
void ActivityMgr::ResponseJoinQueue(const ProtoBuf::Duplicate_JoinQueueRsp&) {
  inQueue = true;
  Dispatch(ActivityRetnType::ActivityUI, kQueueJoined);
}

void ActivityMgr::ResponseLeaveQueue(const ProtoBuf::Duplicate_LeaveQueueRsp&) {
  inQueue = false;
  Dispatch(ActivityRetnType::ActivityUI, kQueueLeft);
}

// Has the same effect as the answer to a request, for when the server reports the joining by
// itself.
void ActivityMgr::JoinQueueNotify(const ProtoBuf::Duplicate_NotifyJoinQueueRsp&) {
  inQueue = true;
  Dispatch(ActivityRetnType::ActivityUI, kQueueJoined);
}

void ActivityMgr::LeaveDuplicateNotify(const ProtoBuf::Duplicate_NotifyLeaveRsp&) {}

void ActivityMgr::UpdateExploitNotify(const ProtoBuf::Duplicate_UpdateExploitRsp& notice) {
  // Stored first, since the event carries only its type and not the new value.
  InstanceMgr::Inst().curExploit = notice.exploit();
  const auto change = New<UIMallMgr::MallRetnObj>();
  change->m_Type = UIMallMgr::MallRetnType::upExploit;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event, change);
}

void ActivityMgr::CampNumNotify(const ProtoBuf::Duplicate_NotifyCampNumRsp& notice) {
  InjectNum = notice.inject_num();
  SurviveNum = notice.survive_num();
  Dispatch(ActivityRetnType::DuplicateInfo);
}

void ActivityMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

// Leaves obj as the last payload set it, so obj has a meaning only for types that are sent with a
// payload.
void ActivityMgr::Dispatch(ActivityRetnType type) {
  mRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Activity, mRetnObj);
}

void ActivityMgr::Dispatch(ActivityRetnType type, Any payload) {
  // The payload must be in place first, as the other Dispatch sends the object at once.
  mRetnObj->obj = std::move(payload);
  Dispatch(type);
}

}  // namespace kelm
