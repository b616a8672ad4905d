// The guild's activities as the client keeps them: the activity NPCs' states and talk, the goblin and spirit trackers,
// the lost city's sides, badges, flag, score board and awards, and the cloud train's ranks, box and reward.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/quests/NpcDlgMsg.h"
#include "config/tables/Guild.h"
#include "config/tables/Msg.h"
#include "config/tables/Npc.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/GuildAffairs.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxGuildActivities.h"
#include "sandbox/server/SandboxGuildRoster.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/Property.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/TopTimeInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::ElementsAre;

constexpr uint64_t kNpc = 990001;

ActivityNotifyNpcState States(int stateType, std::initializer_list<ActNpcStateProto> npcs) {
  ActivityNotifyNpcState notice;
  notice.set_state_type(stateType);
  for (const ActNpcStateProto& npc : npcs) notice.mutable_state().info().Add(npc);
  return notice;
}

ActNpcStateProto Npc(uint64_t id, int type, int kind = 0, int left = 300) {
  ActNpcStateProto npc;
  npc.set_npc_cid(id);
  npc.set_act_type(type);
  npc.set_npc_type(kind);
  npc.set_state(1);
  npc.set_left_sec(left);
  return npc;
}

ActivityTalkRsp Answer(int reply, uint64_t npc = kNpc, int code = 0) {
  ActivityTalkRsp answer;
  answer.set_retcode(code);
  answer.set_npc_cid(npc);
  answer.set_reply(reply);
  return answer;
}

std::string Error(ERetCode code) { return ConfigMgr::GetMsgErrorCfg(static_cast<int>(code))->content; }

class GuildActivities : public InWorld {
 protected:
  GuildActivities() {
    activity.StateDict.Clear();
    activity.CurrentNpcConfig = ConfigMgr::GetNpcNpcCfg(240189933);
    activity.LostCityInfo = ActivityLostCityInfoChange();
    activity.ManualAward = false;
    activity.GuildScoreData = nullptr;
    activity.PersonScoreData = nullptr;
  }
  std::string Dialogue(int entry) { return activity.CurrentNpcConfig->chatDialog[entry]; }
  // What the NPC window's message board would show next, emptied for the next answer.
  std::string Board() { return std::exchange(NpcDlgMsg::inst.msg, ""); }

  GuildActivity& activity = GuildActivity::Inst();
};

// An NPC of an activity counts its time down over its head.
TEST_F(GuildActivities, AnActivitysNpcShowsItsTimeOverItsHead) {
  constexpr int kRowan = 140100001;
  const auto plate = [] {
    const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(kRowan);
    return npc && npc->GetTopInfo() ? npc->GetTopInfo()->titleTime() : nullptr;
  };
  Await("the elder's plate", [&] { return bool(plate()); });
  const Ref<NPC> rowan = ActorMgr::Inst().GetNPCbyId(kRowan);
  ASSERT_EQ(plate()->TimeInfo(), 0u);
  activity.OnActivityNotifyNpcState(States(1, {Npc(rowan->GetActorId(), 6, 0, 300)}));
  EXPECT_EQ(plate()->TimeInfo(), 300u);
  EXPECT_TRUE(plate()->GetNode()->IsActiveSelf());
  EXPECT_TRUE(plate()->TimeSign->IsActiveSelf());
}

TEST_F(GuildActivities, AFullListReplacesTheStatesAndAChangeListAddsToThem) {
  activity.OnActivityNotifyNpcState(States(1, {Npc(1, 6), Npc(2, 7, 1)}));
  EXPECT_TRUE(activity.GetNpcState(1));
  EXPECT_EQ(activity.GetNpcInitTime(2), GameData::Inst().CurTime());
  activity.OnActivityNotifyNpcState(States(2, {Npc(3, 7, 2)}));
  EXPECT_TRUE(activity.GetNpcState(1) && activity.GetNpcState(3));
  // A state type that is neither changes nothing; an empty full list clears them all.
  activity.OnActivityNotifyNpcState(States(5, {}));
  EXPECT_TRUE(activity.GetNpcState(2));
  activity.OnActivityNotifyNpcState(States(1, {}));
  EXPECT_FALSE(activity.GetNpcState(1) || activity.GetNpcState(2) || activity.GetNpcState(3));
  EXPECT_EQ(activity.GetNpcInitTime(1), 0u);

  ActivityNotifyNpcDie dead;
  activity.OnActivityNotifyNpcState(States(2, {Npc(4, 6), Npc(5, 6)}));
  dead.npc_lst() = {4, 77};
  activity.OnActivityNotifyNpcDie(dead);
  EXPECT_FALSE(activity.GetNpcState(4));
  EXPECT_TRUE(activity.GetNpcState(5));
}

TEST_F(GuildActivities, EachTalkAnswerShowsItsTextOfTheNpc) {
  activity.OnActivityNotifyNpcState(
      States(1, {Npc(kNpc, 6), Npc(kNpc + 1, 7, 1), Npc(kNpc + 2, 7, 2), Npc(kNpc + 3, 42, 1), Npc(kNpc + 4, 7, 3)}));
  struct Case {
    int reply;
    uint64_t npc;
    int entry;  // -1 for none
  };
  for (const Case& test : {Case{2, kNpc, 1}, Case{5, kNpc, 1}, Case{7, kNpc, 1}, Case{3, kNpc, -1}, Case{4, kNpc, 3},
                           Case{4, kNpc + 1, 2}, Case{4, kNpc + 2, 3}, Case{4, 42, -1}, Case{9, kNpc, -1},
                           Case{1, 42, -1}, Case{4, kNpc + 3, -1}, Case{4, kNpc + 4, -1}}) {
    activity.OnActivityTalkRsp(Answer(test.reply, test.npc));
    EXPECT_EQ(Board(), test.entry < 0 ? "" : Dialogue(test.entry)) << test.reply << " " << test.npc;
  }
  EXPECT_EQ(NpcDlgMsg::inst.name, "");
  // An answer with no NPC spoken to shows nothing.
  const Row<NpcNpcConfig> spoken = activity.CurrentNpcConfig;
  activity.CurrentNpcConfig = nullptr;
  activity.OnActivityTalkRsp(Answer(2));
  EXPECT_EQ(Board(), "");
  activity.CurrentNpcConfig = spoken;
  // Reply 1 shows the first text, and marks the NPC as answered.
  activity.OnActivityTalkRsp(Answer(1, kNpc + 1));
  EXPECT_EQ(Board(), Dialogue(0));
  EXPECT_EQ(activity.GetNpcState(kNpc + 1)->state(), 999);
  // A refusal shows its code and nothing of the NPC.
  activity.OnActivityTalkRsp(Answer(2, kNpc, static_cast<int>(ERetCode::RET_ACTIVITY_NPC_IN_TALK)));
  EXPECT_EQ(Board(), "");
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_ACTIVITY_NPC_IN_TALK));
}

TEST_F(GuildActivities, TheChallengeIsFoughtTwoSecondsLaterForTheSameNpc) {
  activity.OnActivityNotifyNpcState(States(1, {Npc(kNpc, 6)}));
  activity.OnActivityTalkRsp(Answer(6));
  EXPECT_EQ(Board(), Dialogue(2));
  server.Settle();
  EXPECT_EQ(server.Unexpected<ActivityTalkReq>(), 0);
  GameTimer::Inst().Advance(2.1f);
  player.Settle();
  const ActivityTalkReq fight = server.Expect<ActivityTalkReq>();
  EXPECT_EQ(fight.npc_cid(), kNpc);
  EXPECT_EQ(fight.reply(), 2);
  EXPECT_EQ(fight.activity_id(), 530200006u);
}

// The goblin speaks to a team by who leads it, and counts only the mates of the player's guild who stand in the scene.
TEST_F(GuildActivities, TheGoblinsWordsCountOnlyTheTeamsMatesOfTheGuildInTheScene) {
  constexpr uint64_t kMate = 880001;
  constexpr uint32_t kGuild = 21;
  const Ptr<PlayerProperty> self = GameData::playerProperty();
  self->set_unionID(kGuild);
  UITeamMgr& team = UITeamMgr::Inst();
  struct Case {
    bool inTeam, leads;
    uint32_t mateGuild;
    bool mateHere;
    int count, entry;
  };
  for (const Case& test : {Case{false, false, kGuild, true, 0, 2}, Case{true, true, kGuild, true, 2, 0},
                           Case{true, false, kGuild, true, 2, 1}, Case{true, false, kGuild + 1, true, 1, 2},
                           Case{true, false, kGuild, false, 1, 2}}) {
    team.TeamInfoLib()->ClearAll();
    team.isHaveTeam = test.inTeam;
    if (test.inTeam) {
      for (const uint64_t id : {self->id, kMate}) {
        const auto member = New<InstanceCharInfoItem>();
        member->cid = id;
        team.TeamInfoLib()->AddItem(member);
      }
    }
    team.LeaderId = test.leads ? self->id : kMate;
    if (test.mateHere) {
      ActorMgr::Inst().CreatActor(kMate, enumSceneSpriteType::REMOTEPLAYER)->GetProperty()->set_unionID(test.mateGuild);
    }
    EXPECT_EQ(activity.TeamSameGuildCount(), test.count)
        << test.inTeam << test.leads << test.mateGuild << test.mateHere;
    EXPECT_EQ(activity.GetChatDialog(activity.CurrentNpcConfig), Dialogue(test.entry));
    ActorMgr::Inst().RemoveActor(kMate);
  }
  team.TeamInfoLib()->ClearAll();
  team.isHaveTeam = false;
  team.LeaderId = 0;
  self->set_unionID(0);
}

// The sandbox answers a spirit's question with its challenge, which is fought two seconds later.
TEST_F(GuildActivities, ASpiritsAnswerBringsItsChallengeAndTheFight) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildspirit", {"1"}), 0u);
  server.Settle();
  player.Settle();
  ASSERT_EQ(activity.StateDict.Keys().Count(), 1);
  const uint64_t spirit = activity.StateDict.Keys()[0];
  activity.OnActivityTalkReq(530200007, spirit, 0);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Board(), Dialogue(2));
  server.ForgetRequests();
  GameTimer::Inst().Advance(2.1f);
  player.Settle();
  const ActivityTalkReq fight = server.Expect<ActivityTalkReq>();
  EXPECT_EQ(fight.npc_cid(), spirit);
  EXPECT_EQ(fight.reply(), 2);
}

TEST_F(GuildActivities, TalkGoesOutOnlyForAnNpcWithAStateOfAKnownActivity) {
  activity.OnActivityNotifyNpcState(States(1, {Npc(kNpc, 7, 1), Npc(kNpc + 1, 42)}));
  activity.ActivityStartMoney(kNpc);
  const ActivityTalkReq money = server.Expect<ActivityTalkReq>();
  EXPECT_EQ(money.activity_id(), 530200007u);
  EXPECT_EQ(money.reply(), 1);
  activity.ActivityStartFight(kNpc + 1);
  activity.ActivityStartFight(77);
  server.Settle();
  EXPECT_EQ(server.Unexpected<ActivityTalkReq>(), 0);
}

TEST_F(GuildActivities, TheTrackersFollowTheirOwnTypeAndCountPastTheirTotal) {
  CGOperateLimitAddStageRsp added;
  added.set_type(8);
  for (const auto& [monster, count] : {std::pair{7200501, 3}, {7200502, 1}}) {
    TrackProtoInfo& goal = added.mutable_track().track_info().Emplace();
    goal.set_mons_id(monster);
    goal.set_mons_num(count);
  }
  // A count before any add of its type changes nothing.
  CGOperateLimitStageUpdateRsp early;
  early.set_type(9);
  early.mutable_track().track_info().Emplace().set_mons_id(7200501);
  activity.OnCGOperateLimitStageUpdateRsp(early);
  EXPECT_TRUE(activity.SpiritTrackData.IsEmpty());

  activity.OnCGOperateLimitAddStageRsp(added);
  ASSERT_EQ(activity.GoblinTrackData.Count(), 2);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::Goblin)), 0);
  CGOperateLimitStageUpdateRsp counted;
  counted.set_type(8);
  TrackProtoInfo& kill = counted.mutable_track().track_info().Emplace();
  kill.set_mons_id(7200501);
  kill.set_mons_num(2);
  activity.OnCGOperateLimitStageUpdateRsp(counted);
  activity.OnCGOperateLimitStageUpdateRsp(counted);
  EXPECT_EQ(activity.GoblinTrackData[0].Current, 4);
  EXPECT_EQ(activity.GoblinTrackData[1].Current, 0);
  // Another type leaves the goblin alone; a removal keeps the rows until the next add.
  counted.set_type(3);
  activity.OnCGOperateLimitStageUpdateRsp(counted);
  EXPECT_EQ(activity.GoblinTrackData[0].Current, 4);
  CGOperateLimitStageDelRsp removed;
  removed.set_type(8);
  server.Push(removed);
  player.Settle();
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::Goblin)), -1);
  EXPECT_EQ(activity.GoblinTrackData.Count(), 2);
  activity.OnCGOperateLimitAddStageRsp(added);
  EXPECT_EQ(activity.GoblinTrackData[0].Current, 0);
}

TEST_F(GuildActivities, TheHoldersBadgeShowsOnlyOnMembersOfTheHoldingGuildOfTheirCamp) {
  const Ref<Player> self = GameData::player();
  const auto property = self->GetProperty();
  property->set_campID(1);
  property->set_unionID(0);
  property->UnionIcon = 7;
  struct Case {
    uint32_t light, dark, camp, guild;
    bool badge;
  };
  for (const Case& test : {Case{0, 0, 1, 0, false}, Case{21, 0, 1, 21, true}, Case{21, 22, 2, 22, true},
                           Case{21, 22, 2, 21, false}, Case{21, 21, 3, 21, false}, Case{0, 22, 1, 0, false}}) {
    property->set_campID(test.camp);
    property->set_unionID(test.guild);
    ActivityLostCityInfoChange sides;
    sides.set_light_union_id(test.light);
    sides.set_dark_union_id(test.dark);
    activity.OnActivityLostCityInfoChange(sides);
    EXPECT_EQ(self->ShowGuildBadge, test.badge) << test.light << " " << test.dark << " " << test.camp;
    ASSERT_TRUE(self->GetTopInfo() && self->GetTopInfo()->view());
    EXPECT_EQ(self->GetTopInfo()->view()->guildBadge->IsActiveSelf(), test.badge);
    const auto badge = activity.ActivityGuildBadge(self->GetActorId());
    EXPECT_EQ(static_cast<bool>(badge), test.badge);
    if (badge) EXPECT_EQ(badge->Front, GuildData::Inst().GuildBadgeList[7].Front);
  }
  // The players in sight wear it by the same rule.
  constexpr uint64_t kOther = 880002;
  const Ptr<Property> other = ActorMgr::Inst().CreatActor(kOther, enumSceneSpriteType::REMOTEPLAYER)->GetProperty();
  other->set_campID(2);
  other->set_unionID(22);
  for (const auto& [dark, badge] : {std::pair{22u, true}, {23u, false}}) {
    ActivityLostCityInfoChange sides;
    sides.set_light_union_id(21);
    sides.set_dark_union_id(dark);
    activity.OnActivityLostCityInfoChange(sides);
    EXPECT_EQ(ActorMgr::Inst().FindActor(kOther, true)->ShowGuildBadge, badge) << dark;
  }
  ActorMgr::Inst().RemoveActor(kOther);
  // A badge number the list does not have shows none, even on a holder.
  property->set_campID(1);
  property->set_unionID(21);
  ActivityLostCityInfoChange holding;
  holding.set_light_union_id(21);
  activity.OnActivityLostCityInfoChange(holding);
  ASSERT_TRUE(self->ShowGuildBadge);
  property->UnionIcon = GuildData::kBadgeCount;
  EXPECT_FALSE(activity.ActivityGuildBadge(self->GetActorId()));
  EXPECT_FALSE(activity.ActivityGuildBadge(424242));
}

TEST_F(GuildActivities, TheFlagHangsOnTheCarrierAndMovesOnlyWithTheCarrier) {
  const uint64_t self = GameData::player()->GetActorId();
  ActivityLostCityConvoyNotify convoy;
  convoy.set_convoy_char_id(self);
  convoy.set_flag_camp(1);
  activity.OnActivityLostCityConvoyNotify(convoy);
  EXPECT_EQ(activity.CurrentFlagCid(), self);
  EXPECT_TRUE(activity.HasFlag());
  // It hangs at the carrier's wing.
  player.Settle();
  const Ref<Node> wing = GameData::player()->GetAnchorTransForm(11);
  ASSERT_TRUE(wing);
  EXPECT_EQ(wing->ChildCount(), 1);
  // The same carrier with the other camp keeps the flag it has.
  convoy.set_flag_camp(2);
  activity.OnActivityLostCityConvoyNotify(convoy);
  EXPECT_TRUE(activity.HasFlag());
  EXPECT_EQ(activity.CurrentFlagCamp, 2u);
  // Nobody carries it: it goes. A carrier out of sight gets it when he comes.
  convoy.set_convoy_char_id(0);
  activity.OnActivityLostCityConvoyNotify(convoy);
  EXPECT_FALSE(activity.HasFlag());
  player.Settle();
  EXPECT_EQ(wing->ChildCount(), 0);
  convoy.set_convoy_char_id(555555);
  activity.OnActivityLostCityConvoyNotify(convoy);
  EXPECT_FALSE(activity.HasFlag());
  EXPECT_EQ(activity.CurrentFlagCid(), 555555u);
  // A camp that is neither shows no flag.
  convoy.set_convoy_char_id(self);
  convoy.set_flag_camp(0);
  activity.OnActivityLostCityConvoyNotify(convoy);
  EXPECT_FALSE(activity.HasFlag());
  // A new carrier of the dark camp carries its flag.
  convoy.set_convoy_char_id(0);
  activity.OnActivityLostCityConvoyNotify(convoy);
  convoy.set_convoy_char_id(self);
  convoy.set_flag_camp(2);
  activity.OnActivityLostCityConvoyNotify(convoy);
  EXPECT_TRUE(activity.HasFlag());
  activity.SetCurrentFlagCid(0);
}

TEST_F(GuildActivities, OnlyAnAskedForAwardsAnswerIsShownAndOnlyASuccessIsKept) {
  activity.ActivityLostCityAwardsData = nullptr;
  server.Mute<ActivityLostCityGetAwards>();
  ActivityLostCityAwardsUpdate awards;
  awards.set_score(600);
  activity.OnActivityLostCityAwardsUpdate(awards);
  EXPECT_EQ(player.Alert(), "");
  ASSERT_TRUE(activity.ActivityLostCityAwardsData);
  EXPECT_EQ(activity.ActivityLostCityAwardsData->score(), 600u);

  activity.ActivityLostCityGetAwardsReq(171200006, 2);
  const ActivityLostCityGetAwards asked = server.Expect<ActivityLostCityGetAwards>();
  EXPECT_EQ(asked.activityId(), GuildActivity::LostCityActivityId);
  EXPECT_EQ(asked.exchangeId(), 171200006u);
  EXPECT_EQ(asked.operate(), 2u);
  awards.set_retcode(static_cast<int>(ERetCode::RET_ACTIVITY_LOST_CITY_LESS_SCORE));
  awards.set_score(1);
  activity.OnActivityLostCityAwardsUpdate(awards);
  EXPECT_EQ(activity.ActivityLostCityAwardsData->score(), 600u);
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_ACTIVITY_LOST_CITY_LESS_SCORE));
  EXPECT_FALSE(activity.ManualAward);

  // A success the player asked for shows the text of code 0.
  activity.ActivityLostCityGetAwardsReq(0, 1);
  server.Expect<ActivityLostCityGetAwards>();
  awards.set_retcode(0);
  awards.set_is_get(true);
  activity.OnActivityLostCityAwardsUpdate(awards);
  EXPECT_THAT(player.Texts(WinID::Msg), testing::Contains(Error(ERetCode::RET_SUCCESS)));
  EXPECT_TRUE(activity.ActivityLostCityAwardsData->is_get());
}

TEST_F(GuildActivities, AreasAreToldOnlyWhileTheLostCityIsOpen) {
  activity.LostCityActivityIsOpen = false;
  activity.ActivityLostCitySendZone(5);
  server.Settle();
  EXPECT_EQ(server.Unexpected<ActivityLostCitySend>(), 0);
  activity.LostCityActivityIsOpen = true;
  activity.ActivityLostCitySendZone(5);
  const ActivityLostCitySend told = server.Expect<ActivityLostCitySend>();
  EXPECT_EQ(told.areaId(), 5u);
  EXPECT_EQ(told.activityId(), GuildActivity::LostCityActivityId);
  activity.LostCityActivityIsOpen = false;
}

TEST_F(GuildActivities, TheLostCityTrackerTakesTheStageOfTheStatus) {
  ActivityLostCityTrackNotify track;
  track.mutable_track_info().set_status(LostCityTrackInfo::Status::Convoy);
  activity.OnActivityLostCityTrack(track);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::LostCity)), 2);
  MainTrackerMgr::Inst().RemoveTracker(static_cast<int>(TrackerType::LostCity));
  // A status of no stage puts up nothing.
  track.mutable_track_info().set_status(static_cast<LostCityTrackInfo::Status>(0));
  activity.OnActivityLostCityTrack(track);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::LostCity)), -1);
}

TEST_F(GuildActivities, TheBoxIsTheFirstWhoseRangeHoldsTheLow32BitsOfTheGuildScore) {
  struct Case {
    uint64_t score;
    int box;
  };
  for (const Case& test : {Case{0, 171100001}, Case{999, 171100001}, Case{1000, 171100002}, Case{20000, 171100010},
                           Case{(uint64_t{1} << 32) + 5, 171100001}, Case{(uint64_t{1} << 32) + 4000, 171100004},
                           Case{20001, 171100001}}) {
    activity.GuildScoreData = New<Union_UnionScoreRankRsp>();
    activity.GuildScoreData->set_self_union_score(test.score);
    EXPECT_EQ(activity.FindBoxConfig()->dungeonboxId, test.box) << test.score;
  }
  activity.GuildScoreData = nullptr;
  EXPECT_EQ(activity.FindBoxConfig()->dungeonboxId, 171100001);
}

TEST_F(GuildActivities, TheRanksAskForEachOtherAndTheFetchMarksTheCycle) {
  activity.UnionScoreRankReq();
  server.Expect<Union_UnionScoreRankReq>();
  // Stored whatever the code, and the members' ranks follow; they open the window.
  server.Reply(WithReturnCode<Union_UnionScoreRankRsp>(ERetCode::RET_UNION_NOT_PASS_CLOUD));
  server.Expect<Union_CharScoreRankReq>();
  EXPECT_TRUE(activity.GuildScoreData);
  server.Reply(Union_CharScoreRankRsp());
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::CloudTrain));

  static int refreshed;
  refreshed = 0;
  activity.CloudTrainReFresh = [] { ++refreshed; };
  GuildData::Inst().CloudFetch = 0;
  activity.OnUnionFetchScoreRewardRsp(
      WithReturnCode<Union_FetchScoreRewardRsp>(ERetCode::RET_UNION_ALREADY_PASS_CLOUD));
  EXPECT_EQ(GuildData::Inst().CloudFetch, 0);
  EXPECT_EQ(refreshed, 0);
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_UNION_ALREADY_PASS_CLOUD));
  activity.OnUnionFetchScoreRewardRsp(Union_FetchScoreRewardRsp());
  EXPECT_EQ(GuildData::Inst().CloudFetch, 1);
  EXPECT_EQ(refreshed, 1);
  EXPECT_THAT(player.Texts(WinID::Msg), testing::Contains(Utility::getMsgContentFromId(100499)));
  activity.CloudTrainReFresh = nullptr;
}

// The sandbox's side of the train: the ranks carry the guild's and the role's own scores, and the reward goes only to a
// role that scored in this opening, once.
TEST_F(GuildActivities, TheTrainsRanksCarryTheOwnScoresAndItsRewardNeedsOneAndComesOnce) {
  Role().JoinCamp(1);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"}), 0u);
  server.Settle();
  GuildData::Inst().CloudFetch = 0;
  const auto fetch = [&] {
    activity.UnionFetchScoreRewardReq();
    server.Settle();
    player.Settle();
  };
  fetch();
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_UNION_NOT_PASS_CLOUD));
  EXPECT_EQ(GuildData::Inst().CloudFetch, 0);

  SandboxGuildActivities::CloudRunScored(server, 40);
  activity.UnionScoreRankReq();
  server.Settle();
  player.Settle();
  ASSERT_TRUE(activity.GuildScoreData && activity.PersonScoreData);
  ASSERT_EQ(activity.GuildScoreData->union_rank().rank().Count(), 1);
  EXPECT_EQ(activity.GuildScoreData->union_rank().rank()[0].name(), "Riverwatch");
  EXPECT_EQ(activity.GuildScoreData->union_rank().rank()[0].score(), 40u);
  EXPECT_EQ(activity.GuildScoreData->union_rank().rank()[0].rank(), 1);
  EXPECT_EQ(activity.GuildScoreData->union_rank().rank()[0].lev(), 2);
  EXPECT_EQ(activity.GuildScoreData->union_rank().rank()[0].camp(), 1);
  EXPECT_EQ(activity.GuildScoreData->self_union_rank(), 1);
  EXPECT_EQ(activity.PersonScoreData->self_score(), 40);
  ASSERT_EQ(activity.PersonScoreData->all_rank().rank().Count(), 1);
  const UnionCharScoreRankProto& own = activity.PersonScoreData->all_rank().rank()[0];
  EXPECT_EQ(own.union_name(), "Riverwatch");
  EXPECT_EQ(own.name(), "Aldric");
  EXPECT_EQ(own.score(), 40);
  EXPECT_EQ(own.rank(), 1);
  EXPECT_EQ(own.union_id(), SandboxGuildRoster::OfPlayingRole(server)->id);
  EXPECT_EQ(own.camp(), 1);
  fetch();
  EXPECT_EQ(GuildData::Inst().CloudFetch, 1);
  fetch();
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_UNION_ALREADY_PASS_CLOUD));
  GuildData::Inst().CloudFetch = 0;

  // The GM verb gives the guild a score of this opening; without a number it is refused.
  EXPECT_EQ(GmVerbs::Run(server, *server.Peer(), "cloudscore", {"16000"}), 0u);
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "cloudscore", {"many"}), 0u);
  activity.UnionScoreRankReq();
  server.Settle();
  player.Settle();
  EXPECT_EQ(activity.GuildScoreData->self_union_score(), 16000u);
}

// A spirit's question is answered from the NPC window: it closes, the answer goes out for the spirit spoken to, and
// whichever answer it was, the verdict comes, then the fight, which counts on the spirit's tracker.
TEST_F(GuildActivities, ASpiritsQuestionIsAnsweredForTheSpiritSpokenTo) {
  constexpr int kSpirit = 240189934;
  SandboxWorld::Of(server).Transfer(GuildData::GuildMapId, Vec3(24, 0, 24));
  Await("the Guildhold", [] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); });
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildspirit", {"1"}), 0u);
  Await("the spirit", [] { return static_cast<bool>(ActorMgr::Inst().GetNPCbyId(kSpirit)); });
  NpcLogic::Inst().SelectedNpc(ActorMgr::Inst().GetNPCbyId(kSpirit), true);
  Await("the NPC window", [this] { return player.Shows(WinID::NPC); });
  player.Settle();
  const uint64_t spirit = NpcLogic::Inst().actorId();
  ASSERT_TRUE(activity.GetNpcState(spirit));
  EXPECT_EQ(activity.GetNpcState(spirit)->question_id(), 130100001u);
  Await("the question", [this] { return player.Sees("What does a guild keep that no coffer can hold?"); });
  // The answers come in a shuffled order, each behind its letter.
  const std::vector<std::string> texts = player.Texts(WinID::NPC);
  const auto gold = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("Its gold"); });
  ASSERT_NE(gold, texts.end());
  activity.CurrentNpcConfig = nullptr;
  server.ForgetRequests();
  player.Tap(*gold);
  const ActivityTalkReq answer = server.Expect<ActivityTalkReq>();
  EXPECT_EQ(answer.npc_cid(), spirit);
  EXPECT_EQ(answer.reply(), 1);
  EXPECT_EQ(answer.activity_id(), 530200007u);
  EXPECT_FALSE(player.Shows(WinID::NPC));
  server.Settle();
  player.Settle();
  EXPECT_EQ(Board(), ConfigMgr::GetNpcNpcCfg(kSpirit)->chatDialog[2]);
  ASSERT_EQ(activity.SpiritTrackData.Count(), 1);
  EXPECT_EQ(activity.SpiritTrackData[0].Current, 0);
  GameTimer::Inst().Advance(2.1f);
  player.Settle();
  EXPECT_EQ(server.Expect<ActivityTalkReq>().reply(), 2);
  server.Settle();
  player.Settle();
  EXPECT_EQ(activity.SpiritTrackData[0].Current, 1);
}

// A role that has fought no battle of the lost city has no score to pay for a title.
TEST_F(GuildActivities, ARoleThatFoughtNoBattleHasNoScoreForATitle) {
  activity.ActivityLostCityGetAwardsReq(171200006, 2);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_ACTIVITY_LOST_CITY_LESS_SCORE));
  // Nor a reward to collect.
  activity.ActivityLostCityGetAwardsReq(0, 1);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_ACTIVITY_LOST_CITY_REWAED_ERROR));
}

// The sandbox's battle: the role's guild holds its camp's side against the first guild of the other camp, the sides
// score by turns, the battle's score waits at the herald once it ends, and the next battle scores from nothing.
TEST_F(GuildActivities, TheSandboxsBattleTakesTheRolesCampAndItsScorePaysForTheAwardsOnce) {
  Role().JoinCamp(2);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildlead", {"Iron Oath"}), 0u);
  const auto board = [&] {
    activity.ActivityLostCityInfoReq();
    server.Settle();
    player.Settle();
    return activity.ActivityLostCityRankInfo;
  };
  Clock::Simulate(DateTime(2024, 5, 15, 19, 59, 58));
  RunSeconds(3);
  player.Settle();
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(static_cast<int>(TrackerType::LostCity)), 0);
  ASSERT_TRUE(activity.LostCityScore);
  EXPECT_EQ(activity.LostCityScore->our_score(), 0u);
  // The first turn: the role's side, the dark one, leads by 120 to 80.
  RunSeconds(5);
  auto sides = board();
  ASSERT_TRUE(sides);
  EXPECT_EQ(sides->dark_union_info().union_name(), "Iron Oath");
  EXPECT_EQ(sides->dark_union_info().score(), 120u);
  EXPECT_EQ(sides->light_union_info().union_name(), "Riverwatch");
  EXPECT_EQ(sides->light_union_info().score(), 80u);
  EXPECT_EQ(activity.LostCityInfo.dark_union_id(), SandboxGuildRoster::OfPlayingRole(server)->id);
  // Its members are ranked in order; the role's line carries the score of its last battle, none yet.
  ASSERT_EQ(sides->dark_char_info().Count(), 8);
  EXPECT_EQ(sides->dark_char_info()[0].char_name(), "Oskar Vane");
  EXPECT_EQ(sides->dark_char_info()[1].rank(), 2u);
  EXPECT_EQ(sides->dark_char_info()[1].total_score(), 200u);
  EXPECT_EQ(sides->dark_char_info()[1].kill_score(), 100u);
  EXPECT_EQ(sides->dark_char_info()[1].convoy_score(), 100u);
  EXPECT_EQ(sides->dark_char_info().Last().char_name(), "Aldric");
  EXPECT_EQ(sides->dark_char_info().Last().total_score(), 0u);
  EXPECT_EQ(sides->dark_union_info().leader_name(), "Aldric");
  EXPECT_EQ(sides->dark_union_info().union_mem(), 8u);
  EXPECT_EQ(sides->light_union_info().union_lv(), 2u);
  EXPECT_EQ(sides->light_union_info().icon_id(), 7u);

  // Half past, the battle ends: its 650 wait at the herald, once, and pay for the titles they reach, each once.
  Clock::Simulate(DateTime(2024, 5, 15, 20, 30, 1));
  RunSeconds(3);
  player.Settle();
  ASSERT_TRUE(activity.ActivityLostCityAwardsData);
  EXPECT_EQ(activity.ActivityLostCityAwardsData->score(), 650u);
  EXPECT_EQ(activity.ActivityLostCityAwardsData->total_score(), 650u);
  EXPECT_FALSE(activity.ActivityLostCityAwardsData->is_get());
  struct Case {
    uint32_t exchange, operate;
    ERetCode code;
  };
  for (const Case& test :
       {Case{0, 1, ERetCode::RET_SUCCESS}, Case{0, 1, ERetCode::RET_ACTIVITY_LOST_CITY_REWAED_ERROR},
        Case{171200006, 2, ERetCode::RET_SUCCESS}, Case{171200006, 2, ERetCode::RET_ACTIVITY_LOST_CITY_TITLE_ERROR},
        Case{171200007, 2, ERetCode::RET_ACTIVITY_LOST_CITY_LESS_SCORE},
        Case{171200004, 2, ERetCode::RET_ACTIVITY_LOST_CITY_TITLE_ERROR},
        Case{171200007, 2, ERetCode::RET_ACTIVITY_LOST_CITY_LESS_SCORE},
        Case{171200007, 3, ERetCode::RET_ACTIVITY_LOST_CITY_TITLE_ERROR}}) {
    activity.ActivityLostCityGetAwardsReq(test.exchange, test.operate);
    server.Settle();
    player.Settle();
    EXPECT_EQ(player.Alert(), Error(test.code)) << test.exchange << " " << test.operate;
  }
  EXPECT_TRUE(activity.ActivityLostCityAwardsData->is_get());

  // The next evening's battle starts both sides at nothing.
  Clock::Simulate(DateTime(2024, 5, 16, 19, 59, 58));
  RunSeconds(8);
  sides = board();
  EXPECT_EQ(sides->dark_union_info().score(), 120u);
  EXPECT_EQ(sides->light_union_info().score(), 80u);
  EXPECT_EQ(sides->dark_char_info().Last().total_score(), 650u);
}

// The sandbox's goblin shares its hoard, a spirit of gifts gives, a spirit's fight counts on the spirit's tracker, and
// an NPC the sandbox never sent is refused.
TEST_F(GuildActivities, TheSandboxsGoblinAndSpiritsAnswerEachReply) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildgoblin", {}), 0u);
  server.Settle();
  player.Settle();
  ASSERT_EQ(activity.StateDict.Keys().Count(), 1);
  const uint64_t goblin = activity.StateDict.Keys()[0];
  EXPECT_EQ(activity.GoblinTrackData.Count(), 1);
  EXPECT_EQ(activity.GetNpcState(goblin)->left_sec(), 600);
  activity.OnActivityTalkReq(530200006, goblin, 1);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Board(), Dialogue(0));
  EXPECT_EQ(activity.GetNpcState(goblin)->state(), 999);

  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "guildspirit", {"3"}), 0u);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildspirit", {"2"}), 0u);
  server.Settle();
  player.Settle();
  ASSERT_EQ(activity.StateDict.Keys().Count(), 2);
  const uint64_t spirit =
      activity.StateDict.Keys()[0] == goblin ? activity.StateDict.Keys()[1] : activity.StateDict.Keys()[0];
  EXPECT_EQ(activity.GetNpcState(spirit)->npc_type(), 2);
  EXPECT_EQ(activity.GetNpcState(spirit)->question_id(), 0u);
  ASSERT_EQ(activity.SpiritTrackData.Count(), 1);
  activity.CurrentNpcConfig = ConfigMgr::GetNpcNpcCfg(240189934);
  activity.OnActivityTalkReq(530200007, spirit, 0);
  server.Settle();
  player.Settle();
  EXPECT_EQ(Board(), Dialogue(3));
  activity.OnActivityTalkReq(530200007, spirit, 2);
  server.Settle();
  player.Settle();
  EXPECT_EQ(activity.SpiritTrackData[0].Current, 1);
  EXPECT_EQ(activity.GoblinTrackData[0].Current, 0);

  activity.OnActivityTalkReq(530200006, 4242, 1);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_ACTIVITY_NPC_NOT_EXIST));
}

// A new opening of the train starts every score at nothing and lets the role fetch again; while it runs, only a guild
// that has filled the top box may fetch.
TEST_F(GuildActivities, ANewOpeningOfTheTrainStartsAfreshAndWhileItRunsOnlyTheTopBoxFetches) {
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "cloudscore", {"5"}), 0u);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "guildlead", {"Riverwatch"}), 0u);
  Clock::Simulate(DateTime(2024, 5, 15, 12, 0, 0));
  RunSeconds(1);
  // Closed, the train takes nobody aboard.
  ActivityMgr::Inst().RequestEnterActivity(530200005, 0);
  server.Settle();
  EXPECT_FALSE(SandboxInstances::Of(server).run);
  const auto ask = [&](auto send) {
    send();
    server.Settle();
    player.Settle();
  };
  const auto fetch = [&] { ask([&] { activity.UnionFetchScoreRewardReq(); }); };
  const auto ranks = [&] { ask([&] { activity.UnionScoreRankReq(); }); };
  ranks();
  EXPECT_FALSE(activity.PersonScoreData->has_all_rank());
  SandboxGuildActivities::CloudRunScored(server, 40);
  GuildData::Inst().CloudFetch = 0;
  fetch();
  EXPECT_EQ(GuildData::Inst().CloudFetch, 1);

  Clock::Simulate(DateTime(2024, 5, 15, 20, 59, 58));
  RunSeconds(3);
  // Open, it takes aboard only those who ask for it.
  ActivityMgr::Inst().RequestEnterActivity(530200010, 0);
  server.Settle();
  EXPECT_FALSE(SandboxInstances::Of(server).run);
  ranks();
  EXPECT_FALSE(activity.GuildScoreData->has_union_rank());
  EXPECT_EQ(activity.PersonScoreData->self_score(), 0);
  GuildData::Inst().CloudFetch = 0;
  fetch();
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_UNION_NOT_PASS_CLOUD));
  SandboxGuildActivities::CloudRunScored(server, 40);
  ranks();
  EXPECT_EQ(activity.PersonScoreData->self_rank(), 1);
  fetch();
  EXPECT_EQ(player.Alert(), Error(ERetCode::RET_UNION_NOT_PASS_CLOUD));
  EXPECT_EQ(GuildData::Inst().CloudFetch, 0);
  // Once it has closed, the scores of the opening stay and pay.
  Clock::Simulate(DateTime(2024, 5, 15, 22, 0, 1));
  RunSeconds(3);
  fetch();
  EXPECT_EQ(GuildData::Inst().CloudFetch, 1);

  // The next opening, a guild at the top lets its member fetch at once.
  Clock::Simulate(DateTime(2024, 5, 16, 20, 59, 58));
  RunSeconds(3);
  GuildData::Inst().CloudFetch = 0;
  SandboxGuildActivities::CloudRunScored(server, 40);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "cloudscore", {"20000"}), 0u);
  fetch();
  EXPECT_EQ(GuildData::Inst().CloudFetch, 1);
  GuildData::Inst().CloudFetch = 0;
}

}  // namespace
}  // namespace kelm
