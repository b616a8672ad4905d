// The fixture that the other tests stand on.
#include "tests/support/InWorld.h"

#include "core/GlobalSettings.h"
#include "engine/toolkit/controls/TextInput.h"
#include "login/LoginMgr.h"
#include "login/sdk/SDKService.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

TEST_F(InWorld, TheRoleStandsInTheTown) {
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  EXPECT_EQ(hero->id(), Role().info.playerId());
  EXPECT_EQ(GameData::playerProperty()->level(), 1u);
  EXPECT_NEAR(hero->GetPosition().x, Role().info.posX(), 0.01f);
  EXPECT_FALSE(IsBusy());
  EXPECT_FALSE(player.Sees("%")) << "the loading screen is still there";
  player.Shot("login/in-world");
}

// Leaving for another account logs the platform's account out once the login scene is there.
TEST_F(InWorld, TheRoleCanLeaveAndComeBack) {
  int platformLogouts = 0;
  SDKService::Instance().onLogoutCallback = [&] { ++platformLogouts; };
  LoginMgr::Inst().ReGoToLoginScene(true);
  Await("the login scene", IsAtLoginScene);
  RunFrames(3);
  EXPECT_EQ(platformLogouts, 1);
  EnterWorld();
}

// A remembered server switch offers the switch again on the next login screen.
TEST_F(InWorld, ARememberedServerSwitchIsOfferedOnTheNextLoginScreen) {
  LoginMgr::Inst().SetSrvChg(true);
  GlobalSettings::ShowLoginChange = false;
  LoginMgr::Inst().ReGoToLoginScene(true);
  Await("the login scene", IsAtLoginScene);
  Await("the news", [&] { return player.CanTap("Close"); });
  player.Tap("Close");
  EXPECT_TRUE(player.CanTap("localBtn"));
  EXPECT_TRUE(player.Sees("Sandbox")) << "the login server's name";
  // The account panel offers the account that logged in last.
  EXPECT_EQ(player.Find("Account")->GetComponent<TextInput>()->GetText(), kAccount);
}

}  // namespace
}  // namespace kelm
