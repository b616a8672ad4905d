// The login's steps against the sandbox: its files, its refusals, and the ends of a session.
#include "protocol/Login.h"

#include <future>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "config/tables/Msg.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "login/LogicProcessor.h"
#include "login/LoginEventParam.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/LoginSrvData.h"
#include "login/sdk/ServiceSettings.h"
#include "login/sdk/VorskSDKManager.h"
#include "login/wwwLoad.h"
#include "net/GameNetWork.h"
#include "sandbox/server/LoginSite.h"
#include "tests/support/BareLine.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/NetTest.h"
#include "tests/support/Pictures.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using enum ERetCode;
using testing::HasSubstr;
using testing::Not;

class Login : public LoggingIn {
 protected:
  void AwaitAlert(std::string_view text) {
    Await(text, [&] { return Contains(player.Alert(), text); });
  }

  // The files fetched since the last count, and the channel's version files among the requests.
  std::pair<int, int> CountDownloads() {
    const auto asked = http.TakeRequests();
    const std::string versions = Format(".login_{0}.ncf", GlobalSettings::platformType);
    return {static_cast<int>(std::ranges::count_if(asked, [](const auto& one) { return one.path.ends_with(".txt"); })),
            static_cast<int>(std::ranges::count_if(
                asked, [&](const auto& one) { return one.path == "/ncf" && one.body.ends_with(versions); }))};
  }

  LoginMgr& login = LoginMgr::Inst();
};

// The gate login hands back what the account login gave: the token and the moment it was made.
TEST_F(Login, TheGateLoginCarriesTheTokenAndItsTimeFromTheAccountLogin) {
  LogIn();
  const int64_t loggedInAt = Clock::UtcNow().UnixMilliseconds();
  LoginMgr::Inst()._RequestLoginEnter(LoginMgr::Inst().CurServer()->m_srvId);
  const ClientLoginGateReq request = server.Expect<ClientLoginGateReq>();
  EXPECT_EQ(request.token(), Account().token);
  EXPECT_GT(request.loginTimeStamp(), 0);
  EXPECT_LE(request.loginTimeStamp(), loggedInAt);
  EXPECT_GT(request.loginTimeStamp(), loggedInAt - 60'000);
}

TEST_F(Login, TheBackgroundCoversAScreenOfAnyShape) {
  for (const glm::ivec2& size : {glm::ivec2(854, 480), {1280, 960}, {2520, 1080}}) {
    Screen::Resize(size.x, size.y);
    RunFrames(2);
    player.Shot(fmt::format("login/screen-{}x{}", size.x, size.y));
    ExpectToCoverTheScreen(*player.Find("Background"));
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  }
}

TEST_F(Login, FilesAreFetchedOncePerVersion) {
  CountDownloads();
  // Each login asks for the channel's version file once: the server list goes by the one its groups have just read.
  LogIn();
  EXPECT_EQ(CountDownloads(), std::pair(2, 1));
  LogIn();
  EXPECT_EQ(CountDownloads(), std::pair(0, 1));

  ResourceService::Serve(http, ServiceFolder(), ResourceService::kCurrent, {.game = 4321});
  http.Inject("Login_server", HttpFault::Empty, 1);
  login.RequestLogin(kAccount, "");
  Await("the retry alert", [&] { return player.Sees("server list cannot be fetched"); });
  EXPECT_EQ(wwwLoad::Servers().GetData(LoginSite::kMainServer)->port, server.Ports().game);
  player.Tap("Retry");
  Await("the new list", [&] { return login.CurServer() && login.CurServer()->port == 4321; });

  EXPECT_EQ(wwwLoad::GetVersion("ipx=1\nip=12=x\nip=3", "ip"), "12");
  EXPECT_EQ(wwwLoad::GetVersion("", "ip"), "");
  EXPECT_TRUE(Logged("could not find channel notice file config:ip"));
}

TEST_F(Login, LeavesNoSecretInTheLogOrThePreferences) {
  std::string written;
  const LogSink sink([&](LogLevel, std::string_view line) { written += line; });
  SetLogPrinting(false);
  GlobalSettings::logLevel = 3;
  login.RequestLogin(kAccount, "hunter2");
  Await("the server list", [&] { return static_cast<bool>(login.CurServer()); });
  EnterWorld();
  server.Peer()->Cut();
  LogicProcessor::Inst().ApplyPingServer();
  server.Expect<ClientReConnectReq>();
  Await("the world", IsInWorld);
  TakeErrors();

  Preferences::Save();
  for (const auto& file : std::filesystem::recursive_directory_iterator(Application::ConfigFolder())) {
    if (file.is_regular_file()) written += Files::ReadText(file);
  }
  EXPECT_THAT(written, testing::AllOf(HasSubstr("Logged in at the logic server"), HasSubstr("loginpref")));
  EXPECT_THAT(written, testing::AllOf(Not(HasSubstr("hunter2")), Not(HasSubstr(Account().token))));
}

TEST_F(Login, ARefusedAccountIsToldWhyAndAnotherCanFollow) {
  login.RequestLogin("banned", "");
  const ClientLoginReq asked = server.Expect<ClientLoginReq>();
  EXPECT_EQ(asked.sdkString(), "banned");
  EXPECT_EQ(asked.channelId(), GlobalSettings::platformType);
  EXPECT_EQ(asked.device(), Device::Facts().uniqueId);
  AwaitAlert("banned");
  EXPECT_FALSE(IsBusy());
  EnterWorld();
}

// A server that cannot keep a new account says so in its own words. The refusal is its last word: no time-out of the
// login connection follows it.
TEST_F(Login, AnAccountTheServerCannotKeepIsToldSoAndNothingWaitsOnIt) {
  server.Mute<ClientLoginReq>();
  login.RequestLogin("newcomer", "");
  server.Expect<ClientLoginReq>();
  server.Reply<ClientLoginRsp>(RET_LOGIN_CHARACTER_CREATE_FAILED);
  AwaitAlert("The server cannot keep anything new just now.");
  EXPECT_FALSE(IsBusy());
  EXPECT_FALSE(GameNetWork::Inst().GetLoginServerConnection().IsConnected());
  LetTimePass(125);
  EXPECT_THAT(player.Alert(), Not(HasSubstr("not answered in time")));
}

// A login server that takes the account and says nothing is given up after two minutes.
TEST_F(Login, ALoginServerThatNeverAnswersTimesOutAfterTwoMinutes) {
  server.Mute<ClientLoginReq>();
  login.RequestLogin(kAccount, "");
  server.Expect<ClientLoginReq>();
  LetTimePass(119);
  EXPECT_EQ(player.Alert(), "");
  LetTimePass(2);
  EXPECT_EQ(player.Alert(), "The server has not answered in time.");
  EXPECT_FALSE(IsBusy());
}

// A login server whose answers to the login never read is given up after a few, with the question that the
// connection has failed, rather than waited on.
TEST_F(Login, ALoginAnsweredOnlyWithWhatDoesNotReadFails) {
  server.Mute<ClientLoginReq>();
  login.RequestLogin(kAccount, "");
  const SandboxRequest asked = server.Expect(ClientLoginReq::kRequest);
  for (int i = 0; i < 200; ++i) asked.peer->SendRaw(SandboxPeer::MakeFrame(ClientLoginRsp::kReply, "\xff\xff\xff"));
  AwaitAlert("The connection has failed. Check your network and try again.");
  EXPECT_FALSE(IsBusy());
  EXPECT_TRUE(Logged("the login server's replies cannot be read; the login is given up"));
  EXPECT_LE(TakeErrors().size(), 4u);
}

// An entry that the game server never answers is given up after twenty seconds.
TEST_F(Login, AnEntryThatIsNeverAnsweredIsGivenUpAfterTwentySeconds) {
  const uint64_t id = Role().info.playerId();
  ChooseServer();
  server.Mute<EnterGame>();
  login.RequestEnterRole(id);
  const EnterGame asked = server.Expect<EnterGame>();
  EXPECT_EQ(asked.charId(), id);
  EXPECT_EQ(asked.uid(), Account().uid);
  LetTimePass(19);
  EXPECT_EQ(player.Alert(), "");
  LetTimePass(1.5f);
  EXPECT_EQ(player.Alert(), "The connection has failed. Check your network and try again.");
  EXPECT_FALSE(IsBusy());
}

TEST_F(Login, TheQueueOutlastsTheTimeOut) {
  List<uint32_t> places;
  GameEvent::Inst().AddEventListener(enumGameEvent::Login_Event, [&](const Any& argument) {
    const auto event = Cast<LoginEventParam>(argument);
    if (event->type == LoginEventType::Waiting) places.Add(event->waitCount);
  });
  Account().queuePlace = 7;
  server.Mute<ClientQueueIndexReq>();
  LogIn();
  login._RequestLoginEnter(LoginSite::kMainServer);
  LetTimePass(25);
  EXPECT_EQ(places, List({7u}));
  EXPECT_EQ(player.Alert(), "");
  // A place of nought says nothing of a queue.
  server.Push(ServerToClientQueue_RSP{});
  RunFrames(3);
  EXPECT_EQ(places, List({7u}));

  server.Push(WithReturnCode<ServerToClientQueue_RSP>(RET_LOGIN_QUEUE_ENOUGHT_NUM));
  AwaitAlert("full");
}

TEST_F(Login, ARefusedNameOrEntryCanBeTriedAgain) {
  Role().deletedAt = ServerClock::CurTime();
  ChooseServer();
  login.RequestCreateRole(kRoleName, 2, 2);
  EXPECT_TRUE(IsBusy()) << "until the server answers";
  AwaitAlert("name is taken");
  EXPECT_FALSE(IsBusy());
  LetTimePass(25);

  login.RequestEnterRole(Role().info.playerId());
  EXPECT_TRUE(IsBusy()) << "until the server answers";
  AwaitAlert("being deleted");
  LetTimePass(25);
  EXPECT_EQ(player.Alert(), "");

  login.RequestCreateRole("Brynn", 2, 2);
  Await("the world", IsInWorld);
  EXPECT_EQ(login.GetLastSelRoleId(), Account().roles.Last()->info.playerId());
}

// A taken name is told by its row, or by its bare code; an entry before the server opens says when it does, and its OK
// leads back to the login.
TEST_F(Login, ATakenNameAndAServerNotYetOpenAreToldInTheirOwnWords) {
  Role();
  ChooseServer();
  ConfigMgr::Inst().MsgError.Clear();
  login.RequestCreateRole(kRoleName, 2, 2);
  AwaitAlert("error:104");
  EXPECT_FALSE(IsBusy());

  CenterToClientEnterRsp early;
  early.set_result(static_cast<int>(RET_NOT_OPEN_TIME));
  server.Push(early);
  Await("the opening time", [&] { return player.Sees("This server opens on"); });
  player.Tap("OK");
  Await("the login scene", IsAtLoginScene);
}

// A server may be entered from the second of its opening on; before it, the player is told when it opens.
TEST_F(Login, AServerIsEnteredFromTheSecondItOpens) {
  LogIn();
  const Ptr<LoginSrvData> server = login.CurServer();
  const uint32_t now = ServerClock::CurTime();
  for (const auto& [opening, enters] : {std::pair{now - 1, true}, {now, true}, {now + 1, false}}) {
    server->openTime = opening;
    EXPECT_EQ(login.RequestLoginEnter(server->m_srvId, false), enters) << opening - now;
  }
  EXPECT_THAT(player.Alert(), HasSubstr("opens"));
}

TEST_F(Login, ARoleIsDeletedAndRestored) {
  const uint64_t id = Role().info.playerId();
  ChooseServer();
  login.RequestDelRole(id);
  Await("the deletion", [&] { return login.RoleLibrary()->GetRoleData(id)->isDel(); });
  login.RequestCancelDelRole(id);
  Await("the restoring", [&] { return !login.RoleLibrary()->GetRoleData(id)->isDel(); });

  // A map that the client does not know leads to the town.
  Role().info.set_mapId(424242);
  EnterWorld();
  EXPECT_EQ(SceneMgr::Inst().m_sceneID, SandboxRole::kTown);
  EXPECT_TRUE(Logged("map 424242 cannot be loaded"));
}

TEST_F(Login, ADeletedAccountIsKeptIfThePlayerAgrees) {
  EnterWorld();
  login.RequestDelAccount();
  Await("the login scene", IsAtLoginScene);
  for (const char* answer : {"Cancel", "OK"}) {
    EXPECT_NE(Account().deletedAt, 0u);
    login.RequestLogin(kAccount, "");
    AwaitAlert("about to be deleted");
    player.Tap(answer);
  }
  Await("the close", [] { return !ClientConnection(NetConnectType::NET_CONNECT_LOGIN_SERVER).IsConnected(); });
  EXPECT_EQ(Account().deletedAt, 0u);
  EnterWorld();
}

// Where the server refuses to keep the account, the player goes on with the list he has, and the login connection
// that asked is let go: its guard does not end the session two minutes on.
TEST_F(Login, ARefusedKeepingOfTheAccountEndsNoSessionLater) {
  Account().deletedAt = static_cast<uint64_t>(ServerClock::CurTime());
  server.Mute<ClientToLoginDeleteAccountCancleReq>();
  login.RequestLogin(kAccount, "");
  AwaitAlert("about to be deleted");
  player.Tap("OK");
  server.Expect<ClientToLoginDeleteAccountCancleReq>();
  server.Reply<LoginToClientDeleteAccountCancleRsp>(RET_FAIL);
  EXPECT_EQ(player.Alert(), "That could not be done.");
  RunSeconds(4);
  EnterWorld();
  LetTimePass(125);
  EXPECT_EQ(player.Alert(), "");
  EXPECT_TRUE(IsInWorld());
}

TEST_F(Login, AnUnusedServerListExpires) {
  LogIn();
  LetTimePass(121);
  EXPECT_THAT(player.Alert(), HasSubstr("expired"));
  player.Tap("OK");
  EXPECT_FALSE(login.CurServer());
}

TEST_F(Login, IsHandedFromAPhoneToADesktop) {
  LogIn();
  const std::string json = R"({"userid":"7","username":"a;b","token":"t"})";
  GlobalSettings::LoginDetailInfo = LoginRet::CreateFromJson(json);
  std::string reply;
  std::string text;
  login.RequestLoginEnter([&](const std::string& stream, const std::string& extParam) {
    reply = stream;
    text = extParam;
  });
  player.Tap("OK");
  EXPECT_EQ(text, "1;1;Kelmford;" + json);

  LoginProcessor::Inst().m_logicToken.clear();
  login.AccountLogin(reply, "2;1;Elsewhere;" + json, nullptr, true);
  EXPECT_EQ(LoginProcessor::Inst().m_logicToken, Account().token);
  EXPECT_EQ(login.CurSrvName(), "Elsewhere");
  EXPECT_EQ(GlobalSettings::LoginDetailInfo->userName, "a;b");
}

TEST_F(Login, AGateInfoReplyLeadsToThatGate) {
  EnterWorld();
  server.ForgetRequests();
  server.Mute<ClientLoginGateReq>();
  // A refusal is told in the server's words, and leads to no gate.
  ConfigMgr::Inst().MsgError.Put({.id = static_cast<int>(RET_LOGIN_ILLEGAL_REQUEST), .content = "Not here."});
  // Either way the gate-info server is done with, and its connection closes.
  Connection& gateInfo = GameNetWork::Inst().GetZoneServerConnection();
  const auto askGateInfo = [&] {
    const Ptr<SandboxPeer> before = server.Peer(NetConnectType::NET_CONNECT_ZONE_SERVER);
    gateInfo.Connect(SandboxServer::kHost, server.Port(NetConnectType::NET_CONNECT_ZONE_SERVER));
    Await("the gate-info server",
          [&] { return gateInfo.IsConnected() && server.Peer(NetConnectType::NET_CONNECT_ZONE_SERVER) != before; });
    return server.Peer(NetConnectType::NET_CONNECT_ZONE_SERVER);
  };
  ClientGateInfoRsp refused;
  refused.set_retCode(RET_LOGIN_ILLEGAL_REQUEST);
  askGateInfo()->Send(refused);
  Await("the refusal", [&] { return player.Alert() == "Not here."; });
  EXPECT_EQ(server.Unexpected<ClientLoginGateReq>(), 0);
  EXPECT_FALSE(gateInfo.IsConnected()) << "after a refusal";

  ClientGateInfoRsp gate;
  gate.set_ip(SandboxServer::kHost);
  gate.set_port(server.Ports().game);
  askGateInfo()->Send(gate);
  // It logs in with the account's token, the channel and the device.
  const ClientLoginGateReq gateLogin = server.Expect<ClientLoginGateReq>();
  EXPECT_EQ(gateLogin.token(), Account().token);
  EXPECT_EQ(gateLogin.uid(), Account().uid);
  EXPECT_EQ(gateLogin.channelId(), GlobalSettings::platformType);
  EXPECT_EQ(gateLogin.loginTimeStamp(), LoginProcessor::Inst().m_loginTokenTime);
  EXPECT_EQ(gateLogin.loginfo().udid(), Device::Facts().uniqueId);
  EXPECT_EQ(gateLogin.loginfo().device_screen(), Format("{0}X{1}", Screen::Height(), Screen::Width()));
  EXPECT_FALSE(gateInfo.IsConnected()) << "after the gate";
}

TEST_F(Login, APingSetsTheClockByHalfItsRoundTrip) {
  constexpr auto kPing = ClientToServerCmd::CLIENT_TO_LOGIC_PING;
  ChooseServer();
  server.Mute(kPing);
  RunSeconds(9);
  EXPECT_EQ(server.Unexpected(kPing), 0);
  EXPECT_NEAR(static_cast<double>(Decode<PingLogicServer>(server.Expect(kPing).body).clientTick()),
              static_cast<double>(ServerClock::CurMilliTime()), 100)
      << "it carries the client's time";
  RunSeconds(2);
  PingRsp pong;
  pong.set_currentmsTime(1'900'000'000'000);
  server.Reply(ServerToClientCmd::SERVER_TO_CLIENT_PING, pong);
  EXPECT_NEAR(GameData::Inst().socketFPS, 2100, 150);
  EXPECT_NEAR(ServerClock::CurMilliTime() - pong.currentmsTime(), 1100, 150);
}

// Giving up on a lost connection ends the automatic fight, and its log says so.
TEST_F(Login, ALostConnectionEndsTheAutomaticFightAndItsLogSaysSo) {
  EnterWorld();
  AutoFightSetMgr& fight = AutoFightSetMgr::Inst();
  fight.StartAutoFight();
  login.ReConnectLogic();
  EXPECT_EQ(player.Alert(), "The connection to the server is lost. Try again?");
  ASSERT_FALSE(fight.infos.IsEmpty());
  EXPECT_THAT(fight.infos.First()->content, HasSubstr("Lost the connection after"));
}

// The OK comes while the map is still loading.
TEST_F(Login, AKickDuringTheLoadEndsAtTheLoginScene) {
  const uint64_t id = Role().info.playerId();
  ChooseServer();
  login.RequestEnterRole(id);
  Await("the load", [] { return SceneMgr::Inst().IsLoading(); });
  login.AlertCallback(AlertReturnType::OK);
  Await("the login scene", IsAtLoginScene);
  EnterWorld();
}

TEST_F(Login, AKickIsExplainedAndNeverReconnected) {
  EnterWorld();
  NotifyLogoutGame kick;
  kick.set_flag(LOGOUT_FLAG::LOGOUT_FLAG_REPLACE);
  server.Peer()->Send(kick);
  server.Peer()->Close();
  LetTimePass(45);
  EXPECT_THAT(player.Alert(), HasSubstr("another device"));
  EXPECT_EQ(server.Unexpected<ClientReConnectReq>(), 0);
  player.Shot("login/kicked");
  player.Tap("OK");
  Await("the login scene", IsAtLoginScene);
  EnterWorld();
}

// The sandbox's own word that the account has logged in elsewhere: the first client is told why, goes back to the login
// scene and does not reconnect, and the account plays on where it logged in last.
TEST_F(Login, ASecondLoginElsewhereEndsThisOne) {
  EnterWorld();
  BareLine elsewhere(server, NetConnectType::NET_CONNECT_GAME_SERVER);
  ClientLoginGateReq gate;
  gate.set_uid(Account().uid);
  gate.set_token(Account().token);
  elsewhere.Send(gate);
  ASSERT_TRUE(elsewhere.Gets(ClientLoginGateRsp::kReply));
  AwaitAlert("another device");
  LetTimePass(45);
  EXPECT_EQ(server.Unexpected<ClientReConnectReq>(), 0);
  EnterGame entry;
  entry.set_charId(Role().info.playerId());
  elsewhere.Send(entry);
  EXPECT_TRUE(elsewhere.Gets(ServerToClientCmd::LOGIC_TO_CLIENT_PLAYERINFO));
  player.Tap("OK");
  Await("the login scene", IsAtLoginScene);
}

// A kick ends its session for good, not the next one: back at the login scene, the publisher's sign-in shows that it
// waits for its answer.
TEST_F(Login, AfterAKickThePublishersSignInShowsThatItWaits) {
  // The account service holds its answer until the test has looked.
  std::promise<void> looked;
  http.Route("/api/Account/", [answer = looked.get_future().share()](const HttpRequest&) {
    answer.wait();
    return HttpReply{"{}"};
  });
  ServiceSettings::accountService = http.Url();
  EnterWorld();
  NotifyLogoutGame kick;
  kick.set_flag(LOGOUT_FLAG::LOGOUT_FLAG_REPLACE);
  server.Peer()->Send(kick);
  server.Peer()->Close();
  AwaitAlert("another device");
  player.Tap("OK");
  Await("the login scene", IsAtLoginScene);
  VorskSDKManager::Inst().Login("ann", "hunter2");
  EXPECT_TRUE(IsBusy());
  looked.set_value();
}

}  // namespace
}  // namespace kelm
