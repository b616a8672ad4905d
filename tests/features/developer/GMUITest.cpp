#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/GMCommand.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/developer/DebugConsole.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "login/LoginMgr.h"
#include "protocol/Character.h"
#include "tests/support/Errors.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

using testing::ElementsAre;

SWEEP_WINDOW(GM) {
  GlobalSettings::ShowLoginChange = true;
  return nullptr;
}

TEST_F(InWorld, TheGameMastersConsoleOpensOnlyForDevelopersAndSendsItsCommands) {
  EXPECT_FALSE(player.Open(WinID::GM).Shows(WinID::GM));
  GlobalSettings::ShowLoginChange = true;
  // Only the four corners clockwise from the upper left open it; a tap out of turn starts the count again.
  const Vec2 upperLeft(-630, 355), upperRight(630, 355), lowerRight(630, -355), lowerLeft(-630, -355);
  for (const std::vector<Vec2>& taps :
       std::vector<std::vector<Vec2>>{{lowerRight, lowerLeft},
                                      {upperRight, lowerRight, lowerLeft},
                                      {upperLeft, lowerLeft, upperRight, lowerRight},
                                      {upperLeft, upperRight, Vec2(0, 0), lowerRight, lowerLeft}}) {
    for (const Vec2& tap : taps) player.TapAt(tap);
    EXPECT_FALSE(player.Shows(WinID::GM)) << taps.size() << " taps";
  }
  for (const Vec2& corner : {upperLeft, upperRight, lowerRight, lowerLeft}) player.TapAt(corner);
  ASSERT_TRUE(player.Shows(WinID::GM));

  const auto expectCommand = [&] { return server.Expect<LogicGM>(ClientToServerCmd::CLIENT_TO_LOGIC_GM); };
  player.Tap("Give an item").Tap("Send");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("cmd error"));
  player.Type("m_Line", "@additem,7,2").Tap("Send");
  const LogicGM typed = expectCommand();
  EXPECT_EQ(typed.gmCmd(), "additem");
  EXPECT_THAT(typed.agrs(), ElementsAre("7", "2"));

  player.Type("m_Line", "ShowAllCanGetTask").Tap("Send");
  EXPECT_FALSE(TaskUIMgr::showAllCanGetTask);
  EXPECT_TRUE(player.Sees("Every task shown as open: false"));
  player.Tap("Send");
  EXPECT_TRUE(TaskUIMgr::showAllCanGetTask);
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_GM), 0) << "nothing goes to the server";

  player.Tap("A veteran in company");
  EXPECT_EQ(expectCommand().gmCmd(), "level");
  EXPECT_EQ(expectCommand().gmCmd(), "crowd");
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_GM), 0) << "a bundle sends its lines and no more";

  player.Tap("Show the log");
  ASSERT_TRUE(RunUntil([] { return !Scene::FindComponents<DebugConsole>().IsEmpty(); }));
  LogError("something to see");
  RunFrames(2);
  player.Shot("developer_console");
  EXPECT_TRUE(player.Sees("something to see"));
  EXPECT_TRUE(Logged("something to see"));
}

// A window opened over the console and closed again leaves its commands and bundles listed.
TEST_F(InWorld, TheConsoleKeepsItsListsUnderAnotherWindow) {
  GlobalSettings::ShowLoginChange = true;
  ASSERT_TRUE(player.Open(WinID::GM).Sees("Give an item"));
  ASSERT_TRUE(player.Open(WinID::Mail).Shows(WinID::Mail));
  EXPECT_FALSE(player.Shows(WinID::GM));
  player.Close(WinID::Mail);
  ASSERT_TRUE(player.Shows(WinID::GM));
  RunFrames(2);
  EXPECT_TRUE(player.Sees("Give an item"));
  EXPECT_TRUE(player.Sees("Show the log"));
  player.Tap("Set the level").Type("m_Line", "@level,30").Tap("Send");
  EXPECT_EQ(server.Expect<LogicGM>(ClientToServerCmd::CLIENT_TO_LOGIC_GM).gmCmd(), "level");
}

// The developer's switch of the automatic run of tasks holds across frames and scene loads until it is flipped back.
TEST_F(InWorld, TheConsoleSwitchesTheAutomaticRunOfTasksOffAndOn) {
  GlobalSettings::ShowLoginChange = true;
  player.Open(WinID::GM);
  TaskAutoLogic& run = PlayerAction::state_task();
  player.Type("m_Line", "GameDebug=0").Tap("Send");
  EXPECT_TRUE(player.Sees("autoTask off autoTime 1"));
  run.autoActive = true;  // whatever else writes it, the switch wins at the next frame
  RunFrames(2);
  EXPECT_FALSE(run.autoActive);
  run.setAutoActiveCall({}, false);
  RunSeconds(1.5f);
  EXPECT_FALSE(run.updateActiveCall()) << "nothing runs by itself";

  player.Type("m_Line", "GameDebug=1,2").Tap("Send");
  RunFrames(2);
  EXPECT_TRUE(run.autoActive);
  EXPECT_FLOAT_EQ(run.autoTime, 2);
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_GM), 0) << "nothing goes to the server";
}

// The login's marks and moments, by their place, are shown in the hint and not sent.
TEST_F(InWorld, TheConsoleShowsTheLoginsMarksAndMoments) {
  GlobalSettings::ShowLoginChange = true;
  player.Open(WinID::GM);
  LoginMgr& login = LoginMgr::Inst();
  login.allLastData = {7, 1};
  login.allLastTime[LoginMgr::kReconnectSent] = 86400;
  player.Type("m_Line", "PrintLastData=0").Tap("Send");
  EXPECT_TRUE(player.Sees("7"));
  player.Type("m_Line", "PrintLastData=1").Tap("Send");
  EXPECT_TRUE(player.Sees("1"));
  player.Type("m_Line", "PrintLastTime=1").Tap("Send");
  EXPECT_TRUE(player.Sees(DateTime::FromUnixSeconds(86400).ToString()));
  // A place past either list says so, and logs nothing.
  player.Type("m_Line", Format("PrintLastData={0}", login.allLastData.size())).Tap("Send");
  EXPECT_TRUE(player.Sees(Format("{0} is past the list of {0}", login.allLastData.size())));
  player.Type("m_Line", Format("PrintLastTime={0}", login.allLastTime.size())).Tap("Send");
  EXPECT_TRUE(player.Sees(Format("{0} is past the list of {0}", login.allLastTime.size())));
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_GM), 0) << "nothing goes to the server";
}

// A command's button fills in its name and shows its form; what the table does not know, or asks no count of, goes
// out as typed, and an empty line sends nothing.
TEST_F(InWorld, TheConsoleSendsWhatItDoesNotCheckAndNothingForAnEmptyLine) {
  GlobalSettings::ShowLoginChange = true;
  ConfigMgr::Inst().GMCommandGMCommand.Put({.ID = 4, .Key = "heal", .btnDes = "Heal", .ParamCount = 0});
  player.Open(WinID::GM);
  player.Tap("Give an item");
  EXPECT_TRUE(player.Sees("@additem,item,count")) << "the form";
  EXPECT_EQ(player.Find("m_Line")->GetComponent<TextInput>()->GetText(), "@additem");

  const auto sent = [&] { return server.Expect<LogicGM>(ClientToServerCmd::CLIENT_TO_LOGIC_GM); };
  player.Type("m_Line", " @ ").Tap("Send");
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_GM), 0);
  EXPECT_EQ(player.Alert(), "");
  player.Type("m_Line", "@weather,rain").Tap("Send");
  const LogicGM unknown = sent();
  EXPECT_EQ(unknown.gmCmd(), "weather");
  EXPECT_THAT(unknown.agrs(), ElementsAre("rain"));
  player.Type("m_Line", "@heal,1,2").Tap("Send");
  const LogicGM free = sent();
  EXPECT_EQ(free.gmCmd(), "heal");
  EXPECT_THAT(free.agrs(), ElementsAre("1", "2"));
}

// The log shows the last ten lines, each on one line and cut to its length; hidden, it hears nothing, and shown
// again it goes on from where it was.
TEST_F(InWorld, TheLogShowsItsLastTenLinesAndHearsNothingWhileHidden) {
  GlobalSettings::ShowLoginChange = true;
  player.Open(WinID::GM).Tap("Show the log");
  ASSERT_TRUE(RunUntil([] { return !Scene::FindComponents<DebugConsole>().IsEmpty(); }));
  const auto shown = [] {
    RunFrames(2);
    const auto consoles = Scene::FindComponents<DebugConsole>();
    if (consoles.IsEmpty() || !consoles[0]->GetNode()->IsActiveInHierarchy()) return List<std::string>();
    return List<std::string>(Split(consoles[0]->GetNode()->GetComponentInChildren<sp2dUILabel>()->GetText(), '\n'));
  };
  LogError("first\nsecond");
  LogError("{}", std::string(200, 'x'));
  for (int i = 1; i <= 9; ++i) LogError("entry {}", i);
  List<std::string> lines = shown();
  ASSERT_EQ(lines.Count(), 10);
  EXPECT_EQ(lines[0], std::string(140, 'x')) << "the oldest line went";
  EXPECT_EQ(lines[9], "entry 9");

  player.Tap("Hide the log");
  EXPECT_THAT(shown(), testing::IsEmpty());
  LogError("while hidden");
  player.Tap("Show the log");
  lines = shown();
  ASSERT_EQ(lines.Count(), 10);
  EXPECT_EQ(lines[9], "entry 9");
  LogError("first\nsecond");
  EXPECT_EQ(shown()[9], "first second");
  TakeErrors();  // the lines written here on purpose
}

// A second tap on the log's bundle while the first is still loading leaves one log on the screen.
TEST_F(InWorld, TheLogTappedTwiceWhileItLoadsComesOnce) {
  GlobalSettings::ShowLoginChange = true;
  player.Open(WinID::GM);
  DebugConsole::Show(true);
  DebugConsole::Show(true);
  ASSERT_TRUE(RunUntil([] { return !Scene::FindComponents<DebugConsole>().IsEmpty(); }));
  RunFrames(5);
  EXPECT_EQ(Scene::FindComponents<DebugConsole>().Count(), 1u);
}

// The bundles that the client runs itself send nothing: the task bag's log, and the freeing of unused assets.
TEST_F(InWorld, TheConsolesOwnBundlesRunHereAndSendNothing) {
  GlobalSettings::ShowLoginChange = true;
  ConfigMgr::Inst().GMCommandCommon.Put({.Id = 4, .des = "Log the task bag", .Key = {"PrintTastConsole"}});
  ConfigMgr::Inst().GMCommandCommon.Put({.Id = 5, .des = "Free memory", .Key = {"debug_mode"}});
  player.Open(WinID::GM).Tap("Log the task bag");
  EXPECT_TRUE(Logged("task=="));
  player.Tap("Free memory");
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_GM), 0);
}

// Four corners in turn open the console; the upper left tapped out of turn starts a new count from itself.
TEST_F(InWorld, TheUpperLeftCornerStartsTheCountAgain) {
  GlobalSettings::ShowLoginChange = true;
  for (const Vec2& tap :
       {Vec2(-630, 355), Vec2(630, 355), Vec2(-630, 355), Vec2(630, 355), Vec2(630, -355), Vec2(-630, -355)}) {
    player.TapAt(tap);
  }
  EXPECT_TRUE(player.Shows(WinID::GM));
}

// Only taps count: a pointer passing over the four corners in turn, without a press, opens nothing.
TEST_F(InWorld, APointerPassingOverTheCornersOpensNothing) {
  GlobalSettings::ShowLoginChange = true;
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  for (const Vec2& corner : {Vec2(2, h - 2), Vec2(w - 2, h - 2), Vec2(w - 2, 2), Vec2(2, 2)}) MoveMouseTo(corner);
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::GM));
}

TEST_F(InWorld, TheConsoleFitsASmallScreen) {
  GlobalSettings::ShowLoginChange = true;
  const OffScreen small(854, 480);
  ASSERT_TRUE(player.Open(WinID::GM).Shows(WinID::GM));
  Photograph("gm-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace kelm
