// LoginMgr: what follows when a connection is lost or the server ends the session.
#include "app/Game.h"
#include "app/ModuleList.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "engine/scene/Clock.h"
#include "features/guides/NewGuideManager.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginEventParam.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/ZoneProcessor.h"
#include "login/sdk/Channel.h"
#include "login/sdk/SDKService.h"
#include "protocol/Login.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMsgTimedOut = 100010;
constexpr int kMsgClosedByServer = 100011;
constexpr int kMsgExitOrRetry = 100126;
constexpr int kNoteServerUnreachable = 20;

// For so long the server keeps the session of a client that it has not heard from.
constexpr double kSessionSeconds = 1800;
constexpr float kRetrySeconds = 5;
// Covers the five seconds of kRetrySeconds and leaves as long again for the attempt itself.
constexpr float kGuardSeconds = 10;
constexpr int kManyAttempts = 6;

void OnPlatformLoggedOut() {
  // These channels bring up their own login screen.
  if (Channel::IsOneOf({23, 24, 25})) return;
  LoginEventParam::Dispatch(LoginEventType::RetnToLogin);
}

}  // namespace

void LoginMgr::AlertNetErrorMessage(SessionCloseFlag flag, bool isLogic) {
  // True means that ReConnect has taken the matter over, be it with an attempt, a question or an
  // alert of its own. A message from here would then be a second one.
  if (ReConnect(isLogic, false)) return;
  isLoginOut = true;
  switch (flag) {
    case SessionCloseFlag::CLOSE_FLAG_ERROR:
      return GiveUp(kMsgConnectionFailed);
    case SessionCloseFlag::CLOSE_FLAG_TIMEOUT:
      return GiveUp(kMsgTimedOut);
    case SessionCloseFlag::CLOSE_FLAG_PEER_CLOSE:
      return GiveUp(kMsgClosedByServer);
  }
}

void LoginMgr::ConnnectError(bool isLogic) {
  if (!ReConnect(isLogic, false)) GiveUp(kMsgConnectionFailed);
}

void LoginMgr::LogicConnected() { connectTimers = 0; }

// Starts another attempt at the game server's session, or asks the player about one. False tells
// the caller that the session cannot be resumed and that the player has yet to hear of it.
bool LoginMgr::ReConnect(bool isLogic, bool donow) {
  if (AppResume()) return true;
  LogicProcessor& game = LogicProcessor::Inst();
  // Only the game connection can be resumed, and only while its last ping answer is less than 1800
  // seconds old. The guard is disarmed as well, or it would still offer a retry after the final
  // message.
  if (!isLogic || Clock::RealTime() - game.m_lastRecvPingTime >= kSessionSeconds) {
    Disarm(&LoginMgr::ReconOutTime);
    return false;
  }

  // LogicConnected zeroes the count but leaves m_isInBreak set until ReConnected or ReLoginGame. A
  // loss between the two is therefore attempt 1 again, yet not the first of the break, and waits
  // five seconds before it connects.
  const bool isFirstAttempt = !std::exchange(m_isInBreak, true);
  ++connectTimers;
  // The first loss brings the count to 1 and connects at once. If that fails, the count is 2 and
  // the player is asked. The answer RETRY comes back with donow, makes the count 3 and passes this
  // test.
  if (connectTimers > 1 && !donow) {
    ReConnectLogic();
    return true;
  }

  LoadingMgr::Inst().SetReconnnect();
  game.CloseGameServer();
  Arm(&LoginMgr::ReconOutTime, kGuardSeconds);
  isFirstAttempt ? ReconCallback() : Arm(&LoginMgr::ReconCallback, kRetrySeconds);
  return true;
}

bool LoginMgr::AppResume() {
  if (!Game::Instance || !Game::Instance->pauseTime) return false;
  // Set by a call that found the pause too long, the flag lets the next call go on to the usual
  // checks instead of raising the alert again.
  if (std::exchange(isResumeError, false)) return false;
  if (Clock::RealTime() - *Game::Instance->pauseTime <= kSessionSeconds) return false;
  // Set before ReconnectError closes the connections, so that a call made from within it already
  // finds the flag.
  isResumeError = true;
  ReconnectError();
  return true;
}

void LoginMgr::ForgetPause() {
  Game::Instance->pauseTime.reset();
  // A flag left over from this pause would let the next overlong one slip by once.
  isResumeError = false;
}

void LoginMgr::ReconCallback() { LogicProcessor::Inst().AutoReConnectGameServer(); }

void LoginMgr::ReconOutTime() {
  // From a count of 6 on, the way leads through ReConnect, which also checks the session's age. A
  // session that is still young ends in the same question, because the count is above 1.
  if (connectTimers < kManyAttempts) return ReConnectLogic();
  if (!ReConnect(true, false)) ReconnectError();
}

void LoginMgr::ReconnectOutTime() { ReConnectLogic(); }

void LoginMgr::ReConnectLogic() {
  // This also disarms the timers, so neither a pending attempt nor the guard runs while the player
  // decides.
  Disconnect();
  AutoFightSetMgr::Inst().logLostConnect();
  if (SceneMgr::Inst().isInLoginScene() && isInSrvLogin) {
    return ShowNote(kNoteServerUnreachable, {this, &LoginMgr::AlertCallback});
  }
  AlertMgr::Inst().Show(AlertReturnType::ExitGame, AlertReturnType::RETRY, kMsgExitOrRetry,
                        {this, &LoginMgr::OnRetryAnswered}, false);
}

void LoginMgr::OnRetryAnswered(AlertReturnType retn) {
  if (retn == AlertReturnType::ExitGame) Game::ExitApplication(true);
  // Without donow, ReConnect would only ask the same question again.
  if (retn == AlertReturnType::RETRY && !ReConnect(true, true)) ReconnectError();
}

void LoginMgr::ReConnected() {
  loginFlag = LOGOUT_FLAG::LOGOUT_FLAG_NULL;
  m_isInBreak = false;
  connectTimers = 0;
  IsReConnected = true;
  // Left armed, the guard would close the restored connection and ask about a retry.
  Disarm(&LoginMgr::ReconOutTime);
}

void LoginMgr::ReconnectError() { GiveUp(kMsgConnectionFailed); }

void LoginMgr::ResponseLoginOut(const NotifyLogoutGame& rspPack) {
  isLoginOut = true;
  if (rspPack.flag() == LOGOUT_FLAG::LOGOUT_FLAG_NORMAL) return Log::Info("Logic Logout!");
  // Stored before ShowLoginOut, which uses the flag as the number of the note to show.
  loginFlag = rspPack.flag();
  Disconnect();
  ShowLoginOut();
}

void LoginMgr::ShowLoginOut() {
  ClearLoginData();
  ShowNote(static_cast<int>(loginFlag), {this, &LoginMgr::AlertCallback});
}

void LoginMgr::AlertErrorMessage(ERetCode flag) {
  ZoneProcessor::Inst().CloseServer();
  LoginProcessor::Inst().CloseLoginServer();
  // OK only resets the login state here. Unlike AlertCallback, it loads no scene.
  const kelm::AlertCallback startOver = [this](AlertReturnType retn) {
    if (retn == AlertReturnType::OK) ReLoginGame();
  };
  AlertMgr::Inst().ShowSrvRtnError(static_cast<int>(flag), startOver);
}

void LoginMgr::AlertCallback(AlertReturnType retn) {
  if (retn == AlertReturnType::OK) ReGoToLoginScene(false);
}

void LoginMgr::ReGoToLoginScene(bool isChangeSceneSDKLoginOut) {
  NewGuideManager& guide = NewGuideManager::Instance();
  guide.StopAllEffect();
  guide.StopCoroutines();
  guide.StopAll();
  FightHelper::Inst().StopAutoBottle();
  Disconnect();

  if (!UIStack::Inst().IsOnTop(WinID::UILogin)) ModuleList::ReLoginGame();
  // Has to be set before the scene is loaded, since LoadSceneFinished reads it.
  mIsChangeSceneSDKLoginOut = isChangeSceneSDKLoginOut;
  ToLoginScene();
  LoginEventParam::Dispatch(LoginEventType::Logout);
}

void LoginMgr::ToLoginScene() {
  UIMgr::Inst().ExitAllAlert();
  SDKService::Instance().isLogin = false;
  SceneMgr::Inst().LoadScene(SceneMgr::kLoginMap, true);
  curServer = nullptr;
  isInSrvLogin = true;
  ClearLoginData();
}

void LoginMgr::LoadSceneFinished() {
  // Reading and clearing the flag in one step ties the platform's logout to a single scene load.
  if (!std::exchange(mIsChangeSceneSDKLoginOut, false)) return;
  SDKService::Instance().Logout();
  SDKService::Instance().onLogoutCallback = &OnPlatformLoggedOut;
}

void LoginMgr::ReLoginGame() {
  IsReConnected = false;
  m_isInBreak = false;
  connectTimers = 0;
  loginFlag = LOGOUT_FLAG::LOGOUT_FLAG_NULL;
  isLoginOut = false;
  isRelogin = true;
  refusedLogin = 0;
  curServer = nullptr;
  ClearLoginData();
}

void LoginMgr::GiveUp(int messageId) {
  Disconnect();
  AlertMgr::Inst().Show(AlertReturnType::OK, AlertReturnType::NONE, messageId, {this, &LoginMgr::AlertCallback}, false);
}

void LoginMgr::Disconnect() {
  LogicProcessor::Inst().CloseGameServer();
  ZoneProcessor::Inst().CloseServer();
  LoginProcessor::Inst().CloseLoginServer();
  LoadingMgr::Inst().CloseChrysanthenum();
  DisarmTimeOuts();
}

void LoginMgr::DisarmTimeOuts() {
  Disarm(&LoginMgr::LoginOutTime);
  Disarm(&LoginMgr::LoginOutTimeCallback);
  Disarm(&LoginMgr::EnterGameOutTime);
  Disarm(&LoginMgr::ReconCallback);
  Disarm(&LoginMgr::ReconOutTime);
}

}  // namespace kelm
