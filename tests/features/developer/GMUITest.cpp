#include "core/GlobalSettings.h"
#include "engine/scene/Scene.h"
#include "features/developer/DebugConsole.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "protocol/Character.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"

namespace kelm {

using testing::ElementsAre;

SWEEP_WINDOW(GM) {
  GlobalSettings::ShowLoginChange = true;
  return nullptr;
}

TEST_F(InWorld, TheGameMastersConsoleOpensOnlyForDevelopersAndSendsItsCommands) {
  EXPECT_FALSE(player.Open(WinID::GM).Shows(WinID::GM));
  GlobalSettings::ShowLoginChange = true;
  for (const Vec2& corner : {Vec2(-630, 355), Vec2(630, 355), Vec2(630, -355), Vec2(-630, -355)}) player.TapAt(corner);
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

}  // namespace kelm
