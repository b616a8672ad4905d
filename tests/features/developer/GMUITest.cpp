#include "base/DateTime.h"
#include "core/GlobalSettings.h"
#include "engine/scene/Scene.h"
#include "features/developer/DebugConsole.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "login/LoginMgr.h"
#include "protocol/Character.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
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
  EXPECT_TRUE(player.Sees("可接状态更改:false"));
  player.Tap("Send");
  EXPECT_TRUE(TaskUIMgr::showAllCanGetTask);
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_GM), 0) << "nothing goes to the server";

  player.Tap("A veteran in company");
  EXPECT_EQ(expectCommand().gmCmd(), "level");
  EXPECT_EQ(expectCommand().gmCmd(), "crowd");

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
  EXPECT_EQ(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_GM), 0) << "nothing goes to the server";
}

TEST_F(InWorld, TheConsoleFitsASmallScreen) {
  GlobalSettings::ShowLoginChange = true;
  const OffScreen small(854, 480);
  ASSERT_TRUE(player.Open(WinID::GM).Shows(WinID::GM));
  Photograph("gm-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace kelm
