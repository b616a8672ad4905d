/*
 * Takes an account from the typed name, or from the login server's reply, to a filled server list.
 * AccountLogin keeps the credentials, LoadLoginServer waits for the server data and offers a retry
 * if it fails, and AccountLoginCB builds the areas, arms the list's time-out and announces the
 * login. Two notions of the current server are kept apart: curServer is the selection, mCurSrvId
 * the one used for zone lookups.
 */
#include "login/LoginMgr.h"

#include "base/Text.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Ui.h"
#include "core/GlobalSettings.h"
#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LoginEventParam.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/ServerListBuilder.h"
#include "login/payment/ChargeMgr.h"
#include "login/sdk/LogInfo.h"
#include "login/sdk/SDKService.h"
#include "login/sdk/WWWUpload.h"
#include "protocol/Login.h"
#include "ui/framework/AlertMgr.h"
#include "update/DynUpdate.h"
#include "update/SubPackageMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr char kAccountKey[] = "loginpref";
constexpr int kNoteListExpired = 21;
constexpr float kListLifeSeconds = 120;

// The fields of a hand-over text. The account's JSON runs to the end.
enum HandOverField { kServerId, kChannel, kServerName, kAccountJson };

}  // namespace

LoginMgr::LoginMgr() {
  // Looks the zone up on each call, since mCurSrvId and zones change after construction. Without a
  // matching zone there is no opening time.
  ConfigMgrEx::zoneOpenTime = [this] {
    const Row<LoginServicerConfig> zone = CurSrvZone();
    return zone ? DateTime::Parse(zone->openTime) : std::nullopt;
  };
}

void LoginMgr::RequestLogin(const std::string& name, const std::string& pwd) {
  spwd = pwd;
  StartOwnLogin(name);
}

void LoginMgr::RequestRegister(const std::string& name, const std::string&) { StartOwnLogin(name); }

void LoginMgr::StartOwnLogin(const std::string& name) {
  Preferences::SetString(kAccountKey, name);
  sname = name;
  // Must be set before Login, because LoginProcessor sends this name when no platform account is
  // present.
  GlobalSettings::LoginAccount = name;
  SetVersionData();
  LoginProcessor::Inst().Login();
}

bool LoginMgr::isOwnUser() const { return !GetOwnUser().empty(); }

std::string LoginMgr::GetOwnUser() const { return Preferences::GetString(kAccountKey); }

void LoginMgr::SetVersionData() { GlobalSettings::LoginVersion = Utility::PluginGetAppVersion(); }

bool LoginMgr::isOnPc() const { return !Application::IsMobile(); }

void LoginMgr::AccountLogin(const std::string& stream, const std::string& extParam, ExtentParamRetn paramRetn,
                            bool qRCode) {
  m_extentParam = std::move(paramRetn);
  ReadHandOver(extParam);
  isQRCodeLogin = qRCode;

  const auto reply = Decode<ClientLoginRsp>(stream);
  LoginProcessor& processor = LoginProcessor::Inst();
  // LogicProcessor sends these three values back as its proof of login at the game server.
  processor.m_accountUID = reply.uid();
  processor.m_logicToken = reply.token();
  processor.m_loginTokenTime = reply.tokenTime();
  zoneStream = stream;

  LoadLoginServer(reply);
  SDKService::Instance().SubmitUserInfo(reply.sdkRspString());
  ChargeMgr::Inst().sdkRspString = reply.sdkRspString();
  WWWUpload::Instance().UpLoadSystem(ToText(reply.uid()));
}

// Reads "12;3;North;{"userid":"a;b"}" as server 12, channel 3 and name North. The split also cuts
// the JSON at its own semicolon, so the first three fields are removed and the rest is joined with
// ";" again, which restores {"userid":"a;b"}. The name is cleared first, or that of an earlier
// hand-over would still be returned by CurSrvName.
void LoginMgr::ReadHandOver(const std::string& extParam) {
  sdkExtParam.clear();
  if (extParam.empty()) return;
  List<std::string> fields(Split(extParam, ';'));
  const std::optional<int> server = ParseInt(fields.GetOr(kServerId));
  const std::optional<int> channel = ParseInt(fields.GetOr(kChannel));
  if (!server || !channel || !fields.HasIndex(kServerName)) Fail("the phone's hand-over text is malformed");

  mCurSrvId = *server;
  GlobalSettings::platformType = *channel;
  sdkExtParam = fields[kServerName];
  fields.RemoveRange(0, kAccountJson);
  // A text of just three fields is accepted and leaves LoginDetailInfo as it was.
  if (!fields.IsEmpty()) GlobalSettings::LoginDetailInfo = LoginRet::CreateFromJson(Join(fields, ";"));
}

void LoginMgr::LoadLoginServer(const ClientLoginRsp& rspPack) {
  // The reply is captured by value because the callback, and a retry after it, may run when the
  // caller's object is gone. The busy indicator is closed while the player is asked and set again
  // before the next attempt.
  wwwLoad::msInst->LoadLoginServer([this, rspPack](bool loaded) {
    if (loaded) return AccountLoginCB(rspPack);
    LoadingMgr::Inst().CloseChrysanthenum();
    DynUpdate::msInst->OfferFetchRetry([this, rspPack] {
      LoadingMgr::Inst().SetChrysanthemum();
      LoadLoginServer(rspPack);
    });
  });
}

void LoginMgr::AccountLoginCB(const ClientLoginRsp& rspPack) {
  LoadingMgr::Inst().CloseChrysanthenum();
  // A zero time stamp leaves the clock unsynchronised rather than setting it to zero.
  if (rspPack.loginTimeStamp() != 0) ServerClock::Synchronize(rspPack.loginTimeStamp());
  ServerClock::zoneSecs = rspPack.zoneTime();
  SubPackageMgr::Inst().isRecvReward = rspPack.isLoadReward();

  const std::optional<lastSrvData> last = GetLastSrvId();
  // A device without a remembered server passes nullopt, so the builder can tell that apart from
  // any id.
  const ServerListBuilder list(rspPack, last ? std::optional(last->svrid) : std::nullopt);
  zones = list.allowed;
  loginLastAccountLib->mList = list.characters;
  m_loginAreaLibray->mList = list.areas;

  Arm(&LoginMgr::LoginOutTime, kListLifeSeconds);
  // Sent last, so that a listener finds the lists already filled.
  LoginEventParam::Dispatch(LoginEventType::Login);
}

void LoginMgr::LoginOutTime() {
  Disarm(&LoginMgr::LoginOutTime);
  LoadingMgr::Inst().CloseChrysanthenum();
  // Once the player has left the login scene an expired list no longer matters, so this is logged
  // and no alert interrupts.
  if (!SceneMgr::Inst().isInLoginScene()) return Log::Error(">>>>>>> OnOther Scene Login");
  ShowNote(kNoteListExpired, {this, &LoginMgr::AlertCallback});
}

void LoginMgr::ClearLoginData() { m_loginAreaLibray->ClearAll(); }

// Chooses the default on first use and keeps it, without the event that SetCurServer sends. With
// no area loaded the result is null, and the next call tries again.
Ptr<LoginSrvData> LoginMgr::CurServer() {
  const Ptr<LoginAreaData> firstArea = m_loginAreaLibray->GetItemAtIndex(0);
  if (!curServer && firstArea) curServer = firstArea->m_lib->GetItemAtIndex(0);
  return curServer;
}

void LoginMgr::SetCurServer(const Ptr<LoginSrvData>& value) {
  // An unchanged choice sends no event, which also keeps a listener that sets the same server
  // again from looping.
  if (value == curServer) return;
  curServer = value;
  LoginEventParam::Dispatch(LoginEventType::Login);
}

std::string LoginMgr::CurSrvName() const {
  // The handed-over name wins over the zone's own until the next AccountLogin clears or replaces
  // it. With neither, the result is empty.
  if (!sdkExtParam.empty()) return sdkExtParam;
  const Row<LoginServicerConfig> zone = CurSrvZone();
  return zone ? zone->realName : "";
}

Row<LoginServicerConfig> LoginMgr::CurSrvZone() const { return GetCurSrv(mCurSrvId); }

// Searches only the servers allowed to this account, so callers must test the row before using it.
Row<LoginServicerConfig> LoginMgr::GetCurSrv(int srv) const {
  return zones.Find([&](const auto& zone) { return zone->servicerId == srv; });
}

void LoginMgr::ShowNote(int noteId, kelm::AlertCallback callback) {
  AlertMgr::Inst().Show(AlertType::OK, "", ConfigMgr::GetUiLoginCfg(noteId)->notesContent, std::move(callback));
}

// The method itself identifies the timer, so each time-out runs at most once at a time. Armed for
// 120 seconds at 0 and again at 100, it fires at 220 and not at 120.
void LoginMgr::Arm(void (LoginMgr::*timeOut)(), float seconds) {
  Disarm(timeOut);
  GameTimer::Inst().AddCallBack({this, timeOut}, seconds);
}

void LoginMgr::Disarm(void (LoginMgr::*timeOut)()) { GameTimer::Inst().DelCallBack({this, timeOut}); }

}  // namespace kelm
