// LoginMgr: from the choice of a server, through the roles, into the world.
#include "config/tables/Map.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "core/utility/Texts.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/sdk/AnalyticsKits.h"
#include "login/wwwLoad.h"
#include "net/GameNetWork.h"
#include "protocol/Login.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kTextNotOpenYet = 1;
constexpr int kTextMaintenance = 2;
constexpr int kNoteHandOver = 19;
constexpr int kSoundRoleDeleted = 580140018;
constexpr int kDefaultMap = 100001;
constexpr int kOnlyRace = 1;
constexpr int kFirstLevel = 1;
constexpr float kRoleListSeconds = 15;
constexpr float kEntrySeconds = 20;

uint32_t AccountUid() { return LoginProcessor::Inst().m_accountUID; }

}  // namespace

// Checks whether a server may be entered, but does not connect; after true the caller goes on to
// _RequestLoginEnter, as AutoLogin does. A server that is not in the list fails without a message,
// one that is closed or not yet open with an alert.
bool LoginMgr::RequestLoginEnter(int srv, bool) {
  // ResponseAccount clears this once the role list has come, which is what AutoLogin waits for.
  isInSrvLogin = true;
  mSrv = srv;
  const Ptr<LoginSrvData> server = m_loginAreaLibray->GetSrvData(srv);
  if (!server) return false;

  const bool opensLater = server->openTime > ServerClock::CurTime();
  if (!opensLater && server->m_state != LoginSrvData::kStateClosed) return true;
  // The opening time goes first: a server that is both closed and not yet open tells when it
  // opens.
  const std::string reason = opensLater ? GetSrvContent() : wwwLoad::Texts().GetData(kTextMaintenance)->content;
  AlertMgr::Inst().Show(AlertType::OK, "", reason);
  return false;
}

// Speaks of the server in mSrv, which must be a listed one; RequestLoginEnter sets and checks it
// before asking for the text.
std::string LoginMgr::GetSrvContent() const {
  return Utility::getContentFromString(wwwLoad::Texts().GetData(kTextNotOpenYet)->content,
                                       GetStringByTime(GetCurSrv(mSrv)->openTime));
}

std::string LoginMgr::GetStringByTime(const std::string& time) const {
  const DateTime opening = Utility::getDateTimeFromTime(UIUtility::getTimeFromString(time));
  return UIUtility::setTextColor(opening.ToString("yyyy-MM-dd HH:mm"), TextType::LittleTitle);
}

void LoginMgr::_RequestLoginEnter(int srv) {
  const Ptr<LoginSrvData> server = m_loginAreaLibray->GetSrvData(srv);
  if (!server) return Log::Error("server {0} is not in the list", srv);
  LoadingMgr::Inst().SetChrysanthemum();
  // SetLastSrvId files the played role under this id, so it has to be set before a role is made or
  // entered.
  mCurSrvId = srv;
  // Two limits with similar names follow each other here: LoginOutTime ends, and ToLogicMask arms
  // LoginOutTimeCallback, which gives the role list 15 seconds.
  Disarm(&LoginMgr::LoginOutTime);
  // Ahead of the connect, which may fail at once and then has to find the time-out to end it.
  ToLogicMask();
  LogicProcessor::Inst().ConnectGameServer(server->ip, static_cast<uint16_t>(server->port), false);
}

void LoginMgr::ToLogicMask() { Arm(&LoginMgr::LoginOutTimeCallback, kRoleListSeconds); }

void LoginMgr::LoginOutTimeCallback() { GiveUp(kMsgConnectionFailed); }

void LoginMgr::ResetLoginOutTime() { Disarm(&LoginMgr::LoginOutTimeCallback); }

void LoginMgr::ResponseAccount(const ClientLoginGateRsp& rspPack) {
  isInSrvLogin = false;
  // After a reconnect this list also ends the wait for an entry that the lost connection took with it.
  DisarmTimeOuts();
  LoadingMgr::Inst().CloseChrysanthenum();
  Log::Info("Response character info list count = {0}", rspPack.charInfoList().Count());
  // Replaced, not merged, so that a role the server no longer reports does not linger after a
  // reconnect.
  m_roleLibrary->ClearAll();
  for (const CharacterDBSimpleInfo& info : rspPack.charInfoList()) {
    const auto role = New<RoleData>();
    role->SetNetData(info);
    m_roleLibrary->AddItem(role);
  }
  // Sent after the library has been filled, so that listeners find the new roles in it.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Logic_Enter);
  ZUVUzuduvOzud_360("selectServer");
}

void LoginMgr::RequestCreateRole(const std::string& roleName, int vocation, int gender) {
  // Cleared before sending, or a refusal of an earlier attempt would pass for the answer to this
  // one; AutoLogin waits on this field.
  refusedEntry = 0;
  LoadingMgr::Inst().SetChrysanthemum();
  JudgeEnterGameOutTime();

  ClientCreateCharacterReq request;
  request.set_name(roleName);
  request.set_sex(gender);
  request.set_prof(vocation);
  request.set_race(kOnlyRace);
  request.set_uid(AccountUid());
  GameNetWork::Inst().SendDataToLogicServer(request);

  // Files the server as last played when the request goes out, without waiting for the answer. A
  // new role has no record to read a level from, hence kFirstLevel.
  SetLastSrvId(vocation, gender, kFirstLevel);
  isCreate = true;
  AnalyticsKits::ReportRegistration(ToText(AccountUid()));
}

// Records the role's profession, sex and level with the server, then leaves the sending to the
// overload that takes an id. Calling that one directly leaves isCreate and the stored server list
// as they were.
void LoginMgr::RequestEnterRole(const Ptr<RoleData>& data) {
  isCreate = false;
  // First, because the last role is stored under the last server.
  SetLastSrvId(data->m_vocation, data->m_gender, data->m_level);
  RequestEnterRole(data->m_roleId);
  AnalyticsKits::ReportLogin(ToText(AccountUid()));
}

void LoginMgr::RequestEnterRole(uint64_t roleid) {
  refusedEntry = 0;
  mRoleId = roleid;
  LoadingMgr::Inst().SetChrysanthemum();
  JudgeEnterGameOutTime();
  SetSelRoleId(roleid);

  EnterGame request;
  request.set_charId(roleid);
  request.set_uid(AccountUid());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// One limit of 20 seconds serves both making and entering a role. EnterWorldRetn ends it, as does
// a new role list; otherwise GiveUp runs.
void LoginMgr::JudgeEnterGameOutTime() { Arm(&LoginMgr::EnterGameOutTime, kEntrySeconds); }

void LoginMgr::EnterGameOutTime() { GiveUp(kMsgConnectionFailed); }

void LoginMgr::EnterWorldRetn() { Disarm(&LoginMgr::EnterGameOutTime); }

void LoginMgr::ResponseEnterWorld(int mapid) {
  // A map id without a configuration is replaced by kDefaultMap, so that an unknown id still leads
  // to a scene.
  SceneMgr::Inst().LoadScene(ConfigMgr::Inst().MapMap.configs().Contains(mapid) ? mapid : kDefaultMap, true);
}

void LoginMgr::RequestDelRole(uint64_t roleid) {
  ClientDelCharacterReq request;
  request.set_charid(roleid);
  request.set_uid(AccountUid());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LoginMgr::RequestCancelDelRole(uint64_t roleid) {
  ClientDelCharacterCancelReq request;
  request.set_charid(roleid);
  request.set_uid(AccountUid());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// The role is marked, not removed: it stays in the library with the server's time in
// delelteCharTime, and ResponseCancelDelRole sets that back to 0. The sound and the event go out
// even if the id is not in the library.
void LoginMgr::ResponseDelRole(uint64_t roleid) {
  if (const Ptr<RoleData> role = m_roleLibrary->GetRoleData(roleid)) {
    LastRoleName = role->m_name;
    role->delelteCharTime = ServerClock::CurTime();
  }
  AudioMgr::Inst().PlayAudioUI(kSoundRoleDeleted, kSoundRoleDeleted);
  GameEvent::Inst().DispatchEvent(enumGameEvent::Role_Del, roleid);
}

void LoginMgr::ResponseCancelDelRole(uint64_t roleid) {
  if (const Ptr<RoleData> role = m_roleLibrary->GetRoleData(roleid)) role->delelteCharTime = 0;
  // The same event as for a deletion, but without a role id, so a listener must not count on one.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Role_Del);
}

void LoginMgr::RequestDelAccount() {
  LoadingMgr::Inst().SetChrysanthemum();
  ClientToCenterDeleteAccountReq request;
  request.set_state(ClientToCenterDeleteAccountReq::enDeleteState::enDeleteState_Yes);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LoginMgr::ResponseDelAccount(const CenterToClientDeleteAccountRsp&) { ReGoToLoginScene(false); }

void LoginMgr::RequestCancelDelAccount() {
  LoadingMgr::Inst().SetChrysanthemum();
  const ClientToLoginDeleteAccountCancleReq request;
  // Goes to the login server, whereas RequestDelAccount goes to the logic server;
  // ResponseCancelDelAccount then closes the login connection.
  GameNetWork::Inst().SendDataToLoginServer(request.kRequest, request);
}

void LoginMgr::ResponseCancelDelAccount(const LoginToClientDeleteAccountCancleRsp&) {
  LoginProcessor::Inst().CloseLoginServer();
}

// Unlike the overload that checks a server, this one asks the player and hands over only on OK.
// The callback is captured by value, because the answer may come after this method has returned.
void LoginMgr::RequestLoginEnter(LoginEnterRetn loginEnterRetn) {
  ShowNote(kNoteHandOver, [this, loginEnterRetn](AlertReturnType retn) {
    if (retn == AlertReturnType::OK) HandOver(loginEnterRetn);
  });
  // Does not wait for the answer, so that the limit cannot strike while the player is still
  // deciding.
  Disarm(&LoginMgr::LoginOutTime);
}

// Without a current server the callback is not called at all.
void LoginMgr::HandOver(LoginEnterRetn loginEnterRetn) {
  const Ptr<LoginSrvData> server = CurServer();
  if (!server) return;
  mCurSrvId = server->m_srvId;
  // Server 3 on platform 2 gives "3;2;" and the server's name. The account's JSON, if there is
  // any, comes as a fourth part; being last, it can hold semicolons without shifting the others.
  std::string text = Format("{0};{1};{2}", mCurSrvId, GlobalSettings::platformType, CurSrvName());
  const Ptr<LoginRet>& account = GlobalSettings::LoginDetailInfo;
  if (account && !account->jsonStr.empty()) text += ";" + account->jsonStr;
  loginEnterRetn(zoneStream, text);
}

}  // namespace kelm
