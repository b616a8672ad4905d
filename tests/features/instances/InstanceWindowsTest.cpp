#include <functional>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Audio.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Item.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceResultData.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "features/instances/scene/InstanceSceneHurtUI.h"
#include "features/instances/windows/InstanceDropUI.h"
#include "features/instances/windows/InstanceReliveUI.h"
#include "features/instances/windows/InstanceResultHurtUI.h"
#include "features/instances/windows/InstanceResultUI.h"
#include "hud/GainExpTipsInst.h"
#include "hud/GainItemTipsInst.h"
#include "hud/gaintips/GainExpTipsUI.h"
#include "hud/gaintips/GainItemTipsUI.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxInstances.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kBarrow = 7200201;       // two relives, a revive time of 5 s, a result that stays 15 s
constexpr int kSpireFloor1 = 7200211;  // the tower's floors stay 8 s each
constexpr int kSpireFloor2 = 7200212;
constexpr int kSpireTop = 7200214;
constexpr int kLadderGate = 7400211;  // the ladder's first stage, whose result stays 15 s
constexpr int kLadderPit = 7400212;
constexpr int kLadderTop = 7400213;  // the Twin Wardens

// A result counts whole seconds of the server's clock from the second it came in: the tests that read its count-down
// let it come in just after a second begins, however long the start took.
void StartOnAFreshSecond() { RunSeconds(static_cast<float>(1000 - ServerClock::CurMilliTime() % 1000) / 1000 + 0.01f); }

void Result(int result, int instanceId = kBarrow) {
  Duplicate_ResultRsp reply;
  reply.set_result(result);
  reply.set_duplicate_id(instanceId);
  InstanceMgr::Inst().InstanceResultRetn(reply);
}

// Leave asks first; while the question stays open, after `meanwhile` and `open` seconds more, nothing carries the
// player on to the next run, and Exit then leaves.
void LeaveWaitsForTheAnswer(TestServer& server, TestPlayer& player, float open, const char* carriedOn,
                            const std::function<void()>& meanwhile = {}) {
  player.Tap("Leave");
  EXPECT_EQ(player.Alert(), "Leave this instance?");
  if (meanwhile) meanwhile();
  RunSeconds(open);
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0) << carriedOn;
  server.Mute<Duplicate_LeaveReq>();
  player.Tap("Exit");
  server.Expect<Duplicate_LeaveReq>();
}

void Entered(int relivesBefore = 0, int instanceId = kBarrow) {
  Duplicate_EnterRsp enter;
  enter.set_retcode(0);
  enter.set_duplicate_id(instanceId);
  enter.set_relive_num(relivesBefore);
  InstanceMgr::Inst().InstanceEnterRetn(enter);
}

// A run of three: Tomas dealt the most, Ada less, and Lina struck no blow.
void ThreeMembersTwoOfWhomStruck() {
  Duplicate_NotifyCharRsp members;
  for (const auto& [id, name] :
       {std::pair<uint64_t, std::string>{7, "Ada Brook"}, {8, "Tomas Reed"}, {9, "Lina Holt"}}) {
    DupCharProto& member = members.mutable_char_info().all_char().Emplace();
    member.set_cid(id);
    member.set_name(name);
  }
  InstanceMgr::Inst().InstanceCharNotify(members);
  Duplicate_FightDataRsp fight;
  for (const auto& [id, dealt, taken] : {std::tuple<uint64_t, uint64_t, uint64_t>{7, 300, 50}, {8, 900, 20}}) {
    DupFightDataProto& row = fight.fight_data().Emplace();
    row.set_cid(id);
    row.set_atk(dealt);
    row.set_be_atk(taken);
  }
  InstanceMgr::Inst().InstanceFightData(fight);
}

void Died(int relivesBefore) {
  Entered(relivesBefore);
  const auto param = New<InstanceReliveParam>();
  param->instanceid = kBarrow;
  // As the death notice counts it.
  ++InstanceMgr::Inst().reliveNum;
  UIMgr::Inst().Open(WinID::InstanceRelive, param);
}

class InstanceWindows : public InWorld {
 protected:
  // Walks into the ladder's first stage; any entry after it is held back, so that a test sees each one asked.
  void EnterTheLadder() {
    InstanceMgr::Inst().RequestEnterInstance(kLadderGate, 0, 0);
    server.Expect<Duplicate_EnterReq>();
    server.Settle();
    ASSERT_TRUE(RunUntil([] { return IsInWorld() && InstanceMgr::Inst().IsLadderInstance(); }, 10));
    server.Mute<Duplicate_EnterReq>();
  }

  // The sandbox clears the gate just after a second of its clock begins, and the result offers the next stage.
  void WinTheGateOnAFreshSecond() {
    StartOnAFreshSecond();
    SandboxInstances::Of(server).Finish(server, true);
    server.Settle();
    ASSERT_TRUE(RunUntil([&] { return player.Sees("Next stage"); }, 1));
  }
};

// The relives left are the barrow's two less one for each death before this one: the first death of a run leaves
// both, and the paid button goes grey when the server would refuse it, the window saying why.
TEST_F(InstanceWindows, TheReliveWindowCountsTheInstancesDeaths) {
  struct Case {
    int before;
    std::string left;
    bool grey;
  };
  for (const Case& c : {Case{0, "2", false}, Case{1, "1", false}, Case{2, "0", true}, Case{5, "0", true}}) {
    Died(c.before);
    const auto window = player.Window<InstanceReliveUI>(WinID::InstanceRelive);
    EXPECT_EQ(window->reliveLeftTimesObj->GetText(), c.left) << c.before;
    EXPECT_EQ(window->reliveBtn->GetNode()->GetComponent<Sprite>()->IsGrey(), c.grey) << c.before;
    // With none left, the window says why instead of a price that cannot be paid.
    EXPECT_EQ(player.Sees("No relives are left in this instance."), c.grey) << c.before;
    EXPECT_EQ(player.Sees("Gold for a relive here"), !c.grey) << c.before;
    player.Close(WinID::InstanceRelive);
  }
  Died(2);
  player.Tap("Relive here");
  EXPECT_EQ(player.Alert(), "No relives are left in this instance.");
  EXPECT_EQ(server.Unexpected<Duplicate_ReliveReq>(), 0);
  player.Close(WinID::InstanceRelive);

  // Gold exactly the price is enough; a copper less is not.
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_GOLD, 19);
  Died(0);
  EXPECT_THAT(player.Texts(WinID::InstanceRelive), testing::Contains("20")) << "the price";
  player.Tap("Relive here");
  EXPECT_EQ(player.Alert(), "You do not have enough gold.");
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_GOLD, 20);
  server.Mute<Duplicate_ReliveReq>();
  player.Tap("Relive here");
  EXPECT_EQ(server.Expect<Duplicate_ReliveReq>().reliveType(), Duplicate_ReliveReq::Type::enRelive_inplace);
  RunSeconds(6);
  EXPECT_EQ(server.Unexpected<Duplicate_ReliveReq>(), 0) << "a bought relive stops the count-down to the free one";
}

TEST_F(InstanceWindows, TheReliveCountDownSendsTheFreeReliveAtZero) {
  server.Mute<Duplicate_ReliveReq>();  // the answers are the test's
  Died(0);
  player.Settle();
  EXPECT_TRUE(player.Sees("Back to the start in 5 s"));
  RunSeconds(4.1f);
  EXPECT_TRUE(player.Sees("Back to the start in 1 s"));
  EXPECT_EQ(server.Unexpected<Duplicate_ReliveReq>(), 0);
  RunSeconds(1.1f);
  EXPECT_EQ(server.Expect<Duplicate_ReliveReq>().reliveType(), Duplicate_ReliveReq::Type::enRelive_free);
  EXPECT_FALSE(player.Shows(WinID::InstanceRelive));

  // A refused free relive leaves the window open, its count-down stopped.
  Died(0);
  player.Tap("Back to the start");
  server.Expect<Duplicate_ReliveReq>();
  server.Push(WithReturnCode<Duplicate_ReliveRsp>(ERetCode::RET_DUPLICATE_RELIVE_NO_DEAD));
  RunSeconds(6);
  EXPECT_TRUE(player.Shows(WinID::InstanceRelive));
  EXPECT_EQ(server.Unexpected<Duplicate_ReliveReq>(), 0);
  server.Push(WithReturnCode<Duplicate_ReliveRsp>(ERetCode::RET_SUCCESS));
  EXPECT_FALSE(player.Shows(WinID::InstanceRelive)) << "an accepted relive closes it";
  Died(0);
  InstanceMgr::Inst().InstanceLeaveRetn({});
  EXPECT_FALSE(player.Shows(WinID::InstanceRelive)) << "and so does leaving the instance";
}

// A window that waits for the player's choice, how to get up after a fall or how to go on after a run, keeps the
// back key for itself: it neither chooses for her nor puts the question whether to quit over the fight.
TEST_F(InstanceWindows, EscapeOverARelivesOrAResultChoosesNothingAndAsksNothing) {
  const struct {
    const char* what;
    WinID window;
    std::function<void()> open;
  } cases[] = {
      {"a fall", WinID::InstanceRelive, [] { Died(0); }},
      {"a won floor", WinID::InstanceResult, [] { Entered(0, kSpireFloor1), Result(0, kSpireFloor1); }},
      {"a lost run", WinID::InstanceResult, [] { Entered(), Result(1); }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    each.open();
    ASSERT_TRUE(RunUntil([&] { return player.Shows(each.window); }));
    server.ForgetRequests();
    player.Press(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_TRUE(player.Shows(each.window));
    EXPECT_FALSE(player.CanTap("Stay")) << "the question whether to quit";
    EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>() + server.Unexpected<Duplicate_LeaveReq>() +
                  server.Unexpected<Duplicate_ReliveReq>(),
              0)
        << "a choice made for her";
    UIMgr::Inst().Close(each.window);
  }
}

TEST_F(InstanceWindows, TheWinCountDownTurnsColourAndTheLastSecondsOpenTheSpoils) {
  Entered();
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  const auto window = player.Window<InstanceResultUI>(WinID::InstanceResult);
  EXPECT_THAT(window->winObj->descObj->GetText(), testing::HasSubstr("Leaving (15s)")) << "what comes at 0";
  const auto shows = [&](std::string_view text) {
    return window->winObj->descObj->GetText().find(text) != std::string::npos;
  };
  ASSERT_TRUE(RunUntil([&] { return shows("(6s)"); }, 12));
  EXPECT_FALSE(shows("FF0000")) << "above the row's five seconds";
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::InstanceDrop));
  ASSERT_TRUE(RunUntil([&] { return shows("(5s)"); }, 2));
  EXPECT_TRUE(shows("FF0000"));
  server.Expect<Duplicate_DropReq>();
  player.Close(WinID::InstanceDrop);
  RunSeconds(5);
  server.Expect<Duplicate_LeaveReq>();
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 0) << "once";
}

// The leave reply takes the result off the screen, whatever its count-down still had to run.
TEST_F(InstanceWindows, LeavingTheInstanceTakesItsResultAway) {
  Entered();
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  InstanceMgr::Inst().InstanceLeaveRetn(Duplicate_LeaveRsp());
  player.Settle();
  EXPECT_FALSE(player.Sees("Victory"));
}

// The loss says so and counts its ten seconds down, a second at a time.
TEST_F(InstanceWindows, TheFailPanelCountsItsSecondsDown) {
  server.Mute<Duplicate_LeaveReq>();
  Entered();
  Result(1);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Defeat"); }));
  EXPECT_FALSE(player.Sees("Victory"));
  RunFrames(2);
  EXPECT_TRUE(player.Sees("Leaving in 10 s"));
  RunSeconds(1.1f);
  EXPECT_TRUE(player.Sees("Leaving in 9 s"));
  RunSeconds(7);
  EXPECT_TRUE(player.Sees("Leaving in 2 s"));
}

// Both count from the second the result arrived: the spoils of the Barrow's fifteen seconds at ten, the leave at
// fifteen; the leave after a loss at ten.
TEST_F(InstanceWindows, TheCountDownsEndOnTheirSecond) {
  struct Case {
    int result;
    float spoils;  // 0 for none
    float leave;
  };
  server.Mute<Duplicate_LeaveReq>();  // the run stays, for the next case
  for (const Case& c : {Case{0, 10, 15}, Case{1, 0, 10}}) {
    Entered();
    StartOnAFreshSecond();
    Result(c.result);
    float elapsed = 0;
    const auto until = [&](float second, const std::function<bool()>& done) {
      RunSeconds(second - elapsed - 0.2f);
      EXPECT_FALSE(done()) << c.result << ": before " << second << " s";
      EXPECT_TRUE(RunUntil(done, 0.4f)) << c.result << ": at " << second << " s";
      elapsed = second + 0.2f;
    };
    if (c.spoils > 0) until(c.spoils, [] { return UIMgr::Inst().GetWinShow(WinID::InstanceDrop); });
    until(c.leave, [&] { return server.Unexpected<Duplicate_LeaveReq>() > 0; });
    server.Expect<Duplicate_LeaveReq>();
    UIMgr::Inst().Close(WinID::InstanceDrop);
    UIMgr::Inst().Close(WinID::InstanceResult);
  }
}

// Held by the window stack and shown again, the win panel counts on from where the result's time stands.
TEST_F(InstanceWindows, TheWinCountDownGoesOnWhenTheWindowIsShownAgain) {
  server.Mute<Duplicate_LeaveReq>();
  server.Mute<Duplicate_DropReq>();
  Entered();
  StartOnAFreshSecond();
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  RunSeconds(3);
  UIMgr::Inst().HoldState(WinID::InstanceResult);
  ASSERT_FALSE(player.Shows(WinID::InstanceResult));
  RunSeconds(2);
  UIMgr::Inst().RestoreState(WinID::InstanceResult);
  const auto window = player.Window<InstanceResultUI>(WinID::InstanceResult);
  EXPECT_TRUE(player.Shows(WinID::InstanceResult)) << "shown again";
  RunSeconds(1.5f);
  EXPECT_THAT(window->winObj->descObj->GetText(), testing::HasSubstr("(9s)"));
  RunSeconds(1);
  EXPECT_THAT(window->winObj->descObj->GetText(), testing::HasSubstr("(8s)")) << "still counting";
  RunSeconds(7.5f);
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 1) << "left at the end of the fifteen seconds";
}

// Shown again in its last second, the win panel still leaves once its time is up.
TEST_F(InstanceWindows, TheWinPanelShownAgainInItsLastSecondStillLeaves) {
  server.Mute<Duplicate_LeaveReq>();
  server.Mute<Duplicate_DropReq>();
  Entered();
  StartOnAFreshSecond();
  const uint64_t came = ServerClock::CurMilliTime();
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  UIMgr::Inst().HoldState(WinID::InstanceResult);
  RunSeconds(static_cast<float>(14300 - (ServerClock::CurMilliTime() - came)) / 1000);
  UIMgr::Inst().RestoreState(WinID::InstanceResult);
  EXPECT_THAT(player.Window<InstanceResultUI>(WinID::InstanceResult)->winObj->descObj->GetText(),
              testing::HasSubstr("(1s)"));
  RunSeconds(1.5f);
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 1) << "left when the time was up";
}

// Shown again in its last second, the win panel still ends its count-down and leaves.
TEST_F(InstanceWindows, TheWinCountDownShownAgainInItsLastSecondStillLeaves) {
  server.Mute<Duplicate_LeaveReq>();
  server.Mute<Duplicate_DropReq>();
  Entered();
  StartOnAFreshSecond();
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  const auto window = player.Window<InstanceResultUI>(WinID::InstanceResult);
  UIMgr::Inst().HoldState(WinID::InstanceResult);
  ASSERT_TRUE(RunUntil([&] { return window->winObj->mData->leftTime() == 1; }, 16.0f));
  UIMgr::Inst().RestoreState(WinID::InstanceResult);
  RunSeconds(2);
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 1);
}

// A won floor below the top goes on to the next floor by itself at the end of its count-down; the top floor leaves.
TEST_F(InstanceWindows, AWonTowerFloorEntersTheNextAtTheEndOfItsCountDown) {
  server.Mute<Duplicate_EnterReq>();
  server.Mute<Duplicate_LeaveReq>();
  struct Case {
    int floor;
    int next;  // 0: none, the run leaves
  };
  for (const Case& c : {Case{kSpireFloor1, kSpireFloor2}, Case{kSpireTop, 0}}) {
    Entered(0, c.floor);
    Result(0, c.floor);
    ASSERT_TRUE(RunUntil([&] { return player.Sees(c.next ? "Next floor" : "Victory"); }, 1)) << c.floor;
    EXPECT_TRUE(player.Sees(c.next ? "Next floor (" : "Leaving (")) << "what comes at 0, floor " << c.floor;
    RunSeconds(7.6f);
    EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>() + server.Unexpected<Duplicate_LeaveReq>(), 0) << c.floor;
    RunSeconds(0.6f);
    EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), c.next ? 1 : 0) << c.floor;
    EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), c.next ? 0 : 1) << c.floor;
    if (c.next) {
      EXPECT_EQ(server.Expect<Duplicate_EnterReq>().duplicate_id(), static_cast<uint32_t>(c.next));
      EXPECT_TRUE(IsBusy()) << "the busy indicator until the server answers";
    }
    server.ForgetRequests();
  }
}

// Leave on a floor that goes on asks first, and the floor's count-down waits for the answer rather than carrying the
// player on to the next floor; the panel says the floor is cleared.
TEST_F(InstanceWindows, LeavingAFloorThatGoesOnWaitsForTheAnswer) {
  server.Mute<Duplicate_EnterReq>();
  Entered(0, kSpireFloor1);
  Result(0, kSpireFloor1);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Next floor"); }, 1));
  EXPECT_TRUE(player.Sees("The floor is cleared."));
  EXPECT_FALSE(player.Sees("The instance is cleared."));
  RunSeconds(6);
  LeaveWaitsForTheAnswer(server, player, 5, "no next floor while the question is open");
}

// A won stage of the ladder is called a stage. Leave asks first, and while the question is open the count-down does not
// carry the player on to the next stage.
TEST_F(InstanceWindows, LeavingALadderStageAsksAndNothingCarriesThePlayerOnMeanwhile) {
  EnterTheLadder();
  WinTheGateOnAFreshSecond();
  EXPECT_TRUE(player.Sees("Stage cleared"));
  EXPECT_TRUE(player.Sees("The stage is cleared."));
  EXPECT_FALSE(player.Sees("Next floor"));
  RunSeconds(11);
  LeaveWaitsForTheAnswer(server, player, 6, "no next stage while the question is open");
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
}

// The count-down stands still under the Leave question: Cancel finds it at the second it showed when asked, and it
// carries the player on to the next stage only once those seconds have run.
TEST_F(InstanceWindows, StayingAfterTheLeaveQuestionGoesOnFromTheSecondItShowed) {
  EnterTheLadder();
  WinTheGateOnAFreshSecond();
  const auto count = [&] { return player.Window<InstanceResultUI>(WinID::InstanceResult)->winObj->descObj->GetText(); };
  RunSeconds(10);
  ASSERT_THAT(count(), testing::HasSubstr("Next stage (5s)"));
  player.Tap("Leave");
  ASSERT_EQ(player.Alert(), "Leave this instance?");
  RunSeconds(8);
  player.Tap("Cancel");
  RunSeconds(0.3f);
  EXPECT_THAT(count(), testing::HasSubstr("(5s)")) << "where it stood when asked";
  RunSeconds(3);
  EXPECT_THAT(count(), testing::HasSubstr("(2s)"));
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0) << "seconds still to run";
  RunSeconds(2.5f);
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 1) << "on to the next stage once they have";
}

// Next stage on a won stage goes to the ladder's own stage after it, whether or not the server has told the climb yet
// (`told` is the stage the ladder names), and never to a floor of the tower.
class InstanceWindowsOnTheLadder : public InstanceWindows {
 protected:
  void NextStageAfter(int won, int told, int next);
};

void InstanceWindowsOnTheLadder::NextStageAfter(int won, int told, int next) {
  EnterTheLadder();
  Duplicate_SingleLadderUpdateRsp ladder;
  ladder.mutable_single_ladder().set_single_layer(told == kLadderGate ? 0 : told == kLadderPit ? 1 : 2);
  ladder.mutable_single_ladder().set_next_dup(told);
  SingleChallengeMgr::Inst().RecvLadderUpdate(ladder);
  InstanceMgr::Inst().curInstanceId = won;
  Result(0, won);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Next stage"); }, 1));
  RunSeconds(0.3f);
  player.Tap("Next stage");
  EXPECT_EQ(server.Expect<Duplicate_EnterReq>().duplicate_id(), static_cast<uint32_t>(next));
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
  EXPECT_EQ(InstanceMgr::Inst().NextTowerInstanceId(), 0) << "a ladder stage has no floor above it";
}

TEST_F(InstanceWindowsOnTheLadder, NextStageGoesToTheLaddersNextStageOnceTheClimbIsTold) {
  NextStageAfter(kLadderPit, kLadderTop, kLadderTop);
}

TEST_F(InstanceWindowsOnTheLadder, NextStageGoesToTheLaddersNextStageBeforeTheClimbIsTold) {
  NextStageAfter(kLadderPit, kLadderPit, kLadderTop);
}

// The server's word of the climb comes a moment after the result, so the ladder's first stage is also won before it.
TEST_F(InstanceWindowsOnTheLadder, NextStageOnTheFirstStageGoesToTheSecondBeforeTheClimbIsTold) {
  NextStageAfter(kLadderGate, kLadderGate, kLadderPit);
}

// Leave asks first on every won stage, and the count-down waits for the answer, also where the panel first had no
// stage to go on to and the server's word of the climb comes while the question is open. The last stage is told as
// the end, not as a stage that goes on, before the server's word arrives.
TEST_F(InstanceWindows, LeavingAStageWaitsForTheAnswerWhateverTheLadderSaysMeanwhile) {
  EnterTheLadder();

  // The Twin Wardens are the top: won, with the ladder still naming them next, the panel says the end.
  constexpr int kTop = 7400213;
  Duplicate_SingleLadderUpdateRsp atTheTop;
  atTheTop.mutable_single_ladder().set_single_layer(2);
  atTheTop.mutable_single_ladder().set_next_dup(kTop);
  SingleChallengeMgr::Inst().RecvLadderUpdate(atTheTop);
  InstanceMgr::Inst().curInstanceId = kTop;
  Result(0, kTop);
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::InstanceResult); }, 1));
  RunSeconds(0.5f);
  EXPECT_TRUE(player.Sees("Victory"));
  EXPECT_FALSE(player.Sees("Next stage"));
  UIMgr::Inst().Close(WinID::InstanceResult);

  // The client knows no ladder yet when the result of the gate comes, and hears of the climb while it asks.
  InstanceMgr::Inst().curInstanceId = kLadderGate;
  SingleChallengeMgr::Inst().RecvLadderUpdate(Duplicate_SingleLadderUpdateRsp());
  Result(0, kLadderGate);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }, 1));
  LeaveWaitsForTheAnswer(server, player, 17, "carried on to the next stage while asked", [] {
    Duplicate_SingleLadderUpdateRsp climbed;
    climbed.mutable_single_ladder().set_single_layer(1);
    climbed.mutable_single_ladder().set_next_dup(kLadderPit);
    SingleChallengeMgr::Inst().RecvLadderUpdate(climbed);
  });
}

// A won stage with no stage after it, or one that the player may not enter yet, leaves when its count-down ends.
TEST_F(InstanceWindows, AWonStageWithNoStageToGoOnToLeavesWhenItsCountDownEnds) {
  EnterTheLadder();
  server.Mute<Duplicate_LeaveReq>();
  constexpr int kTop = 7400213;
  Duplicate_SingleLadderUpdateRsp atTheTop;
  atTheTop.mutable_single_ladder().set_single_layer(2);
  atTheTop.mutable_single_ladder().set_next_dup(kTop);
  SingleChallengeMgr::Inst().RecvLadderUpdate(atTheTop);
  InstanceMgr::Inst().curInstanceId = kTop;
  Result(0, kTop);
  ASSERT_TRUE(RunUntil([&] { return player.Shows(WinID::InstanceResult); }, 1));
  RunSeconds(17);
  server.Expect<Duplicate_LeaveReq>();
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0) << "entered a stage that does not follow";
}

// What a won run gives, the experience and the items, rises beside the hero, behind the win panel: it stands clear of
// the panel, whose title, words and count-down stay readable.
TEST_F(InstanceWindows, TheGainsOfAWonRunLieOverNoneOfTheWinPanel) {
  ASSERT_TRUE(RunUntil([] { return GainItemTipsInst::Inst().script() && GainExpTipsInst::Inst().script(); }, 5));
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{854, 480}}) {
    Screen::Resize(width, height);
    UIMgr::Inst().Close(WinID::InstanceResult);
    RunSeconds(4);  // the gains of the size before are gone
    Entered(0, kSpireFloor1);
    Result(0, kSpireFloor1);
    GainExpTipsInst::addText("120");
    GainItemTipsInst::addText("Gained 18 copper", 0);
    GainItemTipsInst::addText("[Healing Draught]x2", 0);
    ASSERT_TRUE(RunUntil([&] { return player.Sees("Floor cleared"); }, 1));
    RunSeconds(0.5f);
    const Ref<Node> panel = Scene::FindNode("InstanceResult")->FindInTree("Win");
    for (const char* gains : {"GainExpTipsUI", "GainItemTipsUI"}) {
      const Ref<Node> shown = Scene::FindNode(gains);
      ASSERT_TRUE(shown && shown->IsActiveInHierarchy()) << gains;
      EXPECT_FALSE(LiesOver(*shown, *panel)) << gains << " at " << width << "x" << height;
    }
    player.Shot(Format("instance-win-and-gains-{0}x{1}", width, height));
  }
  Screen::Resize(1280, 720);
}

// The win panel's leave button shows the spoils of an instance that shows them at its end; elsewhere it asks first.
TEST_F(InstanceWindows, TheWinPanelsLeaveButtonShowsTheSpoilsOrAsksFirst) {
  server.Mute<Duplicate_DropReq>();
  Entered();
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  player.Tap("Leave");
  EXPECT_TRUE(player.Shows(WinID::InstanceDrop)) << "the barrow shows its spoils";
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 0);
  UIMgr::Inst().Close(WinID::InstanceDrop);
  UIMgr::Inst().Close(WinID::InstanceResult);

  Entered(0, kSpireTop);
  Result(0, kSpireTop);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  player.Tap("Leave");
  EXPECT_FALSE(player.Shows(WinID::InstanceDrop));
  EXPECT_EQ(player.Alert(), "Leave this instance?");
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 0) << "not before the answer";
  server.Mute<Duplicate_LeaveReq>();
  player.Tap("Exit");
  server.Expect<Duplicate_LeaveReq>();
}

// The spoils count down the result's time, and name the player's own row in gold, the others' plainly; each row shows
// its member's head and the first three things picked up, with a line above every row but the first.
TEST_F(InstanceWindows, TheSpoilsCountDownAndNameThePlayerApart) {
  ConfigMgr::Inst().ItemItem.Put({.id = 7299301, .name = "Rat tail", .itemType = 2, .stackLimit = 1});
  Entered();
  Result(0);
  server.Mute<Duplicate_DropReq>();
  player.Open(WinID::InstanceDrop);
  server.Expect<Duplicate_DropReq>();
  Duplicate_DropRsp reply;
  const struct {
    uint64_t id;
    std::string name;
    int profession;
    int picked;
  } members[] = {{GameData::playerProperty()->id, "Aldric", 1, 4}, {7, "Ada Brook", 2, 1}};
  for (const auto& member : members) {
    DupSingleDropProto& row = reply.mutable_info().drop_info().Emplace();
    row.set_charid(member.id);
    row.set_name(member.name);
    row.set_prof(member.profession);
    row.set_sex(1);
    for (int i = 0; i < member.picked; ++i) {
      ItemProtoInfo& item = row.pick().Emplace();
      item.set_item_id(7299301);
      item.set_item_num(1);
    }
  }
  server.Reply(reply);
  player.Settle();
  const auto label = [&](std::string_view name) {
    const auto node = player.Find(name);
    return node ? node->GetComponent<sp2dUILabel>()->GetText() : std::string("(none)");
  };
  EXPECT_EQ(label("meObj"), "Aldric");
  EXPECT_EQ(label("nameObj"), "Ada Brook");
  const auto rows = Scene::FindComponents<InstanceDropItemUI>().Where(
      [](const Ref<InstanceDropItemUI>& row) { return row->GetNode()->IsActiveInHierarchy(); });
  ASSERT_EQ(rows.Count(), 2);
  for (const auto& row : rows) {
    const bool mine = row->meObj->GetNode()->IsActiveSelf();
    SCOPED_TRACE(mine ? "the player's row" : "the other's row");
    EXPECT_NE(row->nameObj->GetNode()->IsActiveSelf(), mine);
    EXPECT_EQ(row->lineObj->IsActiveSelf(), !mine) << "the player's row comes first";
    EXPECT_EQ(row->headIconObj->SpriteName(), mine ? "head_warrior" : "head_magician");
    EXPECT_EQ(row->itemContainer->m_ItemDatas.Count(), mine ? 3 : 1);
  }
  RunSeconds(1.5f);
  EXPECT_THAT(player.Texts(WinID::InstanceDrop), testing::Contains("Leaving in 14 s")) << "the result's time left";
  server.Mute<Duplicate_LeaveReq>();
  player.Tap("Leave now");
  server.Expect<Duplicate_LeaveReq>();
}

// A result that comes while a screen covers the main one brings the main screen back under it.
TEST_F(InstanceWindows, AResultOverAnotherScreenOpensTheMainScreenFirst) {
  player.Open(WinID::Package);
  ASSERT_FALSE(UIStack::Inst().IsOnTop(WinID::Main));
  Entered();
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  EXPECT_FALSE(player.Shows(WinID::Package));
  EXPECT_TRUE(player.Shows(WinID::Main));
}

// A team member's invitation into an instance opens the question, naming who asks and where.
TEST_F(InstanceWindows, AnInvitationFromTheTeamOpensItsQuestion) {
  Duplicate_InviteNotify invitation;
  invitation.set_dupid(7200202);
  invitation.set_name("Ada Brook");
  server.Push(invitation);
  ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  EXPECT_TRUE(player.Sees("Ada Brook invites you into Fort Cellars."));

  // Ten seconds to answer, counted down a second at a time; the step at ten seconds closes it unanswered.
  RunFrames(1);
  EXPECT_TRUE(player.Sees("The invitation lapses in 10 seconds."));
  RunSeconds(1);
  EXPECT_TRUE(player.Sees("The invitation lapses in 9 seconds."));
  RunSeconds(8.5f);
  EXPECT_TRUE(player.Sees("The invitation lapses in 1 seconds."));
  RunSeconds(0.7f);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
  EXPECT_EQ(server.Unexpected<Duplicate_ReplyInviteReq>(), 0) << "a lapsed invitation is not answered";

  // Refused, it closes and tells the server so.
  server.Push(invitation);
  ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  player.Tap("Refuse");
  const Duplicate_ReplyInviteReq refusal = server.Expect<Duplicate_ReplyInviteReq>();
  EXPECT_EQ(refusal.dupid(), 7200202u);
  EXPECT_EQ(refusal.reply(), 2);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));

  // An answer that the server refuses closes the question, and the server's reason is told.
  ConfigMgr::Inst().MsgError.Put({.id = -32, .content = "The run has begun without you"});
  server.Push(invitation);
  ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  server.Push(WithReturnCode<Duplicate_ReplyInviteRsp>(static_cast<ERetCode>(-32)));
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
  EXPECT_THAT(player.Texts(WinID::Msg), testing::ElementsAre("The run has begun without you"));
}

// The question is not put while a guide step that forces the player's hand or a plot runs; a guide that does not
// force lets it through.
TEST_F(InstanceWindows, AnInvitationIsNotPutDuringAForcedGuideStepOrAPlot) {
  Duplicate_InviteNotify invitation;
  invitation.set_dupid(7200202);
  invitation.set_name("Ada Brook");
  const struct {
    const char* what;
    bool guide, forcible, plot, asked;
  } cases[] = {{"a forced guide step", true, true, false, false},
               {"a guide that does not force", true, false, false, true},
               {"a plot", false, false, true, false}};
  NewGuideManager& guide = NewGuideManager::Instance();
  for (const auto& c : cases) {
    guide.IsRun = c.guide;
    guide.IsForcible = c.forcible;
    PlotTimeLine::IsRun = c.plot;
    server.Push(invitation);
    EXPECT_EQ(player.Shows(WinID::InstanceInvite), c.asked) << c.what;
    UIMgr::Inst().Close(WinID::InstanceInvite);
  }
  guide.IsRun = guide.IsForcible = PlotTimeLine::IsRun = false;
}

// A group whose relives are bought takes the guild war's relive window, priced by the count of deaths so far; past
// the table's last row the last price holds.
TEST_F(InstanceWindows, ABoughtReliveIsPricedByTheDeathsSoFar) {
  constexpr int kPaidGroup = 7299301;
  constexpr int kPaidInstance = 7299201;
  ConfigMgr::Inst().DuplicateGroup.Put({.id = kPaidGroup, .reliveTpye = 2});
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = kPaidInstance, .groupID = kPaidGroup});
  Entered(0, kPaidInstance);
  for (const int price : {20, 40, 80, 80}) {
    server.Push(Duplicate_NotifyDieRsp());
    ASSERT_TRUE(player.Shows(WinID::GuildWarRelive)) << price;
    EXPECT_FALSE(player.Shows(WinID::InstanceRelive));
    EXPECT_THAT(player.Texts(WinID::GuildWarRelive), testing::Contains(std::to_string(price)));
    player.Close(WinID::GuildWarRelive);
  }
}

// The results of the guild's cloud train, of a guild war and of a camp war open their own windows, not the
// instance's.
TEST_F(InstanceWindows, TheResultsOfGuildAndCampFightsOpenTheirOwnWindows) {
  struct Case {
    const char* fight;
    std::function<void(Duplicate_ResultRsp&)> fill;
    WinID window;
  };
  const Case cases[] = {
      {"cloud train", [](Duplicate_ResultRsp& reply) { reply.mutable_cloud(); }, WinID::CloudResult},
      {"guild war", [](Duplicate_ResultRsp& reply) { reply.mutable_unionWar(); }, WinID::GuildCombatResult},
      {"camp war", [](Duplicate_ResultRsp& reply) { reply.set_win_camp(2); }, WinID::PlagueResult},
  };
  for (const Case& c : cases) {
    Entered();
    Duplicate_ResultRsp reply;
    reply.set_duplicate_id(kBarrow);
    c.fill(reply);
    server.Push(reply);
    RunSeconds(1);
    EXPECT_TRUE(player.Shows(c.window)) << c.fight;
    EXPECT_FALSE(player.Shows(WinID::InstanceResult)) << c.fight;
    player.Close(c.window);
  }
}

// A won run sounds the chime of a win, a lost one that of a loss; the cloud train's result is always told as won.
TEST_F(InstanceWindows, AResultSoundsTheChimeOfAWinOrOfALoss) {
  ConfigMgr::Inst().AudioUi.Put({.id = 580140304, .audioRes = "Audio/camp_dawn"});
  ConfigMgr::Inst().AudioUi.Put({.id = 580140305, .audioRes = "Audio/camp_dusk"});
  const auto playing = [] {
    std::vector<std::string> files;
    for (const Ref<AudioChannel>& channel : AudioMgr::Inst().group(AudioMgr::Type0_ui)._list) {
      if (channel && channel->GetNode()->Name().starts_with("Audio/camp_")) files.push_back(channel->GetNode()->Name());
    }
    return files;
  };
  struct Case {
    const char* what;
    int result;
    bool cloud;
    const char* sound;
  };
  for (const Case& c : {Case{"won", 0, false, "Audio/camp_dawn"}, Case{"lost", 1, false, "Audio/camp_dusk"},
                        Case{"cloud train", 1, true, "Audio/camp_dawn"}}) {
    Entered();
    AudioMgr::Inst().StopEffects();
    Duplicate_ResultRsp reply;
    reply.set_result(c.result);
    reply.set_duplicate_id(kBarrow);
    if (c.cloud) reply.mutable_cloud();
    server.Push(reply);
    EXPECT_THAT(playing(), testing::ElementsAre(c.sound)) << c.what;
    RunSeconds(1);
    UIMgr::Inst().Close(WinID::InstanceResult);
    UIMgr::Inst().Close(WinID::CloudResult);
  }
}

// A plot that ends is reported to the server only when the enter reply announced its animation.
TEST_F(InstanceWindows, AFinishedPlotIsToldOnlyWhenTheRunAnnouncedIt) {
  Duplicate_EnterRsp enter;
  enter.set_duplicate_id(kBarrow);
  enter.animation().Add(31);
  InstanceMgr::Inst().InstanceEnterRetn(enter);
  server.Mute<Duplicate_AnimationReq>();
  GameEvent::Inst().DispatchEvent(enumGameEvent::PlotOver, 32);
  EXPECT_EQ(server.Unexpected<Duplicate_AnimationReq>(), 0);
  GameEvent::Inst().DispatchEvent(enumGameEvent::PlotOver, 31);
  EXPECT_EQ(server.Expect<Duplicate_AnimationReq>().animation_id(), 31);
}

// The team's invitation state cancelled: a refusal closes the question at once and tells the server's text; a plain
// cancellation closes it a second later and says nothing.
TEST_F(InstanceWindows, ACancelledInvitationClosesTheQuestion) {
  ConfigMgr::Inst().MsgError.Put({.id = -31, .content = "The team broke up"});
  Duplicate_InviteNotify invitation;
  invitation.set_dupid(7200202);
  invitation.set_name("Ada Brook");
  Duplicate_CancelStateNotify cancel;

  server.Push(invitation);
  ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  cancel.set_retcode(-31);
  server.Push(cancel);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
  EXPECT_THAT(player.Texts(WinID::Msg), testing::ElementsAre("The team broke up"));

  RunSeconds(4);
  server.Push(invitation);
  ASSERT_TRUE(player.Shows(WinID::InstanceInvite));
  cancel.set_retcode(0);
  server.Push(cancel);
  RunSeconds(0.9f);
  EXPECT_TRUE(player.Shows(WinID::InstanceInvite));
  EXPECT_THAT(player.Texts(WinID::Msg), testing::IsEmpty());
  RunSeconds(0.2f);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
}

// The damage panel names the member who dealt the most and holds the ranking window.
// The next run's ranking counts none of the blows of the run before for a member who has struck none yet.
TEST_F(InstanceWindows, TheNextRunsRankingKeepsNoBlowsOfTheRunBefore) {
  Duplicate_NotifyCharRsp members;
  DupCharProto& ada = members.mutable_char_info().all_char().Emplace();
  ada.set_cid(7);
  ada.set_name("Ada Brook");
  Entered();
  InstanceMgr::Inst().InstanceCharNotify(members);
  Duplicate_FightDataRsp fight;
  DupFightDataProto& blows = fight.fight_data().Emplace();
  blows.set_cid(7);
  blows.set_atk(300);
  blows.set_be_atk(50);
  InstanceMgr::Inst().InstanceFightData(fight);
  Entered();  // the next run
  InstanceMgr::Inst().InstanceCharNotify(members);
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  player.Tap("Damage");
  const auto row = Scene::FindComponents<InstanceSceneHurtItemUI>().Find(
      [](const Ref<InstanceSceneHurtItemUI>& row) { return row->GetNode()->IsActiveInHierarchy(); });
  ASSERT_TRUE(row);
  std::vector<std::string> texts;
  for (const auto& label : row->GetNode()->GetComponentsInChildren<sp2dUILabel>()) texts.push_back(label->GetText());
  EXPECT_THAT(texts, testing::ElementsAre("Ada Brook", "0", "0"));
}

TEST_F(InstanceWindows, TheDamagePanelShowsTheTopDealer) {
  Entered();
  ThreeMembersTwoOfWhomStruck();
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  player.Tap("Damage");
  EXPECT_TRUE(player.Sees("Damage dealt"));
  const auto panel = player.Window<InstanceResultUI>(WinID::InstanceResult)->hurtObj;
  const auto hurt = panel->GetComponent<InstanceResultHurtUI>();
  EXPECT_EQ(hurt->nameObj->GetText(), "Tomas Reed") << "under the model";
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  const int figure = hurt->modelIndex;
  EXPECT_TRUE(UIModelToTextureMgr::Inst().GetActorByIndex(figure)) << "the top dealer's figure stands in the well";
  EXPECT_TRUE(UIMgr::Inst().GetWinShow(WinID::InstanceHurt));
  // The ranking beside it: dealt and taken, the most dealt first, and a member without a blow at the bottom.
  const auto ranking = [] {
    auto rows = Scene::FindComponents<InstanceSceneHurtItemUI>().Where(
        [](const Ref<InstanceSceneHurtItemUI>& row) { return row->GetNode()->IsActiveInHierarchy(); });
    rows.Sort([](const auto& x, const auto& y) { return x->m_Index - y->m_Index; });
    std::vector<std::vector<std::string>> shown;
    for (const auto& row : rows) {
      std::vector<std::string> texts;
      for (const auto& label : row->GetNode()->GetComponentsInChildren<sp2dUILabel>())
        texts.push_back(label->GetText());
      shown.push_back(texts);
    }
    return shown;
  };
  EXPECT_THAT(ranking(), testing::ElementsAre(testing::ElementsAre("Tomas Reed", "900", "20"),
                                              testing::ElementsAre("Ada Brook", "300", "50"),
                                              testing::ElementsAre("Lina Holt", "0", "0")));
  // A new count of the fight while the ranking is up ranks the members afresh.
  Duplicate_FightDataRsp later;
  for (const auto& [id, dealt, taken] : {std::tuple<uint64_t, uint64_t, uint64_t>{7, 1500, 60}, {8, 900, 20}}) {
    DupFightDataProto& row = later.fight_data().Emplace();
    row.set_cid(id);
    row.set_atk(dealt);
    row.set_be_atk(taken);
  }
  InstanceMgr::Inst().InstanceFightData(later);
  RunFrames(1);
  EXPECT_THAT(ranking(), testing::ElementsAre(testing::ElementsAre("Ada Brook", "1500", "60"),
                                              testing::ElementsAre("Tomas Reed", "900", "20"),
                                              testing::ElementsAre("Lina Holt", "0", "0")));
  player.Shot("instance_result_damage");
  panel->SetActive(false);
  EXPECT_FALSE(player.Sees("Damage dealt"));
  EXPECT_FALSE(UIModelToTextureMgr::Inst().GetActorByIndex(figure)) << "the figure goes with the panel";
  player.Tap("Damage");
  EXPECT_TRUE(player.Sees("Damage dealt")) << "the button shows the panel again";

  // Damage from someone the run has no record of: the ranking still shows, with no name and no figure above it.
  panel->SetActive(false);
  Duplicate_FightDataRsp stranger;
  DupFightDataProto& row = stranger.fight_data().Emplace();
  row.set_cid(10);
  row.set_atk(2000);
  InstanceMgr::Inst().InstanceFightData(stranger);
  player.Tap("Damage");
  EXPECT_TRUE(UIMgr::Inst().GetWinShow(WinID::InstanceHurt));
  EXPECT_EQ(hurt->nameObj->GetText(), "");
  EXPECT_FALSE(UIModelToTextureMgr::Inst().GetActorByIndex(hurt->modelIndex));
}

}  // namespace

SWEEP_WINDOW(InstanceResult) {
  Result(0);
  return nullptr;
}

// A won run leaves two of each reward that its row shows, passing over a shown id that is no item; from a row that
// shows none, two of each of the first two kinds of item that stack.
TEST_F(InstanceWindows, AWonRunLeavesTwoOfEachRewardItsRowShows) {
  constexpr int kBare = 7399301;
  constexpr int kOdd = 7399302;
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = kBare, .duplicateName = "Bare Hollow"});
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = kOdd, .duplicateName = "Odd Hollow", .itemsShow = "99999999,,180101002"});
  SandboxInstances& instances = SandboxInstances::Of(server);
  const auto left = [&](int instanceId) {
    instances.run = SandboxInstances::Run{.instanceId = instanceId};
    instances.Finish(server, true);
    List<std::pair<uint32_t, uint32_t>> picked;
    for (const auto& each : instances.run->picked) picked.Add({each.item_id(), each.item_num()});
    return picked;
  };
  using testing::ElementsAre;
  using testing::Pair;
  EXPECT_THAT(left(kBarrow), ElementsAre(Pair(180101001u, 2u), Pair(180101002u, 2u)));
  EXPECT_THAT(left(kOdd), ElementsAre(Pair(180101002u, 2u)));
  // The table's first item, made one that does not stack, is passed over.
  for (const auto& first : ConfigMgr::Inst().ItemItem.configs()) {
    ItemItemConfig single = *first;
    single.stackLimit = 1;
    ConfigMgr::Inst().ItemItem.Put(single);
    break;
  }
  const auto bare = left(kBare);
  ASSERT_EQ(bare.Count(), 2);
  EXPECT_NE(bare[0].first, bare[1].first);
  for (const auto& [item, count] : bare) {
    EXPECT_GT(ConfigMgr::GetItemItemCfg(static_cast<int>(item))->stackLimit, 1) << item;
    EXPECT_EQ(count, 2u) << item;
  }
  server.Settle();
}

// The drop window asks for the spoils as it opens: the sandbox's run of the barrow is won, and left two things.
SWEEP_WINDOW(InstanceDrop) {
  SandboxInstances::Run run;
  run.instanceId = kBarrow;
  run.ended = true;
  run.won = true;
  for (const uint32_t item : {180101001u, 180101002u}) {
    ProtoBuf::ItemProtoInfo picked;
    picked.set_item_id(item);
    picked.set_item_num(2);
    run.picked.Add(picked);
  }
  SandboxInstances::Of(server).run = run;
  Result(0);
  return nullptr;
}

// The damage ranking of a run of three, one of whom struck no blow.
SWEEP_WINDOW(InstanceHurt) {
  Entered();
  ThreeMembersTwoOfWhomStruck();
  return nullptr;
}

SWEEP_WINDOW(InstanceRelive) {
  const auto param = New<InstanceReliveParam>();
  param->instanceid = kBarrow;
  return param;
}

TEST_F(InstanceWindows, TheReliveAndResultWindowsFitASmallScreen) {
  const OffScreen small(854, 480);
  Died(0);
  RunFrames(2);
  Photograph("instance-relive-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  player.Close(WinID::InstanceRelive);
  Result(0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Victory"); }));
  Photograph("instance-result-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace kelm
