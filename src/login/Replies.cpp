// What the login, zone and game servers say about getting into the world and staying there.
#include "net/Replies.h"

#include "base/Checked.h"
#include "config/tables/Msg.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Clock.h"
#include "features/instances/pk/UIPkMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginEventParam.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/ZoneProcessor.h"
#include "login/sdk/Channel.h"
#include "login/sdk/VorskSDKManager.h"
#include "net/Refusal.h"
#include "protocol/Login.h"
#include "protocol/World.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NetActor.h"
#include "world/actors/Player.h"
#include "world/actors/sync/SceneProto.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

constexpr int kMsgAccountToBeDeleted = 100984;
constexpr int kSoundRoleCreated = 580140017;

// Meaningful only while the answer to a ping is being handled, as it measures from the last ping
// sent: one sent at 12.00 seconds and answered at 12.25 gives 250.
int PingMilliseconds() { return TruncateToInt((Clock::RealTime() - LogicProcessor::Inst().LastSendPingTime()) * 1000); }

void AcceptAccount(const ClientLoginRsp& reply) { LoginMgr::Inst().AccountLogin(reply.Encode(), "", nullptr, false); }

void OfferToKeepAccount(const ClientLoginRsp& reply) {
  LoadingMgr::Inst().CloseChrysanthenum();
  // The lambda keeps its own copy of the reply, because the player answers after the handler has
  // returned. The login connection stays open meanwhile, since the answer to the cancellation
  // arrives on it.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgAccountToBeDeleted, [reply](AlertReturnType retn) {
    if (retn != AlertReturnType::OK) return LoginMgr::Inst().ReGoToLoginScene(false);
    AcceptAccount(reply);
    LoginMgr::Inst().RequestCancelDelAccount();
  });
}

// The player may try again from the same window, so the wait for the world is over.
void EndRefusedEntry(int code) {
  LoginMgr::Inst().refusedEntry = code;
  LoginMgr::Inst().EnterWorldRetn();
  LoadingMgr::Inst().CloseChrysanthenum();
}

// The refusal is the login server's last word: its connection closes, or its idle guard would follow the refusal two
// minutes later with a time-out of its own.
void EndRefusedLogin(ERetCode code) {
  LoginMgr::Inst().refusedLogin = static_cast<int>(code);
  LoginProcessor::Inst().CloseLoginServer();
}

}  // namespace

namespace LoginNetHandle {

ON_REPLY(OnAccountLogin, ClientLoginRsp) {
  // Refusals are dealt with first, so the deletion time is read only from an accepted reply. A
  // time other than 0 leaves the decision to the player, and that path must not reach the
  // CloseLoginServer below.
  if (RefusedWithMessage(reply.err())) return EndRefusedLogin(reply.err());
  if (reply.deleteAccountTime() != 0) return OfferToKeepAccount(reply);
  AcceptAccount(reply);
  LoginProcessor::Inst().CloseLoginServer();
}

ON_COMMAND(LOGIN_TO_CLIENT_SELECT_ZONE, OnServerSelect) {}

ON_REPLY_TO(LOGIN_TO_CLIENT_PING, OnPing, PingRsp) {
  ServerClock::Synchronize(reply.currentmsTime());
  GameData::Inst().socketFPS = PingMilliseconds();
}

ON_REPLY(CancelDelAccount, LoginToClientDeleteAccountCancleRsp) {
  LoadingMgr::Inst().CloseChrysanthenum();
  // The list has been taken already, so the login connection is done with either way; left open, its two-minute guard
  // would end the session, in the world as well.
  if (RefusedWithMessage(reply.result())) return LoginProcessor::Inst().CloseLoginServer();
  LoginMgr::Inst().ResponseCancelDelAccount(reply);
}

}  // namespace LoginNetHandle

namespace ZoneNetHandle {

ON_REPLY(OnZoneLogin, ClientGateInfoRsp) {
  LoginMgr::Inst().ResetLoginOutTime();
  // AlertErrorMessage closes the zone connection itself, so a refusal needs no close here.
  if (reply.retCode() != ERetCode::RET_SUCCESS) return LoginMgr::Inst().AlertErrorMessage(reply.retCode());
  // Once the gate's address is known, the zone connection has done its work. The port is cut to 16
  // bits and so has to lie within 0 to 65535.
  LogicProcessor::Inst().ConnectGameServer(reply.ip(), static_cast<uint16_t>(reply.port()), false);
  ZoneProcessor::Inst().CloseServer();
}

}  // namespace ZoneNetHandle

namespace LogicNetHandle {

ON_REPLY_TO(SERVER_TO_CLIENT_PING, OnPing, PingRsp) {
  // Taken once and before anything else, so that the work below does not lengthen it.
  const int roundTrip = PingMilliseconds();
  // The server's time is about half a round trip old when it arrives: with 5000 in the reply and a
  // round trip of 80, the clock is set to 5040.
  ServerClock::Synchronize(reply.currentmsTime() + roundTrip / 2);
  GameData::Inst().socketFPS = roundTrip;
  // ReConnect measures the session's age from this moment. Without the update, even a lively
  // session would come to look too old to resume.
  LogicProcessor::Inst().m_lastRecvPingTime = Clock::RealTime();
}

ON_REPLY(OnLoginQueue, ServerToClientQueue_RSP) {
  // Comes before the refusal test, so that any answer from the queue counts.
  LoginMgr::Inst().ResetLoginOutTime();
  if (Refused(reply.retCode())) return;
  // A number of 0 raises no event, so listeners are told only of a real wait.
  if (reply.nNum() != 0) LoginEventParam::Dispatch(LoginEventType::Waiting, reply.nNum());
}

ON_REPLY(OnLoginGateServerResult, ClientLoginGateRsp) {
  if (Refused(reply.ret())) {
    Log::Info("Login Logic Fail With Error Code({0})!", reply.ret());
    return Log::Info("Please ReLogin...");
  }
  Log::Info("Logged in at the logic server");
  LoginMgr::Inst().ResponseAccount(reply);
}

ON_REPLY(OnCreateCharacter, ClientCreateCharacterResponse) {
  const int result = reply.result();
  // Stands ahead of both kinds of refusal below, so that the wait is over whichever message
  // follows.
  if (result != 0) EndRefusedEntry(result);
  if (result == static_cast<int>(ERetCode::RET_LOGIN_CHARACTER_NAME_EXISTS)) {
    // A name that is taken gets the table's wording. Without a row for the code, the alert shows
    // the bare number after "error:".
    const auto row = ConfigMgr::Inst().MsgError.GetData(result);
    return AlertMgr::Inst().Show(AlertType::MSG, row ? row->content : Format("error:{0}", result));
  }
  if (Refused(result)) return;

  // The reply carries the new character's number, so the player enters the world with it at once
  // instead of choosing it from the list.
  const uint64_t roleId = reply.newCharacterInfo().charId();
  AudioMgr::Inst().PlayAudioUI(kSoundRoleCreated, kSoundRoleCreated);
  LoginMgr::Inst().RequestEnterRole(roleId);
  if (Channel::Is(Channel::kPublisherAndroid)) VorskSDKManager::Inst().SendRole(roleId);
}

ON_REPLY(OnDelCharacter, ClientDelCharacterRsp) {
  // The role is handed on for removal only after the server has agreed. A refusal leaves it as it
  // was.
  if (Refused(reply.retcode())) return;
  LoginMgr::Inst().ResponseDelRole(reply.charId());
}

ON_REPLY(OnCancelDelCharacter, ClientDelCharacterCancelRsp) {
  if (Refused(reply.retcode())) return;
  LoginMgr::Inst().ResponseCancelDelRole(reply.charId());
}

ON_REPLY(OnEnterRsp, CenterToClientEnterRsp) {
  // Success needs nothing here, as the entry goes on in OnPlayerInfo.
  if (reply.result() == 0) return;
  EndRefusedEntry(reply.result());
  // Other codes show their usual message and leave the player on the same screen. For a server
  // that is not open yet, the text comes from GetSrvContent, and OK leads back to the login scene
  // through AlertCallback.
  if (reply.result() != static_cast<int>(ERetCode::RET_NOT_OPEN_TIME)) {
    RefusedWithMessage(reply.result());
    return;
  }
  LoginMgr& login = LoginMgr::Inst();
  AlertMgr::Inst().Show(AlertType::OK, "", login.GetSrvContent(), {&login, &LoginMgr::AlertCallback});
}

ON_REPLY(OnPlayerInfo, PlayerClientInfo) {
  SceneMgr::Inst().deadTime = reply.deadtime();
  const Ref<Player> player = ActorMgr::Inst().GetPlayerMain();
  player->set_id(reply.playerId());
  const Vec3 place(reply.posX(), reply.posY(), reply.posZ());
  // An implausible place is ignored, and the player keeps the position it had.
  if (SceneProto::IsPlausible(place, reply.playerId())) player->SetPositionMapAuto(place.x, place.y, place.z, true);
  // Properties and skills are filled in before ResponseEnterWorld, so that whatever it starts
  // finds them in place.
  NetActor::SetPlayerClientInfo(reply, *GameData::Inst().m_playerProperty, *GameData::Inst().m_playerSkillData);
  LoginMgr::Inst().ResponseEnterWorld(reply.mapId());
  UIPkMgr::Inst().AddRedPlayer(reply.red_player());
  SceneCameraMgr::Inst().renderNow();
}

ON_REPLY(OnReconnect, CenterToClientReconnctResultRsp) {
  Log::Info("Client OnReconnect==={0}", static_cast<ERetCode>(reply.result()));
  LoginMgr& login = LoginMgr::Inst();
  login.allLastTime[LoginMgr::kReconnectAnswered] = ServerClock::CurTime();
  // Success ends the break and disarms the guard. Any other result closes the connections and
  // shows the final message, whose OK leads to the login scene.
  reply.result() == 0 ? login.ReConnected() : login.ReconnectError();
}

ON_REPLY(OnLogout, NotifyLogoutGame) { LoginMgr::Inst().ResponseLoginOut(reply); }

ON_REPLY(OnDelAccount, CenterToClientDeleteAccountRsp) {
  // Closed before the result is looked at, so that a refusal ends the wait too.
  LoadingMgr::Inst().CloseChrysanthenum();
  if (RefusedWithMessage(reply.result())) return;
  LoginMgr::Inst().ResponseDelAccount(reply);
}

ON_REPLY(OnQavoPrelogin, CenterToClientQavoPreLoginRsp) { RefusedWithMessage(reply.result()); }

}  // namespace LogicNetHandle
}  // namespace kelm
