/*
 * Runs the account login as a state machine that Update drives frame by frame. Login enters the
 * connect state, Update connects and then sends the request, and in the state after that it limits
 * the wait by unreadable replies and by time. The connected event sends nothing itself: it stamps
 * the time or reports the failure. Failures that end the attempt are passed to LoginMgr with
 * false, which marks them as not concerning the game connection.
 */
#include "login/LoginProcessor.h"

#include "core/GlobalSettings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Clock.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LoginMgr.h"
#include "login/LoginRet.h"
#include "login/LoginServer.h"
#include "net/GameNetWork.h"
#include "net/transport/NetSession.h"
#include "protocol/Login.h"

namespace kelm {
namespace {

using enum LOGIN_STATE;

constexpr double kMaxOpenSeconds = 120;
// A login server whose replies fail to be read this many times cannot be understood: the login fails.
constexpr int kMostFailedReplies = 10;

}  // namespace

LoginProcessor::LoginProcessor() : m_connection(GameNetWork::Inst().GetLoginServerConnection()) {}

bool LoginProcessor::Init() {
  m_loginState = LOGIN_STATE_NULL;
  m_connection.RegisterConnectedEvent({this, &LoginProcessor::OnConnectedLoginServer});
  m_connection.RegisterClosedEvent({this, &LoginProcessor::OnClosedLoginServer});
  return true;
}

void LoginProcessor::Update() {
  if (m_loginState == LOGIN_STATE_CONNECT_SERVER) {
    // Reached on each frame until the connection stands. ConnectLoginServer returns at once while
    // an attempt is under way.
    if (!m_connection.IsConnected()) return ConnectLoginServer();
    AccountLogin();
  }
  if (m_loginState != LOGIN_STATE_SERVER_LOGIN || !m_connection.IsConnected()) return;
  const Ptr<NetSession>& session = m_connection.Session();
  if (session && session->FailedReplies() >= kMostFailedReplies) {
    Log::Error("the login server's replies cannot be read; the login is given up");
    // Closing leaves the state at SERVER_LOGIN, so it is the connection test above that keeps
    // later frames from reporting the same failure again.
    CloseLoginServer();
    return LoginMgr::Inst().ConnnectError(false);
  }
  // Counted from the moment of connecting: a connection made at 50 is given up once the time is
  // past 170.
  if (Clock::RealTime() - lastSendData <= kMaxOpenSeconds) return;
  CloseLoginServer();
  LoginMgr::Inst().AlertNetErrorMessage(SessionCloseFlag::CLOSE_FLAG_TIMEOUT, false);
}

void LoginProcessor::Login() {
  CloseLoginServer();
  // First, since the busy indicator stays away for as long as the last logout is remembered.
  LoginMgr::Inst().ReLoginGame();
  LoadingMgr::Inst().SetChrysanthemum();
  // Set last, because CloseLoginServer turns this very state into a failure. From here the next
  // Update does the connecting.
  m_loginState = LOGIN_STATE_CONNECT_SERVER;
}

void LoginProcessor::CloseLoginServer() {
  Log::Info("Close login server...");
  m_connection.Close();
  // Or the next frame would connect again.
  if (m_loginState == LOGIN_STATE_CONNECT_SERVER) m_loginState = LOGIN_STATE_FAIL;
}

void LoginProcessor::ConnectLoginServer() {
  if (m_connection.IsConnecting()) return;
  std::string ip;
  uint16_t port = 0;
  const bool hasAddress = Guarded("no login server", [&] {
    ip = GlobalSettings::LoginServerIP();
    port = GlobalSettings::LoginServerPort();
  });
  // A missing address is handled like a failed connect. The state becomes FAIL, so Update does not
  // try again on each frame.
  if (!hasAddress) return OnConnectedLoginServer(m_connection, false);
  if (!m_connection.Connect(ip, port)) return Log::Info("Connect LoginServer failed!");
  Log::Info("Connect to login server  ... {0}:{1}", ip, port);
}

void LoginProcessor::AccountLogin() {
  const Ptr<LoginRet>& platformAccount = GlobalSettings::LoginDetailInfo;
  ClientLoginReq request;
  request.set_channelId(GlobalSettings::platformType);
  // A platform account takes precedence and is sent as its whole JSON. The typed name serves only
  // when there is none.
  request.set_sdkString(platformAccount ? platformAccount->jsonStr : GlobalSettings::LoginAccount);
  request.set_device(Device::Facts().uniqueId);
  const bool sent = GameNetWork::Inst().SendDataToLoginServer(request.kRequest, request);
  // Either result leaves the connect state, so the next frame does not send the request a second
  // time.
  m_loginState = sent ? LOGIN_STATE_SERVER_LOGIN : LOGIN_STATE_FAIL;
}

void LoginProcessor::OnConnectedLoginServer(Connection&, bool success) {
  if (success) {
    Log::Info("Connect LoginServer Success...");
    // Starts the wait that Update limits to kMaxOpenSeconds.
    lastSendData = Clock::RealTime();
    return;
  }
  Log::Info("Connect LoginServer Fail...");
  m_loginState = LOGIN_STATE_FAIL;
  LoginMgr::Inst().ConnnectError(false);
}

void LoginProcessor::OnClosedLoginServer(Connection&, SessionCloseFlag flag) {
  LoginMgr::Inst().AlertNetErrorMessage(flag, false);
  Log::Info("Close LoginServer...");
}

}  // namespace kelm
