#include "app/Game.h"
#include "engine/platform/Application.h"
#include "login/AutoLogin.h"
#include "login/LoginMgr.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

class AutoLoginTest : public LoggingIn {
 protected:
  void Start(AutoLogin steps) { Game::Instance->StartRoutine(AutoLogin::Run(std::move(steps))); }
};

TEST_F(AutoLoginTest, AnAccountWithoutRolesEntersAsANewRoleNamedAfterIt) {
  Start({.account = "newcomer", .enter = true, .quitInWorld = true});
  Await("the world", IsInWorld);
  const Ptr<SandboxAccount> account = server.State<Accounts>().Named("newcomer");
  ASSERT_EQ(account->roles.Count(), 1);
  EXPECT_EQ(account->roles.First()->info.playername(), "newcomer");
  EXPECT_EQ(account->roles.First()->Summary().prof(), 1) << "a warrior";
  EXPECT_EQ(account->roles.First()->Summary().sex(), 1) << "a man";
  EXPECT_TRUE(RunUntil(Application::IsQuitRequested));
}

TEST_F(AutoLoginTest, TheFirstRoleIsEnteredAndTheGameGoesOn) {
  Role();
  server.State<Accounts>().AddRole(Account(), "Second", 2, 1);
  Start({.account = kAccount, .enter = true});
  Await("the world", IsInWorld);
  EXPECT_EQ(LoginMgr::Inst().mRoleId, Role().info.playerId());
  EXPECT_EQ(Account().roles.Count(), 2);
  EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(AutoLoginTest, WithoutEnteringItStopsAtTheServerList) {
  Start({.account = kAccount});
  Await("the server list", [] { return static_cast<bool>(LoginMgr::Inst().CurServer()); });
  RunSeconds(2);
  EXPECT_TRUE(LoginMgr::Inst().isInSrvLogin);
  EXPECT_EQ(LoginMgr::Inst().sname, kAccount);
}

}  // namespace
}  // namespace kelm
