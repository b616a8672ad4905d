/*
 * Ties the game connection to the login flow. ConnectGameServer stores the address and starts a
 * connect. The connected event then sends the first request, a full login or a session resume,
 * depending on isAutoConnect, which must therefore be settled before the connect. From then on
 * Update sends pings and watches for silence, while failures, closures and time-outs are handed to
 * LoginMgr.
 */
#include "login/LogicProcessor.h"

#include "app/ModuleList.h"
#include "core/GlobalSettings.h"
#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Clock.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/sdk/LogInfo.h"
#include "net/GameNetWork.h"
#include "protocol/Login.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr double kPingSeconds = 10;
constexpr float kReconnectSeconds = 20;

}  // namespace

LogicProcessor::LogicProcessor() : m_connection(GameNetWork::Inst().GetLogicServerConnection()) {}

bool LogicProcessor::Init() {
  m_connection.RegisterConnectedEvent({this, &LogicProcessor::OnConnectedLogicServer});
  m_connection.RegisterClosedEvent({this, &LogicProcessor::OnClosedLogicServer});
  return true;
}

void LogicProcessor::Update() { ProcessPingServer(); }

bool LogicProcessor::ConnectGameServer(const std::string& ip, uint16_t port, bool isReset) {
  LoginMgr::Inst().allLastData[LoginMgr::kInstanceInfoReceived] = 0;
  LoginMgr::Inst().allLastData[LoginMgr::kConnectWasReset] = isReset;
  // A plain connect drops a pending resume, so the connected event sends a full login. A reset
  // leaves the flag as AutoReConnectGameServer has set it.
  if (!isReset) isAutoConnect = false;
  m_ip = ip;
  m_port = port;
  if (m_connection.Connect(ip, port)) return true;
  Log::Info("Connect GameServer Failed...");
  return false;
}

void LogicProcessor::AutoReConnectGameServer() {
  if (!SceneMgr::Inst().isInLoginScene()) isAutoConnect = true;
  ConnectGameServer(m_ip, m_port, true);
}

void LogicProcessor::CloseGameServer() {
  ModuleList::LogicSocketClose();
  Log::Info("Manual Close LogicServer...");
  // Otherwise the time-out of a pending reconnect could still fire after this deliberate close.
  CancelReconnectTimeOut();
  m_connection.Close();
}

void LogicProcessor::SetIsRecvAllInfo(bool value) {
  mIsRecvAllInfo = value;
  // False only clears the flag. The time-out that belongs to the wait is started by
  // ApplyReconnect, not here.
  if (!value) return;
  LoadingMgr::Inst().CloseChrysanthenum();
  CancelReconnectTimeOut();
}

void LogicProcessor::OnConnectedLogicServer(Connection&, bool success) {
  if (!success) {
    Log::Info("Connect Logic Server Failed, Please ReLogin...");
    return LoginMgr::Inst().ConnnectError(true);
  }
  Log::Info("Connect GameServer Success...");
  Log::Info("Logging in at the logic server");
  // Stamps left over from an earlier connection would let the next Update report a time-out at
  // once.
  m_lastSendPingTime = Clock::RealTime();
  m_lastRecvPingTime = m_lastSendPingTime;
  isOutTime = false;
  LoginMgr::Inst().LogicConnected();
  ApplyLoginLogicServer();
}

void LogicProcessor::OnClosedLogicServer(Connection&, SessionCloseFlag flag) {
  LoginMgr::Inst().AlertNetErrorMessage(flag, true);
  Log::Error("DisConnect with Server, Please ReLogin...");
}

bool LogicProcessor::ApplyLoginLogicServer() {
  // Reads and clears the flag in one step, so one automatic reconnect asks for one resume. A later
  // connect sends a full login unless the flag is set again.
  if (std::exchange(isAutoConnect, false)) return ApplyReconnect();
  const LoginProcessor& account = LoginProcessor::Inst();
  ClientLoginGateReq request;
  request.set_uid(account.m_accountUID);
  request.set_channelId(GlobalSettings::platformType);
  request.set_token(account.m_logicToken);
  request.set_loginTimeStamp(account.m_loginTokenTime);
  request.set_loginfo(LogInfo::GetLogInfoProto());
  return GameNetWork::Inst().SendDataToLogicServer(request);
}

bool LogicProcessor::ApplyReconnect() {
  LoginMgr::Inst().allLastTime[LoginMgr::kReconnectSent] = ServerClock::CurTime();
  mIsRecvAllInfo = false;
  // Started before the request is sent and whatever the send returns, so a failed send also ends
  // in ReconnectOutTime after 20 seconds, unless SetIsRecvAllInfo(true) or CloseGameServer cancels
  // it first.
  GameTimer::Inst().AddCallBack({this, &LogicProcessor::ReconnectTimeOutCalback}, kReconnectSeconds);

  ClientReConnectReq request;
  request.set_uid(LoginProcessor::Inst().m_accountUID);
  request.set_token(LoginProcessor::Inst().m_logicToken);
  request.set_cid(cid);
  return GameNetWork::Inst().SendDataToLogicServer(request);
}

void LogicProcessor::ReconnectTimeOutCalback() { LoginMgr::Inst().ReconnectOutTime(); }

void LogicProcessor::CancelReconnectTimeOut() {
  GameTimer::Inst().DelCallBack({this, &LogicProcessor::ReconnectTimeOutCalback});
}

bool LogicProcessor::ApplyPingServer() {
  PingLogicServer ping;
  ping.set_clientTick(ServerClock::CurMilliTime());
  return GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_LOGIC_PING, ping);
}

void LogicProcessor::ProcessPingServer() {
  if (!m_connection.IsConnected()) return;
  const double now = Clock::RealTime();
  // The stamp moves only when the send succeeds, so a failed ping is tried again on the next
  // Update. After a ping at 100, the next is due at 110.
  if (now - m_lastSendPingTime >= kPingSeconds && ApplyPingServer()) m_lastSendPingTime = now;
  // With the default limit of 30 and a last reply at 100, silence is tolerated up to and including
  // 130. isOutTime then holds back further alerts until a new connection resets it.
  if (isOutTime || now - m_lastRecvPingTime <= m_maxOutTime) return;
  isOutTime = true;
  LoginMgr::Inst().AlertNetErrorMessage(SessionCloseFlag::CLOSE_FLAG_TIMEOUT, true);
}

}  // namespace kelm
