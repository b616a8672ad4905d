// The connection is lost at each point of the way in. The player gets back in, or gets one alert and a way on.
#include "app/Game.h"
#include "base/LogRepeats.h"
#include "engine/platform/Application.h"
#include "engine/scene/Clock.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "protocol/Instances.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// Longer than any time-out of the login.
constexpr float kLongSeconds = 130;
constexpr char kFailed[] = "connection has failed";
constexpr char kTimedOut[] = "not answered in time";
constexpr char kTryAgain[] = "Try again?";

enum class Point { AccountLogin, GateLogin, RoleList, Creating, Entering, Loading, InTheWorld, Reconnecting };
enum class Loss { Cut, Silence };

struct Case {
  Point point;
  Loss loss;
  std::string alert;  // Empty where the client gets back in by itself.
};

// Printed by its name alone, so that a case's name in the list of tests stays the same from one listing to the next.
void PrintTo(const Case& tested, std::ostream* out) { *out << Format("{0}_{1}", tested.point, tested.loss); }

class JourneyReconnect : public LoggingIn {
 protected:
  ~JourneyReconnect() override {
    // A count stands for more of the lines above it, which are checked themselves.
    for (const std::string& line : TakeErrors()) {
      if (IsRepeatCount(line)) continue;
      EXPECT_THAT(line, testing::ContainsRegex("DisConnect with Server|socket send error|dont Get Player EquipData"));
    }
  }

  // Goes that far, and returns the connection on which the client waits.
  Ptr<SandboxPeer> Reach(Point point) {
    const uint64_t roleId = Role().info.playerId();
    switch (point) {
      case Point::AccountLogin:
        login.RequestLogin(kAccount, "");
        return server.Expect(ClientLoginReq::kRequest).peer;
      case Point::GateLogin:
        LogIn();
        login._RequestLoginEnter(login.CurServer()->m_srvId);
        return server.Expect(ClientLoginGateReq::kRequest).peer;
      case Point::RoleList:
        ChooseServer();
        return server.Peer();
      case Point::Creating:
        ChooseServer();
        login.RequestCreateRole("Brynn", 2, 2);
        return server.Expect(ClientCreateCharacterReq::kRequest).peer;
      case Point::Entering:
        ChooseServer();
        login.RequestEnterRole(roleId);
        return server.Expect(EnterGame::kRequest).peer;
      case Point::Loading:
        ChooseServer();
        login.RequestEnterRole(roleId);
        Await("the load", [] { return !IsAtLoginScene(); });
        return server.Peer();
      case Point::InTheWorld:
        EnterWorld();
        return server.Peer();
      case Point::Reconnecting:
        EnterWorld();
        CutAndPing();
        return server.Expect(ClientReConnectReq::kRequest).peer;
    }
  }

  // A cut shows only at the next send.
  void CutAndPing() {
    server.Peer()->Cut();
    LogicProcessor::Inst().ApplyPingServer();
  }

  void AwaitAlert() {
    for (int second = 0; second < kLongSeconds && player.Alert().empty(); ++second) LetTimePass(1);
  }

  void ExpectLastingPeace() {
    LetTimePass(kLongSeconds);
    EXPECT_EQ(player.Alert(), "");
    EXPECT_FALSE(IsBusy());
  }

  void LeaveAndComeBack() {
    EXPECT_FALSE(IsBusy());
    player.Tap("OK");
    ExpectLastingPeace();
    EXPECT_TRUE(IsAtLoginScene());
    EnterWorld();
  }

  static void Pause(double seconds) {
    Application::SetPaused(true);
    *Game::Instance->pauseTime -= seconds;
    Application::SetPaused(false);
  }

  LoginMgr& login = LoginMgr::Inst();
};

class JourneyReconnectAt : public JourneyReconnect, public testing::WithParamInterface<Case> {};

TEST_P(JourneyReconnectAt, GetsBackInOrSaysWhy) {
  const auto& [point, loss, alert] = GetParam();
  const Ptr<SandboxPeer> line = Reach(point);
  if (loss == Loss::Cut) line->Cut();
  if (loss == Loss::Silence) line->faults.bytesPerPump = 0;

  if (!alert.empty()) {
    AwaitAlert();
    ASSERT_THAT(player.Alert(), HasSubstr(alert));
    if (alert != kTryAgain) return LeaveAndComeBack();
    player.Tap("Retry");
  }
  ExpectLastingPeace();
  EXPECT_NE(server.Peer(), line);
  if (point < Point::Loading) {
    EXPECT_FALSE(login.isInSrvLogin);
    EnterWorld();
  }
  EXPECT_TRUE(IsInWorld());
}

const Case kCases[] = {
    {Point::AccountLogin, Loss::Cut, kTimedOut},
    {Point::AccountLogin, Loss::Silence, kTimedOut},
    {Point::GateLogin, Loss::Cut, ""},
    {Point::GateLogin, Loss::Silence, kFailed},
    {Point::RoleList, Loss::Cut, ""},
    {Point::RoleList, Loss::Silence, ""},
    {Point::Creating, Loss::Cut, ""},
    {Point::Creating, Loss::Silence, kFailed},
    {Point::Entering, Loss::Cut, ""},
    {Point::Entering, Loss::Silence, kFailed},
    {Point::Loading, Loss::Cut, ""},
    {Point::Loading, Loss::Silence, ""},
    {Point::InTheWorld, Loss::Cut, ""},
    {Point::InTheWorld, Loss::Silence, ""},
    {Point::Reconnecting, Loss::Cut, kTryAgain},
    {Point::Reconnecting, Loss::Silence, kTryAgain},
};

INSTANTIATE_TEST_SUITE_P(, JourneyReconnectAt, testing::ValuesIn(kCases),
                         [](const auto& tested) { return Format("{0}_{1}", tested.param.point, tested.param.loss); });

TEST_F(JourneyReconnect, AServerThatIsDownIsReportedOnce) {
  LogIn();
  login.CurServer()->port = 1;
  login._RequestLoginEnter(login.CurServer()->m_srvId);
  AwaitAlert();
  EXPECT_THAT(player.Alert(), HasSubstr("cannot be reached"));
  LeaveAndComeBack();
}

TEST_F(JourneyReconnect, ARefusalIsReportedOnce) {
  Reach(Point::Reconnecting);
  EXPECT_TRUE(IsBusy());
  Account().token.clear();
  AwaitAlert();
  LetTimePass(25);
  EXPECT_THAT(player.Alert(), HasSubstr(kFailed));
  LeaveAndComeBack();
}

TEST_F(JourneyReconnect, DataThatNeverComesOffersARetry) {
  EnterWorld();
  server.Mute<Duplicate_InfoReq>();
  CutAndPing();
  LetTimePass(15);
  EXPECT_TRUE(IsBusy());
  player.Shot("login/reconnecting");
  LetTimePass(10);
  EXPECT_THAT(player.Alert(), HasSubstr(kTryAgain));
  player.Shot("login/exit-or-retry");

  // By now the server has dropped the session.
  LogicProcessor::Inst().m_lastRecvPingTime = Clock::RealTime() - 1800;
  player.Tap("Retry");
  EXPECT_THAT(player.Alert(), HasSubstr(kFailed));
  EXPECT_FALSE(Application::IsQuitRequested()) << "a retry leaves the game running";
}

// Once the role list is there, a session that does not come back is the player's to retry, as in the world.
TEST_F(JourneyReconnect, AtTheRoleListASessionThatDoesNotComeBackOffersARetry) {
  Reach(Point::RoleList);
  server.Mute<ClientLoginGateReq>();
  CutAndPing();
  AwaitAlert();
  EXPECT_THAT(player.Alert(), HasSubstr(kTryAgain));
  TakeErrors();
}

TEST_F(JourneyReconnect, AConnectionThatStaysLostCanEndTheGame) {
  EnterWorld();
  server.Mute<Duplicate_InfoReq>();
  CutAndPing();
  LetTimePass(25);
  ASSERT_THAT(player.Alert(), HasSubstr(kTryAgain));
  EXPECT_FALSE(Application::IsQuitRequested());
  player.Tap("Quit the game");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(JourneyReconnect, OnlyALongPauseEndsTheSessionAndOnlyOnce) {
  EnterWorld();
  Pause(1799);
  for (int loss = 0; loss < 2; ++loss) {
    LetTimePass(2);
    CutAndPing();
    server.Expect<ClientReConnectReq>();
    Await("the world", IsInWorld);
  }
  for (int pause = 0; pause < 2; ++pause) {
    Pause(1801);
    EXPECT_THAT(player.Alert(), HasSubstr(kFailed));
    LeaveAndComeBack();
  }
}

// A line lost while the game is in the background is judged by the whole pause at its end, and a session that a
// pause ended is told of once, whether the line or the return noticed it first.
TEST_F(JourneyReconnect, ALineLostDuringAPauseLeavesTheJudgementToThePausesEnd) {
  EnterWorld();
  Application::SetPaused(true);
  *Game::Instance->pauseTime -= 10;
  CutAndPing();
  server.Expect<ClientReConnectReq>();
  Await("the world", IsInWorld);
  *Game::Instance->pauseTime -= 1801;
  Application::SetPaused(false);
  EXPECT_THAT(player.Alert(), HasSubstr(kFailed));
  LeaveAndComeBack();

  Application::SetPaused(true);
  *Game::Instance->pauseTime -= 1801;
  CutAndPing();
  AwaitAlert();
  EXPECT_THAT(player.Alert(), HasSubstr(kFailed));
  Application::SetPaused(false);
  LeaveAndComeBack();
}

}  // namespace
}  // namespace kelm
