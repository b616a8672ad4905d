// The world's events as the client keeps and shows them: the hunt's tracked bosses, the killing stone and the hunt's
// window; the world boss's HP panel and ranking lines; the big boss's notice; the plague's buttons, ways in and
// result; the quizzes' series and their window; and the exploit shop's rows.
#include <gmock/gmock.h>
#include <map>
#include <set>

#include "config/ConfigMgr.h"
#include "config/tables/Drop.h"
#include "config/tables/Equip.h"
#include "config/tables/Mall.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/ExploitShopTipsMgr.h"
#include "features/activities/PlagueWinResult.h"
#include "features/activities/events/ActivityKillingUI.h"
#include "features/activities/events/PlagueResultWinUI.h"
#include "features/activities/events/WorldBossHp.h"
#include "features/activities/events/WorldBossRankItemUI.h"
#include "features/activities/quiz/DailyQuestionMgr.h"
#include "features/activities/quiz/windows/AnswerUIItem.h"
#include "features/activities/quiz/windows/QuestionUIMgr.h"
#include "features/activities/shop/ExploitShopItem.h"
#include "features/activities/windows/KillingWinParam.h"
#include "features/activities/windows/PlagueWinParam.h"
#include "features/bag/BagItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/MallDataLibrary.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/UIMallMgr.h"
#include "hud/maps/OneMapUI.h"
#include "hud/minimap/MapParam.h"
#include "hud/minimap/UIMapMgr.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "protocol/Team.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The hunt and the world boss are told apart by activity id. The world boss's id does three jobs
// in these tests: activity id, boss id and the key of its marker in UIMapMgr's BossLib. The hunt's
// id is the key of its entry in BossInfoList.
constexpr uint32_t kHunt = 530200001;
constexpr uint32_t kWorldBoss = 530200009;
constexpr int kStone = 180108497;
constexpr int kTown = 100001;
constexpr int kDragon = 530320002;

// A template because the reply and the notify are separate message types with the same setters.
// The one coordinate goes into both posX and posZ, so a test that checks pos.x has covered the
// value it passed.
template <class Track>
Track TrackOf(uint32_t activity, uint32_t boss, uint32_t map, float x) {
  Track track;
  track.set_activityId(activity);
  track.set_bossId(boss);
  track.set_mapId(map);
  track.set_read_pos(true);
  track.set_posX(x);
  track.set_posZ(x);
  return track;
}

// Nothing here keeps current below most: a maximum of 0 is passed on as it is, which one test uses
// to reach the division by zero.
ProtoBuf::ActivityChaosDragonDropHpBocrast Hp(uint64_t current, uint64_t most) {
  ProtoBuf::ActivityChaosDragonDropHpBocrast notice;
  notice.set_monsterId(kDragon);
  notice.set_curHp(current);
  notice.set_maxHp(most);
  return notice;
}

// Fixture for the hunt, the world boss and the plague. Its tests push messages as the server
// would, or write straight into ActivityMgr's fields, and then read the windows and panels that
// result.
class WorldEventsTest : public InWorld {
 protected:
  // Runs a sandbox verb and lets its effects arrive: the server settles first so that its messages
  // are out, then the player so that they are handled. The ASSERT leaves only this helper, so
  // after a refused verb the calling test still runs on.
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  // A part of a window or panel, shown or not.
  static Ref<Node> Part(const Ref<Node>& root, std::string_view name) {
    // ADD_FAILURE is used because a fatal ASSERT cannot stand in a function that returns a value.
    // It records the missing name and goes on, so the caller gets null back.
    const Ref<Node> part = Utility::FindNode(root, name);
    if (!part) ADD_FAILURE() << "no " << name;
    return part;
  }

  // Looks the panel up in the scene at each call, so nothing is held between steps. It needs a
  // WorldBossHp component to be in the scene already.
  Ref<Node> HpPart(std::string_view name) {
    return Part(Scene::FindComponents<WorldBossHp>().First()->GetNode(), name);
  }

  // Needs the plague window to be open, since it starts from that window's own node. Names are
  // searched inside it only.
  Ref<Node> PlaguePart(std::string_view name) {
    return Part(player.Window<IWin>(WinID::PlagueActivity)->GetNode(), name);
  }

  // Counts active slots whether or not they hold an item. Together with ShownIds this tells an
  // empty slot left visible from a hidden one.
  int Shown(const List<Ref<BaseItemUi>>& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot->IsActiveSelf(); }));
  }

  // A slot counts only if it is active and holds an item, so leftovers in hidden slots are passed
  // over. The ids keep the order of the slots, which is why the tests can compare them with
  // ElementsAre.
  List<int> ShownIds(const List<Ref<BaseItemUi>>& slots) {
    List<int> ids;
    for (const auto& slot : slots) {
      if (slot->IsActiveSelf() && slot->mItem) ids.Add(slot->mItem->id());
    }
    return ids;
  }

  // The drop id fills the window's kill list and the goods id its reward list. Called again after
  // a close, it reopens the same window object, so a reference from the first call still reads the
  // current slots.
  Ref<ActivityKillingUI> OpenHunt(int drop, int goods) {
    const auto param = New<KillingWinParam>();
    param->dropID = drop;
    param->goodsID = goods;
    player.Open(WinID::KillingActivity, param);
    return player.Window<ActivityKillingUI>(WinID::KillingActivity);
  }

  // The live singleton and not a copy: a test that sets bossHpZeroTime or worldBossInfo here
  // changes what the panels read next.
  ActivityMgr& activities = ActivityMgr::Inst();
};

// The first message gives boss 530320001 in the town at 5, the second boss 777 on map 100002 at 9.
// The entry must end with the first id but the second map and position: later news moves the boss
// without renaming it.
TEST_F(WorldEventsTest, ATrackedBossKeepsItsFirstIdAndOnlyTheWorldBossIsMarkedOnTheMap) {
  // Without this removal the check that the hunt leaves no marker would find the one from the
  // entry and fail.
  UIMapMgr::Inst().RemoveBoss(static_cast<int>(kWorldBoss));  // placed at the entry
  server.Push(TrackOf<ProtoBuf::ActivitySonOfKillingTrackRsp>(kHunt, 530320001, kTown, 5));
  server.Push(TrackOf<ProtoBuf::ActivitySonOfKillingTrackNotify>(kHunt, 777, 100002, 9));
  const auto boss = activities.BossInfoList().GetOr(static_cast<int>(kHunt));
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->bossId, 530320001);
  EXPECT_EQ(boss->mapId, 100002);
  EXPECT_EQ(boss->pos.x, 9);
  EXPECT_FALSE(UIMapMgr::Inst().BossLib().GetItemById(static_cast<int>(kWorldBoss)));

  // The same kind of reply under the world boss's activity does reach BossLib, and the marker
  // carries the map from the message.
  server.Push(TrackOf<ProtoBuf::ActivitySonOfKillingTrackRsp>(kWorldBoss, kWorldBoss, 100002, 40));
  const auto marker = UIMapMgr::Inst().BossLib().GetItemById(static_cast<int>(kWorldBoss));
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->mapid, 100002);
}

// Each side's skills open over the plague window and close again from their own panel.
TEST_F(WorldEventsTest, EachSidesSkillsOpenAndCloseOverThePlagueWindow) {
  // The default param is enough here, as the skill buttons are tapped without any queue state
  // being set.
  player.Open(WinID::PlagueActivity, New<PlagueWinParam>());
  for (const auto& [button, name] :
       {std::pair{"SurvivorSkills", "SurvivorSkillPanel"}, std::pair{"InfectedSkills", "InfectedSkillPanel"}}) {
    SCOPED_TRACE(name);
    player.Tap(button);
    const Ref<Node> panel = PlaguePart(name);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsActiveSelf());
    // Both panels have a part named Close, so it is searched for under the panel in hand and
    // tapped as a node. A tap by name alone could not say which of the two is meant.
    player.Tap(Utility::FindNode(panel, "Close"));
    EXPECT_FALSE(panel->IsActiveSelf());
  }
}

// The flag passed to HasKillingStone decides only whether it may speak; the result depends on the
// bag. The steps cover asking aloud without the stone, asking quietly with it, and asking aloud
// with it, and only the last may raise the alert.
TEST_F(WorldEventsTest, TheKillingStoneRefusesOnlyWhenCarriedAndSpeaksOnlyWhenAsked) {
  EXPECT_FALSE(activities.HasKillingStone(true));
  EXPECT_EQ(player.Alert(), "");
  Gm("additem", {std::to_string(kStone), "1"});
  EXPECT_TRUE(activities.HasKillingStone(false));
  // Gives an alert the time to appear, so that the empty text below means silence and not merely
  // that it is too early.
  player.Settle();
  EXPECT_EQ(player.Alert(), "");
  EXPECT_TRUE(activities.HasKillingStone(true));
  EXPECT_EQ(player.Alert(), "You carry the killing stone and cannot travel.");
}

// VerifyKillingActivity needs two things at once: the hunt must be open, and the tracked boss must
// be on the player's map. The test starts with only the second, adds the first, and at the end
// takes the second away.
TEST_F(WorldEventsTest, TheMinimapAsksForTheHuntsBossOnlyWhileTheHuntRunsOnThisMap) {
  // The boss is tracked in the town before the hunt opens, so the refusal on the next line can
  // come only from the closed activity.
  server.Push(TrackOf<ProtoBuf::ActivitySonOfKillingTrackRsp>(kHunt, 530320001, kTown, 5));
  EXPECT_FALSE(activities.VerifyKillingActivity()) << "the hunt is not open";
  Gm("activity", {std::to_string(kHunt), "1"});
  EXPECT_TRUE(activities.VerifyKillingActivity());

  // An answer about the player himself, or about another map, opens the plain map.
  ProtoBuf::ActivitySonOfKillingPosInfoRsp own;
  // The player's own id is what makes this an answer about himself; the map is the one he stands
  // on.
  own.set_charId(GameData::playerProperty()->id);
  own.set_mapId(kTown);
  server.Push(own);
  ASSERT_TRUE(player.Shows(WinID::MapUI));
  EXPECT_FALSE(UIMgr::Inst().GetWin<IWin>(WinID::MapUI) == nullptr);
  player.Close(WinID::MapUI);
  // The hunt is still open here and only the boss's map changes, from the town to 100002, so the
  // last check isolates the map condition.
  server.Push(TrackOf<ProtoBuf::ActivitySonOfKillingTrackNotify>(kHunt, 0, 100002, 5));
  EXPECT_FALSE(activities.VerifyKillingActivity()) << "the boss has left the town";
}

TEST_F(WorldEventsTest, TheHuntsWindowShowsFourDropsSkipsWhatIsNoItemAndHidesWhatALaterOpeningLacks) {
  // The sandbox's drop: its second entry is no item, and six of the others are; four show.
  const auto hunt = OpenHunt(530300001, 180108498);
  // Both lists are compared in slot order. The kill list stops at four although six of the drop's
  // entries are items, and the entry that is no item takes up none of the four places.
  EXPECT_THAT(ShownIds(hunt->KillList()), ElementsAre(180101003, 180101001, 180101002, 180108498));
  EXPECT_THAT(ShownIds(hunt->RewardList()), ElementsAre(180101001, 180101002, 180101003));
  player.Close(WinID::KillingActivity);

  // A boss with a drop of one item and no box row: the slots of the first opening do not linger.
  DropDropConfig drop;
  // This row is made so that the second opening needs fewer slots than the first: one drop instead
  // of four, and goods id 12345 has no box row, so no rewards at all.
  drop.id = 530300099;
  drop.item.Add({.id = "180101002"});
  ConfigMgr::Inst().DropDrop.Put(drop);
  OpenHunt(530300099, 12345);
  // The reference comes from the first opening, yet it must show the second one's contents: three
  // of the four kill slots are now hidden.
  EXPECT_THAT(ShownIds(hunt->KillList()), ElementsAre(180101002));
  EXPECT_EQ(Shown(hunt->RewardList()), 0);
  EXPECT_EQ(hunt->KillList().Count(), 4) << "the slots are kept for the next opening";
}

// 1234 of 5000 is 0.2468. The label cuts this to 24% and does not round up to 25%, while the bar
// keeps the full fraction.
TEST_F(WorldEventsTest, TheHpPanelShowsTheShareLeftOnTheBossMapAndNothingOnAnother) {
  // Five past seven in the evening lies within the boss's hour. Outside it the panel hides itself
  // after about a second, which would spoil the checks on its body.
  Clock::Simulate(DateTime(2024, 5, 15, 19, 5, 0));
  RunSeconds(1);
  const Ref<WorldBossHp> panel = Scene::FindComponents<WorldBossHp>().First();
  ASSERT_TRUE(panel);
  server.Push(Hp(1234, 5000));
  EXPECT_TRUE(player.Sees("24%"));
  EXPECT_TRUE(player.Sees("The Chaos Dragon"));
  EXPECT_FLOAT_EQ(HpPart("BossHpBar")->GetComponent<ProgressBar>()->Value(), 0.2468f);

  // A boss without any HP shows none left, and divides nothing.
  server.Push(Hp(10, 0));
  EXPECT_TRUE(player.Sees("0%"));
  // With a maximum of 0 the share must be exactly 0, although the current HP of 10 is not; a plain
  // division would give infinity.
  EXPECT_FLOAT_EQ(HpPart("BossHpBar")->GetComponent<ProgressBar>()->Value(), 0);

  // On another map the broadcast no longer counts: the panel shows only for the map of the last info, at 0 %.
  activities.BossSceneID = 100002;
  // The scene id now names another map and there is no last info either, so neither source speaks
  // for the player's map and the body must hide.
  activities.worldBossInfo = nullptr;
  panel->SetData(true);
  EXPECT_FALSE(HpPart("BossHpBody")->IsActiveSelf());
  ProtoBuf::ChaoDragonInfoProto info;
  info.set_monsterId(kDragon);
  // The info names the town, where the player stands, which alone is enough to show the body. It
  // sets no HP, so the label falls back to 0%.
  info.set_mapId(kTown);
  activities.worldBossInfo = New<ProtoBuf::ChaoDragonInfoProto>(info);
  panel->SetData(true);
  EXPECT_TRUE(HpPart("BossHpBody")->IsActiveSelf());
  EXPECT_TRUE(player.Sees("0%"));
}

TEST_F(WorldEventsTest, ADeadBossHidesItsPanelTenMinutesAfterTheLastInfo) {
  Clock::Simulate(DateTime(2024, 5, 15, 19, 5, 0));
  RunSeconds(1);
  server.Push(Hp(0, 5000));
  RunSeconds(1.5f);
  EXPECT_TRUE(HpPart("BossHpBody")->IsActiveSelf());
  // Moves the moment of death back rather than running ten minutes of frames. The time is in
  // seconds, so 601 is one past the limit of 600.
  activities.bossHpZeroTime = ServerClock::CurTime() - 601;
  RunSeconds(1.5f);
  EXPECT_FALSE(HpPart("BossHpBody")->IsActiveSelf());
}

// The whole alert is compared, so this holds both the boss's name put in its place and the square
// brackets around the closing words.
TEST_F(WorldEventsTest, TheBigBossNoticeNamesTheBossAndTurnsBracesToBrackets) {
  Gm("bigboss", {});
  EXPECT_EQ(player.Alert(), "Ironhide the Ravager is at the town's gates![Defend the town]");
}

// The lambda opens the window for a queue state and returns which of four buttons are active, in
// the order of the names listed. State 0 offers only finding, 1 the two ways in, and 2 only
// leaving.
TEST_F(WorldEventsTest, ThePlagueShowsItsButtonsByTheQueuesState) {
  const auto shown = [&](int state) {
    const auto param = New<PlagueWinParam>();
    param->plagueType = state;
    // An open window is closed first, so that each state is read from a fresh opening with its own
    // param and not from the one before.
    if (player.Shows(WinID::PlagueActivity)) player.Close(WinID::PlagueActivity);
    player.Open(WinID::PlagueActivity, param);
    std::vector<bool> visible;
    for (const char* name : {"PlagueFind", "PlagueAlone", "PlagueTeam", "PlagueLeave"}) {
      visible.push_back(PlaguePart(name)->IsActiveSelf());
    }
    return visible;
  };
  EXPECT_THAT(shown(0), ElementsAre(true, false, false, false));
  EXPECT_THAT(shown(1), ElementsAre(false, true, true, false));
  EXPECT_THAT(shown(2), ElementsAre(false, false, false, true));
}

TEST_F(WorldEventsTest, ThePlaguesWaysInAskForLevelsAndATeam) {
  // A param left at its defaults opens the window with the alone and team buttons on show, which
  // the taps below need.
  const auto param = New<PlagueWinParam>();
  player.Open(WinID::PlagueActivity, param);
  const auto me = GameData::playerProperty();
  // Tries the limit from both sides: 14 is refused with an alert and no request, 15 is let
  // through. The limit therefore includes level 15 itself.
  me->SetAttr(PlayerAttr::P_LEVEL, 14);
  player.Tap("PlagueAlone");
  EXPECT_EQ(player.Alert(), "The plague lets no one below level 15 in.");
  // The alert alone would not show that the client held back; this checks that no join request
  // reached the server.
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_JoinQueueReq>(), 0);
  me->SetAttr(PlayerAttr::P_LEVEL, 15);
  player.Tap("PlagueAlone");
  // Takes the request that the second tap sent, which proves that level 15 passes the same check
  // that 14 failed.
  server.Expect<ProtoBuf::Duplicate_JoinQueueReq>();
  // Alone, a player leads no team.
  player.Tap("PlagueTeam");
  EXPECT_EQ(player.Alert(), "Only the leader of a team can take it in.");
}

// The ways in weigh the team: alone means without one, and as a team every member must reach level 15.
TEST_F(WorldEventsTest, ThePlaguesWaysInWeighTheTeamsSizeAndEveryMembersLevel) {
  const uint64_t me = GameData::playerProperty()->id;
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 15);
  // Pushes a complete team of two led by the player, who is level 15, so that only the other
  // member's level differs between calls. The second call sends the same team id with a new level,
  // and the client must go by the later one.
  const auto team = [&](uint32_t otherLevel) {
    ProtoBuf::WCUpdateTeamInfoNotify notice;
    ProtoBuf::TeamInfo& info = notice.mutable_teamInfo();
    info.set_id(7);
    info.set_leaderId(me);
    const auto add = [&](uint64_t id, const std::string& name, uint32_t level) {
      ProtoBuf::TeamMemberInfo member;
      member.set_playerId(id);
      member.set_name(name);
      member.set_level(level);
      member.set_online(true);
      info.memberList().Add(member);
    };
    add(me, "Me", 15);
    add(500005, "Tomas", otherLevel);
    server.Push(notice);
    player.Settle();
  };
  player.Open(WinID::PlagueActivity, New<PlagueWinParam>());
  team(14);
  player.Tap("PlagueTeam");
  // The player meets the level himself, so this refusal can come only from the other member's 14.
  EXPECT_EQ(player.Alert(), "Everyone in the team must be level 15 or above.");
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
  team(15);
  player.Tap("PlagueAlone");
  EXPECT_EQ(player.Alert(), "You need a team of two or more for that.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_JoinQueueReq>(), 0);
  player.Tap("PlagueTeam");
  // With both at 15 the team way opens the invitation window instead of refusing.
  EXPECT_TRUE(player.Shows(WinID::InstanceInvite));
}

TEST_F(WorldEventsTest, TheHuntsInfoIsAskedForUnderTheHuntsOwnActivity) {
  activities.RequestKillingInfo();
  EXPECT_EQ(server.Expect<ProtoBuf::ActivitySonOfKillingInfoReq>().activityId(),
            static_cast<uint32_t>(enumActivityDaily::Killing));
  // Run is called directly because the Gm helper asserts success. It returns 0 when a verb is
  // accepted, so a word that is no number must give something else.
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "bosshp", {"many"}), 0u) << "no number, no damage";
}

// Side 2 is shown the lost half of the window. The countdown only informs: at its end the window
// stays, and it is the tap on the back button that sends the leave request and closes it.
TEST_F(WorldEventsTest, ThePlagueResultCountsDownItsSideAndATapLeaves) {
  const auto result = New<PlagueWinResult>();
  result->campID = 2;
  player.Open(WinID::PlagueResult, result);
  const Ref<Node> window = player.Window<IWin>(WinID::PlagueResult)->GetNode();
  EXPECT_TRUE(Part(window, "PlagueLost")->IsActiveSelf());
  EXPECT_FALSE(Part(window, "PlagueWon")->IsActiveSelf());
  EXPECT_TRUE(player.Sees("Leaving in 15 s")) << testing::PrintToString(player.Texts(WinID::PlagueResult));
  // The extra tenth carries the clock safely past the third tick: 15 less 3 is 12.
  RunSeconds(3.1f);
  EXPECT_TRUE(player.Sees("Leaving in 12 s"));
  // Brings the total to 17.1 seconds, beyond the 15 it counts from, so the text must stop at 0 and
  // not turn negative.
  RunSeconds(14);
  EXPECT_TRUE(player.Sees("Leaving in 0 s"));
  EXPECT_TRUE(player.Shows(WinID::PlagueResult));
  player.Tap("PlagueResultBack");
  server.Expect<ProtoBuf::Duplicate_LeaveReq>();
  EXPECT_FALSE(player.Shows(WinID::PlagueResult));
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// Builds the state of a daily series. The index counts from 0 while the window counts from 1, so
// index 0 reads as Question 1. A question id of 0 with the index at the maximum describes a
// finished series.
ProtoBuf::ActivityAnswerInfoRsp Series(uint32_t question, uint32_t index, uint32_t correct, uint32_t most,
                                       bool taken = false) {
  ProtoBuf::ActivityAnswerInfoRsp reply;
  reply.set_result(0);
  reply.set_activeType(ProtoBuf::enActiveAnswerType::enActiveAnswerType_Daily);
  reply.set_answerID(question);
  reply.set_answerIndex(index);
  reply.set_correctnum(correct);
  reply.set_maxAnswerNum(most);
  reply.set_isGetReward(taken ? 1 : 0);
  return reply;
}

// The result judges the answer just given: 0 is right, and the tests use 3508 for a wrong one. The
// id belongs to the question that follows, not to the one judged.
ProtoBuf::ActivityAnswerResultRsp Judged(uint32_t result, uint32_t next, uint32_t exp, uint32_t money) {
  ProtoBuf::ActivityAnswerResultRsp reply;
  reply.set_activeType(ProtoBuf::enActiveAnswerType::enActiveAnswerType_Daily);
  reply.set_result(result);
  reply.set_answerID(next);
  reply.set_exp(exp);
  reply.set_money(money);
  return reply;
}

constexpr int kQuizPrize = 180108499;  // what the daily quiz's prize constant names

// Fixture for the quiz tests, with the clock set inside the quiz's slot before the test body runs.
// Its Gm settles only the server; a test that reads the window afterwards pushes its own series
// first.
class Quiz : public InWorld {
 protected:
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
  }

  Quiz() {
    // The slot ends at 14:00, so at 13:35 and a second some 24 minutes 59 seconds remain; a later
    // test reads the countdown from this.
    Clock::Simulate(DateTime(2024, 5, 15, 13, 35, 0));
    RunSeconds(1);
  }

  // Returns the manager's live data by reference, so each call in a test reads the state as it is
  // at that moment.
  const ChoiceAnswerMgr& State() const { return DailyQuestionMgr::Inst().questionData; }
};

TEST_F(Quiz, AnInfoReplyDrawsTheWindowAfreshAndOnlyTheFirstClickIsSent) {
  // The info reply opens the window by itself; no test step opens it. Question 1 comes from index
  // 0, and 0/3 from the correct count and the maximum.
  server.Push(Series(530330001, 0, 0, 3));
  ASSERT_TRUE(player.Shows(WinID::DailyQuestion));
  EXPECT_THAT(player.Texts(WinID::DailyQuestion), IsSupersetOf({"0/3", "Answer all 3 questions right for the prize."}));
  EXPECT_THAT(player.Texts(WinID::DailyQuestion), Contains(HasSubstr("Question 1: Which")));
  // The prize slot shows the quiz's prize.
  bool prizeShown = false;
  for (const auto& slot : player.Window<IWin>(WinID::DailyQuestion)->GetNode()->GetComponentsInChildren<BaseItemUi>()) {
    prizeShown = prizeShown || (slot->mItem && slot->mItem->id() == kQuizPrize);
  }
  EXPECT_TRUE(prizeShown);
  const auto texts = player.Texts(WinID::DailyQuestion);
  // The answer is found by its ending because a letter stands in front of it, and the test should
  // not depend on which one. The iterator points into the local list of texts, which must outlive
  // the tap.
  const auto wolf = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with(". The wolf"); });
  ASSERT_NE(wolf, texts.end());
  player.Tap(*wolf);
  EXPECT_EQ(server.Expect<ProtoBuf::ActivityAnswerResultReq>().selectid(), 1u) << "the row's own place";
  const auto bear = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with(". The bear"); });
  // No judgement has come for the first answer, so this second tap must send nothing; otherwise
  // one question could be answered twice.
  player.Tap(*bear);
  EXPECT_EQ(server.Unexpected<ProtoBuf::ActivityAnswerResultReq>(), 0) << "an answer is pending";

  // The server's state replaces the series, and the window is drawn from it.
  server.Push(Series(530330002, 1, 1, 3));
  // Index 1 must now read as Question 2 and the single right answer as 1/3, both taken from the
  // new reply and not counted on from the old state.
  ASSERT_TRUE(player.Shows(WinID::DailyQuestion));
  EXPECT_THAT(player.Texts(WinID::DailyQuestion), Contains(HasSubstr("Question 2")));
  EXPECT_TRUE(player.Sees("1/3"));
}

// The judgement marks the chosen answer, and the next question's answers come without a mark.
TEST_F(Quiz, AnAnswersMarkGoesWithItsQuestion) {
  server.Push(Series(530330001, 0, 0, 3));
  ASSERT_TRUE(player.Shows(WinID::DailyQuestion));
  // Collects the active marks over all the answer cells, so one result tells both which mark shows
  // and that no second cell is marked.
  const auto marks = [&] {
    std::vector<std::string> shown;
    const Ref<Node> window = player.Window<IWin>(WinID::DailyQuestion)->GetNode();
    for (const auto& cell : window->GetComponentsInChildren<AnswerUIItem>()) {
      for (const char* mark : {"AnswerRight", "AnswerWrong"}) {
        if (cell->GetNode()->FindInTree(mark)->IsActiveSelf()) shown.emplace_back(mark);
      }
    }
    return shown;
  };
  EXPECT_THAT(marks(), IsEmpty());
  const auto texts = player.Texts(WinID::DailyQuestion);
  const auto bear = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with(". The bear"); });
  ASSERT_NE(bear, texts.end());
  player.Tap(*bear);
  server.Expect<ProtoBuf::ActivityAnswerResultReq>();
  // A wrong answer: the mark must appear at once, while the next question is still held back.
  server.Reply(Judged(3508, 530330002, 0, 0));
  EXPECT_THAT(marks(), ElementsAre("AnswerWrong"));
  // The next question comes after a second, and 1.2 leaves a margin. The mark must go with it, or
  // the new question would open with an answer already judged.
  RunSeconds(1.2f);
  EXPECT_THAT(player.Texts(WinID::DailyQuestion), Contains(HasSubstr("Question 2")));
  EXPECT_THAT(marks(), IsEmpty());
}

// The judgement works in two steps. Winnings and the correct count change as it arrives, while the
// index and question change a second later, so that the player can see the mark.
TEST_F(Quiz, AJudgementCountsItsWinningsAndTheNextQuestionComesASecondLaterEvenWithTheWindowClosed) {
  server.Push(Series(530330001, 0, 0, 3));
  server.Push(Judged(0, 530330002, 50, 20));
  EXPECT_EQ(State().allExp, 50);
  EXPECT_EQ(State().allMoney, 20);
  EXPECT_EQ(State().currentQuestionIndex, 0) << "the next question waits a second";
  EXPECT_EQ(State().correctNum, 1);
  RunSeconds(1.2f);
  EXPECT_TRUE(player.Sees("1/3"));
  EXPECT_EQ(State().currentQuestionIndex, 1);

  // A wrong answer wins nothing; the step comes also to a closed window.
  player.Close(WinID::DailyQuestion);
  // The window is closed before this judgement, so the step must be driven by the manager and not
  // by the window. The totals stay at 50 and 1, and the index still moves from 1 to 2.
  server.Push(Judged(3508, 530330003, 0, 0));
  RunSeconds(1.2f);
  EXPECT_EQ(State().allExp, 50);
  EXPECT_EQ(State().correctNum, 1);
  EXPECT_EQ(State().currentQuestionIndex, 2);
  // The question loaded is the one that the last judgement named as next.
  EXPECT_EQ(State().choiceData->id, 530330003);
}

TEST_F(Quiz, ASeriesAtItsEndShowsItsResultAndThePrizeIsClaimedOnlyWhenEarned) {
  // Index 3 of 3 with no question is a finished series, here with one answer missed, so the prize
  // is shown but out of reach.
  server.Push(Series(0, 3, 2, 3));
  EXPECT_TRUE(player.Sees("The series is over: 2/3 right."));
  EXPECT_FALSE(player.Find("Question")) << "the result takes the question's place";
  // The prize is one thing, and its slot shows no count.
  const Ref<BaseItemUi> prize = player.Find("PrizeSlot")->GetComponent<BaseItemUi>();
  // A single thing shows a blank in place of a count; the text is one space and not an empty
  // string.
  EXPECT_EQ(prize->numObj->GetText(), " ");
  EXPECT_FALSE(prize->iconObj->IsGrey());
  // The button can be tapped even when the prize is not earned, so the check is that no claim
  // leaves the client.
  player.Tap("ClaimPrize");
  EXPECT_EQ(server.Unexpected<ProtoBuf::ActivityAnswerGetLastRewardReq>(), 0);
  // Out of reach, the prize's slot tells what it is; once earned, its button claims it and the slot tells nothing.
  player.Tap("PrizeSlot");
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
  player.Close(WinID::ItemTips);

  // A pushed series changes only what the client holds. The verb sets the sandbox's own quiz
  // first, so that it can answer the claim made further down.
  Gm("quiz", {"2", "3", "3"});
  server.Push(Series(0, 3, 3, 3));
  EXPECT_TRUE(player.Sees("Every answer right!"));
  EXPECT_TRUE(player.Find("PrizeGlow"));
  player.Tap("PrizeSlot");
  // The same slot that opened the tips a moment ago must stay quiet now that the prize is earned.
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  player.Tap("ClaimPrize");
  server.Expect<ProtoBuf::ActivityAnswerGetLastRewardReq>();
  server.Settle();
  // The flag is read only after the server has settled, since taking the prize is complete with
  // its answer and not with the tap.
  EXPECT_TRUE(State().getedAddedReward);
  EXPECT_FALSE(player.Find("PrizeGlow"));
  EXPECT_TRUE(player.Find("PrizeTaken"));
  EXPECT_TRUE(prize->iconObj->IsGrey()) << "a prize taken is greyed";

  // A series of no questions is over at once, and has no prize.
  server.Push(Series(0, 0, 0, 0));
  // None of none counts as every answer right, so the text is the winner's, but the glow must also
  // ask whether there was anything to win.
  EXPECT_TRUE(player.Sees("Every answer right!"));
  EXPECT_FALSE(player.Find("PrizeGlow"));
}

// Nobody taps the claim button here. When the slot runs out, the client closes the window, claims
// the earned prize by itself and raises the alert.
TEST_F(Quiz, TheSlotsEndClosesTheWindowClaimsAnEarnedPrizeAndSaysTheQuizIsOver) {
  Gm("quiz", {"2", "3", "3"});
  server.Push(Series(0, 3, 3, 3));
  // The last digit is left open because the exact second depends on how many frames have run.
  EXPECT_THAT(player.Texts(WinID::DailyQuestion), Contains(HasSubstr("00:24:5")));
  // Two seconds before the slot ends at 14:00, so the run of three seconds crosses the end with
  // the window open.
  Clock::Simulate(DateTime(2024, 5, 15, 13, 59, 58));
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::DailyQuestion));
  server.Expect<ProtoBuf::ActivityAnswerGetLastRewardReq>();
  server.Settle();
  EXPECT_EQ(player.Alert(), "The quiz is not open now.");

  // Outside its slot the quiz asks nothing.
  DailyQuestionMgr::Inst().TryOpen();
  // TryOpen must refuse on the client's own clock: the alert comes, and no info request is sent.
  EXPECT_EQ(server.Unexpected<ProtoBuf::ActivityAnswerInfoReq>(), 0);
  EXPECT_EQ(player.Alert(), "The quiz is not open now.");
}

class ExploitShops : public InWorld {};

TEST_F(ExploitShops, AShopRowCountsOnceForEachInstanceItNamesAndIsFoundByTheIdsText) {
  // The group's text is split at the semicolons. 9101 and 9102 each give a row with this same shop
  // id, and x, being no number, gives none, hence the count of 2.
  ConfigMgr::Inst().MallMalltype.Put({.id = 530350099, .groupType = 6, .groupParam = "9101;x;9102"});
  ExploitShopTipsMgr& shops = ExploitShopTipsMgr::Inst();
  const auto& rows = shops.ExploitShopConfig();
  EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->id == 530350099; }), 2);
  EXPECT_EQ(shops.ShopOf(9102)->id, 530350099);
  // 910 is not one of the instances named, but it is found inside the text 9101. 9103 appears
  // nowhere in the row and gives nothing.
  EXPECT_EQ(shops.ShopOf(910)->id, 530350099) << "matched as text";
  EXPECT_FALSE(shops.ShopOf(9103));
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// Prepares the hunt's window for the sweep; the param returned is what it is opened with. The drop
// and goods ids are those of the hunt test above, so both lists have something to show.
SWEEP_WINDOW(KillingActivity) {
  const auto param = New<KillingWinParam>();
  param->rumor = "The Reaver was last seen near the old well in Kelmford.";
  param->dropID = 530300001;
  param->goodsID = 180108498;
  return param;
}

// The quiz's windows show the first question of a series.
void StartSeries(TestServer& server, ProtoBuf::enActiveAnswerType type) {
  // Series builds a daily reply, so the type is overwritten afterwards; it decides which of the
  // two quiz windows appears.
  ProtoBuf::ActivityAnswerInfoRsp reply = Series(530330001, 0, 0, 3);
  reply.set_activeType(type);
  server.Push(reply);
}

// The pushed reply brings the question, so there is no param to hand over and null is returned.
SWEEP_WINDOW(DailyQuestion) {
  StartSeries(server, ProtoBuf::enActiveAnswerType::enActiveAnswerType_Daily);
  return nullptr;
}

SWEEP_WINDOW(WorldQuestion) {
  StartSeries(server, ProtoBuf::enActiveAnswerType::enActiveAnswerType_World);
  return nullptr;
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// In the barrow, whose shop is the sandbox's exploit page.
class ExploitShopInside : public InWorld {
 protected:
  // The goods can be read only after this. It enters the instance, waits until the map is loaded
  // and the player is free, and then opens the shop from its button.
  void EnterAndOpen() {
    InstanceMgr::Inst().RequestEnterInstance(7200201, 0, 0);
    Await("the barrow", [] {
      const SceneMgr& scene = SceneMgr::Inst();
      // The instance asked for and the map it leads to have different ids, 7200201 and 7200101;
      // the wait is on the map. mapConfig is tested before its id is read because it can be null.
      return scene.mapConfig && scene.mapConfig->mapId == 7200101 && IsInWorld() && !IsBusy();
    });
    RunSeconds(1);
    player.Tap("ExploitShopOpen");
  }

  // Counts the Buy labels on the screen, one for each goods row shown. It reads the texts of
  // everything open, so another window with the same label would add to it.
  int GoodsShown() { return static_cast<int>(std::ranges::count(player.Texts(), std::string("Buy"))); }

  // Dispatches the mall's news straight to its listeners without a server message. The page id
  // travels as the event's payload, and by it the shop decides whether the news concerns its own
  // goods.
  static void Tell(UIMallMgr::MallRetnType type, int page) {
    const auto news = New<UIMallMgr::MallRetnObj>();
    news->m_Type = type;
    news->obj = page;
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event, news);
  }
};

TEST_F(ExploitShopInside, OnlyARefreshOfItsOwnPageRebindsTheGoodsAndNoneIsMarkedBeforeAPick) {
  EnterAndOpen();
  ASSERT_EQ(GoodsShown(), 2);
  for (const Ref<ExploitShopItem>& cell : Scene::FindComponents<ExploitShopItem>()) {
    EXPECT_FALSE(Utility::FindNode(cell->GetNode(), "GoodsMark")->IsActiveSelf());
  }

  // The server closes the first goods: another page's refresh changes nothing, the shop's own drops them.
  const auto page = UIMallMgr::Inst().AllMallPageLib()->GetItemByID(530350001);
  ASSERT_TRUE(page);
  // Changes the shared page data behind the window's back. The window shows it only when it binds
  // its goods again, so the count tells whether a refresh was acted on.
  page->mallLib->GetItemAtIndex(0)->isClose = 1;
  Tell(UIMallMgr::MallRetnType::refreshByMallType, 200210001);
  EXPECT_EQ(GoodsShown(), 2);
  Tell(UIMallMgr::MallRetnType::refreshByMallType, 530350001);
  EXPECT_EQ(GoodsShown(), 1);
}

// A piece of equipment on sale is marked red only when the player cannot wear it: another profession's weapon.
TEST_F(ExploitShopInside, EquipmentIsMarkedRedOnlyWhereThePlayerCannotWearIt) {
  EnterAndOpen();
  const uint32_t profession = GameData::playerProperty()->prof();
  // Profession 1 gives 190201001 and profession 2 gives 190202001. The other weapon is taken from
  // profession 2 if the player is of 1, and otherwise from 1, so the two always differ.
  const int own = 190200001 + static_cast<int>(profession) * 1000;  // the sandbox's first weapon of each profession
  const int others = profession == 1 ? 190202001 : 190201001;
  auto& offers = ConfigMgr::Inst().MallMall;
  for (const auto& [mallId, itemId] : {std::pair{530360001, own}, std::pair{530360002, others}}) {
    offers.Put(
        {.id = mallId, .itemID = itemId, .mallType = 530350001, .priority = mallId % 10, .moneyType = 12, .price = 20});
  }
  // The offers were put into the table directly, so the shop has to be told before it shows them.
  Tell(UIMallMgr::MallRetnType::refreshByMallType, 530350001);
  // Keyed by the goods' names, so that the order of the cells does not matter.
  std::map<std::string, Color> marks;
  for (const Ref<ExploitShopItem>& cell : Scene::FindComponents<ExploitShopItem>()) {
    const auto slot = Utility::FindNode(cell->GetNode(), "GoodsSlot")->GetComponent<BaseItemUi>();
    const auto name = Utility::FindNode(cell->GetNode(), "GoodsName")->GetComponent<sp2dUILabel>();
    marks[name->GetText()] = slot->iconObj->GetColor();
  }
  const std::string ownName = ConfigMgr::GetEquipEquipCfg(own)->name;
  const std::string othersName = ConfigMgr::GetEquipEquipCfg(others)->name;
  // Exactly the two offers must be on show. Checking this first also matters because reading a
  // missing name from the map would add an entry instead of failing.
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[ownName], kWhite);
  EXPECT_EQ(marks[othersName], kRed);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

class WorldBossRanking : public InWorld {};

// The window is closed and opened again after the kill, so that it asks for the ranking afresh.
// The server settles after each opening to let the answer arrive before the texts are read.
TEST_F(WorldBossRanking, TheKillersNameTakesThePlaceOfTheNobodyMark) {
  player.Open(WinID::WorldBoss);
  server.Settle();
  EXPECT_TRUE(player.Sees("Nobody has slain it yet."));
  player.Close(WinID::WorldBoss);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "bosskill", {"Ada Brook"}), 0u);
  server.Settle();
  player.Open(WinID::WorldBoss);
  server.Settle();
  EXPECT_FALSE(player.Sees("Nobody has slain it yet."));
  EXPECT_THAT(player.Texts(WinID::WorldBoss), Contains("Ada Brook").Times(2)) << "her line, and her name as killer";

  // A picked line is marked.
  player.Tap("PlayerName");
  // Counts the lines whose mark is active. The null test is needed because a line without a part
  // of that name is among those searched.
  const auto marked = [] {
    return std::ranges::count_if(Scene::FindComponents<WorldBossRankItemUI>(), [](const auto& line) {
      const Ref<Node> mark = Utility::FindNode(line->GetNode(), "LineMark");  // the own line's is another
      return mark && mark->IsActiveSelf();
    });
  };
  EXPECT_EQ(marked(), 1);
}

// The lines show their places, and another's line offers its three choices once at each pick.
TEST_F(WorldBossRanking, TheLinesShowTheirPlacesAndAnothersLineOffersItsChoicesOnceEachPick) {
  player.Open(WinID::WorldBoss);
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::WorldBoss), IsSupersetOf({"4", "5"}));
  // The player has dealt nothing: the own line stands beyond the numbered places, and it alone.
  EXPECT_EQ(std::ranges::count(player.Texts(WinID::WorldBoss), std::string("100+")), 1);
  // Used to pass over the player's own entry in the numbered lines as well, which the IsOwned test
  // does not cover.
  const std::string me = GameData::playerProperty()->name;
  Ref<WorldBossRankItemUI> other;
  Ref<Node> name;
  for (const auto& line : Scene::FindComponents<WorldBossRankItemUI>()) {
    const Ref<Node> part = Utility::FindNode(line->GetNode(), "PlayerName");
    if (line->IsOwned || !part || !part->IsActiveInHierarchy()) continue;
    const auto label = part->GetComponent<sp2dUILabel>();
    // Keeps the line together with its own name node, since the test later taps the one and
    // selects the other. The loop runs on, so the last fitting line is the one used.
    if (label && label->GetText() != me) std::tie(other, name) = std::pair{line, part};
  }
  ASSERT_TRUE(name);
  player.Tap(name);
  EXPECT_EQ(std::ranges::count(player.Texts(), std::string("Details")), 1);
  // Picked again after its menu closed, it offers the same three.
  player.Close(WinID::BtnTips);
  // Selects the same line again without a tap. If the choices were added to those of the first
  // pick, Details would be counted twice.
  other->SetSelected();
  EXPECT_EQ(std::ranges::count(player.Texts(), std::string("Details")), 1) << testing::PrintToString(player.Texts());
  // Details asks after that player.
  player.Tap("Details");
  EXPECT_TRUE(player.Shows(WinID::Query));
}

// A line is tinted by its player's camp: blue for the bright camp, red for the dark one.
TEST_F(WorldBossRanking, EachLineIsTintedByItsPlayersCamp) {
  player.Open(WinID::WorldBoss);
  server.Settle();
  // The expected colours are written as shares of 255, since a colour's channels run from 0 to 1.
  const Color bright{0, 139 / 255.0f, 1, 1};
  const Color dark{1, 15 / 255.0f, 15 / 255.0f, 1};
  // Gathers the camps met in the loop. Without the final check on it, the test would pass even if
  // there were no lines, or lines of one camp only.
  std::set<uint32_t> camps;
  for (const auto& line : Scene::FindComponents<WorldBossRankItemUI>()) {
    if (line->IsOwned || !line->GetNode()->IsActiveInHierarchy()) continue;
    const std::string name = Utility::FindNode(line->GetNode(), "PlayerName")->GetComponent<sp2dUILabel>()->GetText();
    // The camp is looked up by name in the sandbox's own records, so the tint is compared with the
    // source and not with what the client was told. Any camp but 1 and 2 is expected to stay
    // white.
    const uint32_t camp = SandboxPeople::Of(server).Get(name).camp;
    camps.insert(camp);
    EXPECT_EQ(Utility::FindNode(line->GetNode(), "LineBack")->GetComponent<Sprite>()->GetColor(), camp == 1   ? bright
                                                                                                  : camp == 2 ? dark
                                                                                                              : kWhite)
        << name;
  }
  EXPECT_THAT(camps, IsSupersetOf({1u, 2u}));
}

// The world quiz shows its question with lettered answers, and a tapped answer is sent as the world quiz's.
TEST_F(Quiz, TheWorldQuizShowsItsQuestionWithLetteredAnswers) {
  ProtoBuf::ActivityAnswerInfoRsp reply = Series(530330001, 0, 0, 3);
  // Only the type differs from a daily series, and it alone must lead to the other window; the
  // daily one has to stay closed.
  reply.set_activeType(ProtoBuf::enActiveAnswerType::enActiveAnswerType_World);
  server.Push(reply);
  ASSERT_TRUE(player.Shows(WinID::WorldQuestion));
  const auto texts = player.Texts(WinID::WorldQuestion);
  EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.ends_with(". The wolf"); }), 1);
  EXPECT_FALSE(player.Shows(WinID::DailyQuestion));
  for (const auto& cell : Scene::FindComponents<WorldAnswerUIItem>()) {
    EXPECT_FALSE(Utility::FindNode(cell->GetNode(), "AnswerRight")->IsActiveSelf()) << "not judged yet";
  }
  const auto wolf = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with(". The wolf"); });
  ASSERT_NE(wolf, texts.end());
  player.Tap(*wolf);
  const auto answer = server.Expect<ProtoBuf::ActivityAnswerResultReq>();
  // The answer must carry the world quiz's type back, since both quizzes send the same request.
  EXPECT_EQ(answer.activeType(), ProtoBuf::enActiveAnswerType::enActiveAnswerType_World);
  EXPECT_EQ(answer.selectid(), 1u);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// Unlike the other HP tests, this one leaves the clock alone. The broadcast shows the panel at
// first whatever the hour, and the panel's own check over time then takes it away.
TEST_F(WorldEventsTest, OutsideTheBossesHourTheHpPanelHidesItself) {
  server.Push(Hp(1234, 5000));  // at noon
  EXPECT_TRUE(HpPart("BossHpBody")->IsActiveSelf()) << "shown as the broadcast comes";
  RunSeconds(1.5f);
  EXPECT_FALSE(HpPart("BossHpBody")->IsActiveSelf());
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

TEST_F(WorldEventsTest, ThePlaguesButtonsFollowOnlyTheQueuesNews) {
  player.Open(WinID::PlagueActivity, New<PlagueWinParam>());
  ProtoBuf::NotifyActivityState state;
  // Read as a queue state, this 2 would swap the ways in for the leave button, so PlagueAlone
  // staying active shows that the window ignored the news.
  state.set_activityId(2);
  state.set_state(1);
  server.Push(state);  // another kind of news, whose payload is a number too
  EXPECT_TRUE(PlaguePart("PlagueAlone")->IsActiveSelf());
  // Calls the handler directly with an empty message: joining the queue is itself the news, and it
  // switches the buttons to leaving.
  activities.JoinQueueNotify(ProtoBuf::Duplicate_NotifyJoinQueueRsp());
  player.Settle();
  EXPECT_TRUE(PlaguePart("PlagueLeave")->IsActiveSelf());
  EXPECT_FALSE(PlaguePart("PlagueAlone")->IsActiveSelf());
}

TEST_F(WorldEventsTest, TheBossesPlaceAboutThePlayerHimselfOpensThePlainMap) {
  ProtoBuf::ActivitySonOfKillingPosInfoRsp own;
  own.set_charId(GameData::playerProperty()->id);
  own.set_mapId(kTown);
  server.Push(own);
  ASSERT_TRUE(player.Shows(WinID::MapUI));
  const auto view = Scene::FindComponents<OneMapUI>().First();
  ASSERT_TRUE(view);
  // FindIndex gives a negative number when nothing fits, so this holds that no point on the map
  // carries that icon.
  EXPECT_LT(view->ShownPoints().FindIndex([](const ResItemInfo& point) { return point.Icon == "ditu_biaos16"; }), 0);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

TEST_F(WorldEventsTest, TheHuntsTemplateSlotsStayOutOfTheirTables) {
  OpenHunt(530300001, 180108498);
  const Ref<Node> window = player.Window<IWin>(WinID::KillingActivity)->GetNode();
  const Ref<Node> drops = Part(window, "Drops");
  int shown = 0;
  // Counts the active children of the table's node itself and not the window's KillList, so a
  // template slot left visible would make five although it is in no list.
  for (int i = 0; i < drops->ChildCount(); ++i) shown += drops->Child(i)->IsActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 4);
}

}  // namespace
}  // namespace kelm
