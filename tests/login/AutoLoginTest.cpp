/*
 * Runs the scripted login against the sandbox and checks where it stops: in the world, at the
 * server list, or at a question that only a player could answer. Start launches the script as a
 * routine beside the game, so the tests advance time until a state or a quit request appears.
 * Unattended runs must end with a failing exit code on a refusal or a start-up question, while
 * attended ones wait. UnattendedStart covers the questions that come before any login, and so
 * launches the client itself.
 */
#include "app/Game.h"
#include "engine/platform/Application.h"
#include "login/AutoLogin.h"
#include "login/LoginMgr.h"
#include "protocol/Login.h"
#include "resources/ABResMgr.h"
#include "sandbox/server/ResourceService.h"
#include "tests/support/ClientTest.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

class AutoLoginTest : public LoggingIn {
 protected:
  // Returns while the routine is still under way; its steps advance only as the test runs frames.
  void Start(AutoLogin steps) { Game::Instance->StartRoutine(AutoLogin::Run(std::move(steps))); }
};

TEST_F(AutoLoginTest, AnAccountWithoutRolesEntersAsANewRoleNamedAfterIt) {
  Start({.account = "newcomer", .enter = true, .quitInWorld = true});
  Await("the world", IsInWorld);
  const Ptr<SandboxAccount> account = server.State<Accounts>().Named("newcomer");
  // The account had no role, so the only one here is the one that the run created.
  ASSERT_EQ(account->roles.Count(), 1);
  EXPECT_EQ(account->roles.First()->info.playername(), "newcomer");
  EXPECT_EQ(account->roles.First()->Summary().prof(), 1) << "a warrior";
  EXPECT_EQ(account->roles.First()->Summary().sex(), 1) << "a man";
  EXPECT_TRUE(RunUntil(Application::IsQuitRequested));
}

TEST_F(AutoLoginTest, TheFirstRoleIsEnteredAndTheGameGoesOn) {
  // Makes the account's first role before the second is added, as the order decides which one the
  // run enters.
  Role();
  server.State<Accounts>().AddRole(Account(), "Second", 2, 1);
  Start({.account = kAccount, .enter = true});
  Await("the world", IsInWorld);
  EXPECT_EQ(LoginMgr::Inst().mRoleId, Role().info.playerId());
  // Still two, so the run entered an existing role and created none.
  EXPECT_EQ(Account().roles.Count(), 2);
  EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(AutoLoginTest, WithoutEnteringItStopsAtTheServerList) {
  Start({.account = kAccount});
  Await("the server list", [] { return static_cast<bool>(LoginMgr::Inst().CurServer()); });
  // Gives the run time to take a further step, which the checks below would then notice.
  RunSeconds(2);
  EXPECT_TRUE(LoginMgr::Inst().isInSrvLogin);
  EXPECT_EQ(LoginMgr::Inst().sname, kAccount);
}

// A run that nobody attends ends at a question only a player could answer, with one line that says which, in the
// words the player would have read.
TEST_F(AutoLoginTest, UnattendedARefusedRoleNameEndsTheRun) {
  // The new role takes the account's name, so an account name with forbidden letters brings about
  // the refusal of the role.
  Start({.account = "a<b>", .enter = true, .quitInWorld = true, .unattended = true});
  ASSERT_TRUE(RunUntil(Application::IsQuitRequested));
  EXPECT_NE(Application::ExitCode(), EXIT_SUCCESS);
  // Exactly one error may be logged, and it must carry both the reason for ending and the server's
  // own words.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(
                                testing::HasSubstr("Nobody is there to answer"),
                                testing::HasSubstr("refused the role, code 110: A name may hold only letters"))));
}

TEST_F(AutoLoginTest, UnattendedARefusedAccountEndsTheRun) {
  // This refusal comes at the account login, before there is any role to enter or create.
  Start({.account = "banned", .enter = true, .quitInWorld = true, .unattended = true});
  ASSERT_TRUE(RunUntil(Application::IsQuitRequested));
  EXPECT_NE(Application::ExitCode(), EXIT_SUCCESS);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                "the run ends: the server refused the account, code 115: This account is banned.")));
}

// A refusal before the run is none of its business.
TEST_F(AutoLoginTest, UnattendedAnEarlierRefusalDoesNotEndTheRun) {
  Role();
  // Plants a leftover refusal code before the start. A run that took it for an answer to its own
  // request would quit with a failure.
  LoginMgr::Inst().refusedEntry = 110;
  Start({.account = kAccount, .enter = true, .quitInWorld = true, .unattended = true});
  ASSERT_TRUE(RunUntil(Application::IsQuitRequested));
  EXPECT_EQ(Application::ExitCode(), EXIT_SUCCESS);
  EXPECT_TRUE(IsInWorld());
}

TEST_F(AutoLoginTest, UnattendedAnEarlierRefusalDoesNotEndTheCreationOfARole) {
  LoginMgr::Inst().refusedEntry = 110;
  // This account has no role, so the leftover code meets the creation path, where 110 is also what
  // a refused name gives.
  Start({.account = "latecomer", .enter = true, .quitInWorld = true, .unattended = true});
  ASSERT_TRUE(RunUntil(Application::IsQuitRequested));
  EXPECT_EQ(Application::ExitCode(), EXIT_SUCCESS);
  EXPECT_EQ(server.State<Accounts>().Named("latecomer")->roles.Count(), 1);
}

// An entry that the server refuses ends an unattended run as a refused creation does.
TEST_F(AutoLoginTest, UnattendedARefusedEntryEndsTheRun) {
  Role();
  // Keeps the sandbox from answering the entry, so that the test can send the refusal itself.
  server.Mute<EnterGame>();
  Start({.account = kAccount, .enter = true, .quitInWorld = true, .unattended = true});
  // The refusal must follow the run's own request for entry; sent sooner, it would count as an
  // earlier one, which does not end a run.
  ASSERT_TRUE(RunUntil([] { return LoginMgr::Inst().mRoleId != 0; }));
  CenterToClientEnterRsp refusal;
  refusal.set_result(static_cast<int>(ERetCode::RET_LOGIN_CHARACTER_NOT_EXITS));
  server.Push(refusal);
  ASSERT_TRUE(RunUntil(Application::IsQuitRequested));
  EXPECT_NE(Application::ExitCode(), EXIT_SUCCESS);
  EXPECT_TRUE(Logged("refused the role"));
  TakeErrors();
}

TEST_F(AutoLoginTest, AttendedARefusedRoleNameWaitsForThePlayer) {
  Start({.account = "a<b>", .enter = true, .quitInWorld = true});
  // Waits until the refusal has arrived, so the two seconds after it really test that the run
  // stays.
  ASSERT_TRUE(RunUntil([] { return LoginMgr::Inst().refusedEntry != 0; }));
  RunSeconds(2);
  EXPECT_FALSE(Application::IsQuitRequested());
}

class UnattendedStart : public ClientTest {
 protected:
  // Launches, and expects the run to end at that question of the start-up.
  void ExpectEndAt(Install install, const std::string& question) {
    // The client is launched before the routine starts, because the routine runs on the game
    // instance.
    Launch(install);
    Game::Instance->StartRoutine(
        AutoLogin::Run({.account = "alone", .enter = true, .quitInWorld = true, .unattended = true}));
    ASSERT_TRUE(RunUntilReally(Application::IsQuitRequested));
    EXPECT_NE(Application::ExitCode(), EXIT_SUCCESS);
    EXPECT_TRUE(Logged("Nobody is there to answer, so the run ends: the start-up asks: " + question));
    RunFrames(3);
    // The login would have stored the account's name here, so an empty name shows that the run
    // never went on to it.
    EXPECT_TRUE(LoginMgr::Inst().sname.empty()) << "a run that has ended takes no further step";
  }
};

TEST_F(UnattendedStart, TheFirstDownloadsQuestionEndsTheRun) {
  ExpectEndAt(Install::Minimum, "Kelm needs to download");
  // The closing line was already matched in ExpectEndAt, and no other error may remain.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(UnattendedStart, TheUpdateAlertEndsTheRun) {
  // The newer files and the damaged list must be in place before ExpectEndAt launches the client,
  // which meets them during start-up.
  ResourceService::Serve(http, ServiceFolder(), ResourceService::kNewer, server.Ports());
  http.Inject("r.vlist", HttpFault::WrongBytes);
  ExpectEndAt(Install::Full, "A file from the update server is damaged");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is damaged or cut short")));
}

}  // namespace
}  // namespace kelm
