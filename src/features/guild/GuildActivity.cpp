/*
 * Keeps the client's view of the guild activities and sends their requests. State notices fill
 * StateDict, and SendTalk needs an NPC's entry there to find the activity that the request must
 * name; CurrentNpcConfig, stored when a talk begins, supplies the text for the reply. The cloud
 * train window opens at the end of a chain of two requests. Lost-city replies are stored, then
 * shown as badges, a carrier's flag or a window, and the goblin and spirit counts drive the main
 * trackers by row index.
 */
#include "features/guild/GuildActivity.h"

#include "config/ConfigMgr.h"
#include "config/quests/NpcDlgMsg.h"
#include "config/tables/Activity.h"
#include "config/tables/Guild.h"
#include "config/tables/Npc.h"
#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/team/UITeamMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WinID.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/GameSpritePool.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

namespace {

// Reply numbers sent in a talk request; the numbers in the server's answer are a separate set,
// read in OnActivityTalkRsp.
constexpr int kReplyMoney = 1;
constexpr int kReplyFight = 2;
constexpr float kFightDelaySeconds = 2;
// A full notice replaces the whole table of NPC states, while a notice of changes only overwrites
// the NPCs it lists.
constexpr int kStateFull = 1;
constexpr int kStateChanges = 2;
// Written into the local state when the server answers 1, and replaced by the next state notice
// for that NPC.
constexpr int kAnsweredState = 999;
constexpr int kSpiritAsker = 1;
constexpr int kSpiritGiver = 2;
constexpr int kMsgFetched = 100499;
constexpr uint32_t kLightCamp = 1;
constexpr uint32_t kDarkCamp = 2;
constexpr int kWingAnchor = 11;
constexpr int kGoblinTrack = 8;
constexpr int kSpiritTrack = 9;
constexpr int kFirstBox = 171100001;

void CloseNpcWindow() { NpcLogic::Inst().SetUI(false, WinID::NPC); }

// Gives 0 when the actor has no property yet. The actor itself must not be null.
uint32_t GuildOf(const Ref<Actor>& actor) {
  const Ptr<Property>& property = actor->GetProperty();
  return property ? property->unionID() : 0;
}

// Whether the actor belongs to the guild that holds its camp's side of the lost city.
bool HoldsTheLostCity(const ActivityLostCityInfoChange& sides, const Ref<Actor>& actor) {
  const Ptr<Property>& property = actor->GetProperty();
  if (!property) return false;
  const uint32_t guild = property->unionID();
  switch (property->campID()) {
    case kDarkCamp:
      // The test against 0 matters: a side that nobody holds has id 0, and so may an actor without
      // a guild, and the two would otherwise match.
      return sides.dark_union_id() != 0 && sides.dark_union_id() == guild;
    case kLightCamp:
      return sides.light_union_id() != 0 && sides.light_union_id() == guild;
    default:
      return false;
  }
}

void ShowBadgeOf(const ActivityLostCityInfoChange& sides, const Ref<Actor>& actor) {
  if (!actor) return;
  // The flag is set before the plate is updated, because ActivityGuildBadge answers from it.
  actor->ShowGuildBadge = HoldsTheLostCity(sides, actor);
  if (const Ptr<sp2dTopInfo>& plate = actor->GetTopInfo()) plate->UpdateUnion();
}

}  // namespace

GuildActivity& GuildActivity::Instance() { return Inst(); }

// --- Lookups.

Ptr<ActNpcStateProto> GuildActivity::GetNpcState(uint64_t npcId) const {
  const StateBox* box = StateDict.Find(npcId);
  // Hands out a copy, so changes made to it do not reach StateDict.
  return box ? New<ActNpcStateProto>(box->Info) : nullptr;
}

uint32_t GuildActivity::GetNpcInitTime(uint64_t npcId) const {
  const StateBox* box = StateDict.Find(npcId);
  // The server time at which the state arrived, or 0 for an unknown NPC.
  return box ? box->InitTime : 0;
}

std::string GuildActivity::GetChatDialog(const Row<NpcNpcConfig>& npc) const {
  if (!npc) return {};
  const UITeamMgr& team = UITeamMgr::Inst();
  // Entry 0 is for the leader and entry 1 for the other members of a team in which more than one
  // counted member shares the player's guild. Entry 2 serves the rest, including players without a
  // team.
  int entry = 2;
  if (team.isHaveTeam && TeamSameGuildCount() > 1) entry = team.isLeader() ? 0 : 1;
  return npc->chatDialog.GetOr(entry);
}

int GuildActivity::TeamSameGuildCount() const {
  const Ref<Player> self = ActorMgr::Inst().GetPlayerMain();
  if (!self) return 0;
  const uint32_t guild = GuildOf(self);
  const Ptr<InstanceCharInfoLibrary>& members = UITeamMgr::Inst().TeamInfoLib();
  if (!members) return 0;
  int count = 0;
  for (const uint64_t id : members->MemberIds()) {
    // Members whose actor is not found here are left out, so the count may be lower than the
    // team's true number.
    const Ref<Actor> actor = ActorMgr::Inst().FindActor(id, true);
    if (actor && GuildOf(actor) == guild) ++count;
  }
  return count;
}

Ptr<GuildData::BadgeData> GuildActivity::ActivityGuildBadge(uint64_t actorId) const {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(actorId, true);
  if (!actor || !actor->ShowGuildBadge || !actor->GetProperty()) return nullptr;
  const List<GuildData::BadgeData>& badges = GuildData::Inst().GuildBadgeList;
  const int icon = actor->GetProperty()->UnionIcon;
  // UnionIcon is used as an index into the badge list, and one outside the list gives no badge.
  return badges.HasIndex(icon) ? New<GuildData::BadgeData>(badges[icon]) : nullptr;
}

Row<GuildDungeonboxConfig> GuildActivity::FindBoxConfig() const {
  const auto score =
      static_cast<int64_t>(static_cast<uint32_t>(GuildScoreData ? GuildScoreData->self_union_score() : uint64_t{0}));
  // Both ends of a row's range belong to it: 199 matches a row from 100 to 199, and 200 does not.
  // Without score data the score counts as 0, and a score that fits no row gets the first box.
  const Row<GuildDungeonboxConfig> box = ConfigMgr::Inst().GuildDungeonbox.configs().FirstWhere(
      [&](const GuildDungeonboxConfig& row) { return row.min_score <= score && score <= row.max_score; });
  return box ? box : ConfigMgr::GetGuildDungeonboxCfg(kFirstBox);
}

// --- Activity NPC talk.

void GuildActivity::OnActivityTalkReq(uint32_t activityId, uint64_t npcId, int reply) {
  ActivityTalkReq request;
  request.set_activity_id(activityId);
  request.set_npc_cid(npcId);
  request.set_reply(reply);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// Goes from the NPC to its activity type, and from there to the first daily activity of that type,
// whose activeId the request carries. Nothing is sent when the NPC has no state or the type has no
// row.
void GuildActivity::SendTalk(uint64_t npcId, int reply) {
  const StateBox* box = StateDict.Find(npcId);
  if (!box) return;
  const int type = box->Info.act_type();
  const Row<ActivityDailyConfig> activity = ConfigMgr::Inst().ActivityDaily.configs().FirstWhere(
      [&](const ActivityDailyConfig& row) { return row.typeId == type; });
  if (!activity) return;
  OnActivityTalkReq(static_cast<uint32_t>(activity->activeId), npcId, reply);
}

void GuildActivity::ActivityStartAnswer(int index) {
  // The id and the config are read before the window is closed, since they come from NpcLogic,
  // through which the close also goes. The config is kept for ShowText, which runs when the reply
  // arrives.
  const uint64_t npc = NpcLogic::Inst().actorId();
  CurrentNpcConfig = NpcLogic::Inst().npcConfig();
  CloseNpcWindow();
  SendTalk(npc, index);
}

void GuildActivity::ActivityStartFight(uint64_t npcActorId) {
  // The config is that of NpcLogic's current NPC, even though the id comes from the caller.
  CurrentNpcConfig = NpcLogic::Inst().npcConfig();
  SendTalk(npcActorId, kReplyFight);
}

void GuildActivity::ActivityStartMoney(uint64_t npcActorId) {
  CurrentNpcConfig = NpcLogic::Inst().npcConfig();
  SendTalk(npcActorId, kReplyMoney);
}

void GuildActivity::ShowText(int index) const {
  // The index comes from the reply number, and not every NPC need have that many texts; a missing
  // one shows nothing.
  if (!CurrentNpcConfig || !CurrentNpcConfig->chatDialog.HasIndex(index)) return;
  // The board is one shared object, so its fields are filled before it is shown.
  NpcDlgMsg& board = NpcDlgMsg::inst;
  board.name = "";
  board.msg = CurrentNpcConfig->chatDialog[index];
  board.set_npc(CurrentNpcConfig);
  NpcLogic::Inst().ShowMsgBoard();
}

void GuildActivity::OnActivityTalkRsp(const ActivityTalkRsp& reply) {
  // A refused talk ends here, with its message as the only result.
  if (RefusedWithMessage(reply.retcode())) return;
  const uint64_t npc = reply.npc_cid();
  StateBox* box = StateDict.Find(npc);
  switch (reply.reply()) {
    case 1:
      // Replies 1 and 4 need the NPC's state and do nothing once it has left the table. The others
      // show their text without it.
      if (!box) return;
      ShowText(0);
      box->Info.set_state(kAnsweredState);
      return;
    case 2:
    case 5:
    case 7:
      return ShowText(1);
    // Reply 4 depends on the activity: text 3 for the goblin, and for the spirit text 2 from the
    // asker or text 3 from the giver. Other types show nothing.
    case 4: {
      if (!box) return;
      const ActNpcStateProto& state = box->Info;
      if (state.act_type() == static_cast<int>(ActivityType::Goblin)) return ShowText(3);
      if (state.act_type() != static_cast<int>(ActivityType::Spirit)) return;
      if (state.npc_type() == kSpiritAsker) return ShowText(2);
      if (state.npc_type() == kSpiritGiver) return ShowText(3);
      return;
    }
    // The text stands for two seconds, then the window closes and the fight is asked for. If the
    // NPC has left StateDict by then, SendTalk sends nothing.
    case 6:
      ShowText(2);
      // The NPC's id goes with the call, so it fires even when the window was closed meanwhile.
      GameTimer::Inst().AddCallBack({this,
                                     [this, npc] {
                                       CloseNpcWindow();
                                       ActivityStartFight(npc);
                                     }},
                                    kFightDelaySeconds);
      return;
    default:
      return;
  }
}

void GuildActivity::UpdateNpcTimeState(uint64_t npcId) const {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(npcId, true);
  // An NPC that is not in the scene has no plate to update; its state stays in StateDict all the
  // same.
  if (!actor) return;
  if (const Ptr<sp2dTopInfo>& plate = actor->GetTopInfo()) plate->SetGuildActivityNpcHeadTime();
}

void GuildActivity::OnActivityNotifyNpcState(const ActivityNotifyNpcState& reply) {
  if (reply.state_type() != kStateFull && reply.state_type() != kStateChanges) return;
  // Cleared before the check for a state, so a full notice without one leaves the table empty.
  if (reply.state_type() == kStateFull) StateDict.Clear();
  if (!reply.has_state()) return;
  for (const ActNpcStateProto& info : reply.state().info()) {
    StateBox box;
    box.Info = info;
    // Stamped on arrival with the server's clock, so that elapsed time can be counted from the
    // moment the state came in.
    box.InitTime = ServerClock::CurTime();
    // Stored before the plate is told, because GetNpcState and GetNpcInitTime answer from this
    // table.
    StateDict.Set(info.npc_cid(), box);
    UpdateNpcTimeState(info.npc_cid());
  }
}

void GuildActivity::OnActivityNotifyNpcDie(const ActivityNotifyNpcDie& reply) {
  for (const uint64_t npc : reply.npc_lst()) {
    StateDict.Remove(npc);
    // The window is closed only when it belongs to the NPC that died; a talk with another one goes
    // on.
    if (npc == NpcLogic::Inst().actorId()) CloseNpcWindow();
  }
}

// --- The cloud train.

void GuildActivity::UnionScoreRankReq() { GameNetWork::Inst().SendDataToCenterServer(Union_UnionScoreRankReq()); }

void GuildActivity::UnionPersonScoreRankReq() { GameNetWork::Inst().SendDataToCenterServer(Union_CharScoreRankReq()); }

void GuildActivity::UnionFetchScoreRewardReq() {
  GameNetWork::Inst().SendDataToCenterServer(Union_FetchScoreRewardReq());
}

void GuildActivity::OnUnionScoreRankRsp(const Union_UnionScoreRankRsp& reply) {
  GuildScoreData = New<Union_UnionScoreRankRsp>(reply);
  // The guild scores are kept before the second request goes out, so both rankings are in place
  // when the window opens.
  UnionPersonScoreRankReq();
}

void GuildActivity::OnUnionPersonScoreRankRsp(const Union_CharScoreRankRsp& reply) {
  PersonScoreData = New<Union_CharScoreRankRsp>(reply);
  GuildData::Inst().ShowWindow(WinID::CloudTrain, nullptr);
}

void GuildActivity::OnUnionFetchScoreRewardRsp(const Union_FetchScoreRewardRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  AlertMgr::Inst().Show(AlertType::MSG, kMsgFetched);
  // Set before the refresh, so that the refresh can already see the reward as fetched. A refusal
  // returns earlier and leaves the mark as it was.
  GuildData::Inst().CloudFetch = 1;
  CloudTrainReFresh();
}

// --- The lost city.

void GuildActivity::ActivityLostCitySendZone(uint32_t zoneId) {
  // Zones are reported only while the activity is open, and to the logic server; the other two
  // lost-city requests go to the center server.
  if (!LostCityActivityIsOpen) return;
  ActivityLostCitySend request;
  request.set_activityId(LostCityActivityId);
  request.set_areaId(zoneId);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void GuildActivity::ActivityLostCityInfoReq() {
  // The namespace is needed: inside this class the bare name means the method, not the message.
  ProtoBuf::ActivityLostCityInfoReq request;
  request.set_activityId(LostCityActivityId);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void GuildActivity::ActivityLostCityGetAwardsReq(uint32_t exchangeId, uint32_t operate) {
  // Marks the next awards reply as asked for, so that its result is told to the player.
  ManualAward = true;
  ActivityLostCityGetAwards request;
  request.set_activityId(LostCityActivityId);
  request.set_exchangeId(exchangeId);
  request.set_operate(operate);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void GuildActivity::OnActivityLostCityTrack(const ActivityLostCityTrackNotify& reply) {
  if (!reply.has_track_info()) return;
  // Statuses count from 1 and tracker stages from 0, so status 3 gives stage 2.
  const int stage = static_cast<int>(reply.track_info().status()) - 1;
  // A status below the first names no stage of the tracker.
  if (stage < 0) return;
  MainTrackerMgr::Inst().InitTracker(static_cast<int>(TrackerType::LostCity), stage, nullptr, nullptr, nullptr, nullptr,
                                     TrackState::None, 0, 0);
}

void GuildActivity::OnActivityLostCityInfoRsp(const ActivityLostCityInfoRsp& reply) {
  // Stored before the window opens, so that the ranking is there to read.
  ActivityLostCityRankInfo = New<ActivityLostCityInfoRsp>(reply);
  GuildData::Inst().ShowWindow(WinID::GuildBattleRank, nullptr);
}

void GuildActivity::OnActivityLostCityScoreChange(const ActivityLostCityScoreChange& reply) {
  LostCityScore = New<ActivityLostCityScoreChange>(reply);
}

void GuildActivity::OnActivityLostCityInfoChange(const ActivityLostCityInfoChange& reply) {
  // The sides are stored first, then the badges are worked out again for the remote players and
  // the main player. A change may take a badge away as well as grant one.
  LostCityInfo = reply;
  ActorMgr& actors = ActorMgr::Inst();
  if (const Ref<GameSpritePool> others = actors.GetActorType(enumSceneSpriteType::REMOTEPLAYER)) {
    for (const Ref<Actor>& actor : others->GetList<Actor>()) ShowBadgeOf(LostCityInfo, actor);
  }
  ShowBadgeOf(LostCityInfo, actors.GetPlayerMain());
}

void GuildActivity::OnActivityLostCityConvoyNotify(const ActivityLostCityConvoyNotify& reply) {
  // The camp must be set before the carrier, because AddActorFlag picks the flag by the camp.
  CurrentFlagCamp = reply.flag_camp();
  SetCurrentFlagCid(reply.convoy_char_id());
}

void GuildActivity::SetCurrentFlagCid(uint64_t cid) {
  // The flag is hung again only when the carrier changes; a repeated notice for the same one
  // leaves the effect running.
  if (cid != m_flagCid) AddActorFlag(cid);
  m_flagCid = cid;
}

void GuildActivity::AddActorFlag(uint64_t cid) {
  // The old flag goes first, before any of the returns below, so a carrier that is not found still
  // takes the flag off the previous one.
  DisposeFlagSpriteL();
  const Ref<Actor> carrier = ActorMgr::Inst().FindActor(cid, true);
  if (!carrier) return;  // it is hung when the carrier comes into the scene
  const char* flag = CurrentFlagCamp == kLightCamp ? LFlag : CurrentFlagCamp == kDarkCamp ? DFlag : nullptr;
  if (!flag) return;
  carrier->AddAnchor(BuildFlagSpriteL(flag), kWingAnchor);
}

Ref<Effect> GuildActivity::BuildFlagSpriteL(const std::string& path) {
  // Repeats the removal for callers that come here directly, so that no second flag is left
  // without a reference. After AddActorFlag it finds nothing to do.
  DisposeFlagSpriteL();
  // The effect has no end of its own, so DisposeFlagSpriteL must take it away.
  FlagSpriteL = EffectMgr::Inst().CreateEffect(path, Effect::kUntilRemoved);
  return FlagSpriteL;
}

void GuildActivity::DisposeFlagSpriteL() {
  if (FlagSpriteL) EffectMgr::Inst().RemoveEffect(FlagSpriteL);
  // An empty reference is what HasFlag reports as no flag, and it makes a second call harmless.
  FlagSpriteL = nullptr;
}

bool GuildActivity::HasFlag() const { return static_cast<bool>(FlagSpriteL); }

void GuildActivity::OnActivityLostCityAwardsUpdate(const ActivityLostCityAwardsUpdate& reply) {
  // A refusal keeps the awards data of the last success. The mark is cleared as it is read below,
  // so one request announces one reply.
  if (reply.retcode() == 0) ActivityLostCityAwardsData = New<ActivityLostCityAwardsUpdate>(reply);
  // Pushes the player did not ask for are kept without a word.
  if (!std::exchange(ManualAward, false)) return;
  RefusedOrDone(reply.retcode());
}

// --- The goblin and spirit trackers.

List<GuildActivity::TrackData>* GuildActivity::TrackOf(int type, int& trackerId) {
  if (type == kGoblinTrack) {
    trackerId = static_cast<int>(TrackerType::Goblin);
    return &GoblinTrackData;
  }
  if (type == kSpiritTrack) {
    trackerId = static_cast<int>(TrackerType::Spirit);
    return &SpiritTrackData;
  }
  return nullptr;
}

void GuildActivity::OnCGOperateLimitAddStageRsp(const CGOperateLimitAddStageRsp& reply) {
  int tracker = 0;
  List<TrackData>* rows = TrackOf(reply.type(), tracker);
  if (!rows) return;
  // The list is built anew, and its order must match the tracker's rows, since later updates name
  // a row by its index. A count of 5 becomes a row at 0 of 5. A reply without a track still sets
  // up the tracker, with no rows.
  rows->Clear();
  List<int> progress;
  List<int> counts;
  if (reply.has_track()) {
    for (const TrackProtoInfo& info : reply.track().track_info()) {
      rows->Add({static_cast<int>(info.mons_id()), 0, static_cast<int>(info.mons_num())});
      progress.Add(0);
      counts.Add(static_cast<int>(info.mons_num()));
    }
  }
  MainTrackerMgr::Inst().InitTracker(tracker, 0, &progress, nullptr, &counts, nullptr, TrackState::None, 0, 0);
}

void GuildActivity::OnCGOperateLimitStageUpdateRsp(const CGOperateLimitStageUpdateRsp& reply) {
  int tracker = 0;
  List<TrackData>* rows = TrackOf(reply.type(), tracker);
  if (!rows || !reply.has_track()) return;
  for (const TrackProtoInfo& info : reply.track().track_info()) {
    // The id is looked up to find the row's index for the tracker. A row at 2 of 5 that receives 1
    // goes to 3 of 5, and ids that are not in the list are passed over.
    for (int i = 0; i < rows->Count(); ++i) {
      TrackData& row = (*rows)[i];
      if (row.Id != static_cast<int>(info.mons_id())) continue;
      // The counts come as increments, and may pass the total.
      row.Current += static_cast<int>(info.mons_num());
      MainTrackerMgr::Inst().UpdateTracker(tracker, 0, i, row.Current, row.Total, TrackState::None);
    }
  }
}

void GuildActivity::OnCGOperateLimitStageDelRsp(const CGOperateLimitStageDelRsp& reply) {
  int tracker = 0;
  // Only the tracker is removed; the rows stay in the list until the next add reply clears them.
  if (TrackOf(reply.type(), tracker)) MainTrackerMgr::Inst().RemoveTracker(tracker);
}

}  // namespace kelm
