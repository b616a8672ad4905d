#include "login/windows/servers/LoginSrvUI.h"

#include "app/Game.h"
#include "config/ConfigMgr.h"
#include "config/tables/Ui.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LoginEventParam.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/qr/QRCode.h"
#include "login/windows/servers/LoginSrvSelUI.h"
#include "net/GameNetWork.h"
#include "protocol/Login.h"
#include "resources/ABResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "update/DynUpdate.h"

namespace kelm {
namespace {

constexpr int kMsgRestartToUpdate = 100872;
constexpr int kNoteLogInFirst = 23;
constexpr int kNoteQueue = 22;  // The server's name, and the place in its queue.
constexpr float kQueueQuerySeconds = 120;
constexpr double kVersionFreshSeconds = 600;  // For so long, the start-up's version check still counts.

}  // namespace

COMPONENT(LoginSrvUI, Component,
          FIELDS(m_noticeBtn, m_accountBtn, m_selSrvBtn, m_enterBtn, m_qrcodeBtn, m_arenaName, m_srvName, noSrvName,
                 m_srvSelObj, m_waitingPanel, m_waitingInfo, noticeObj),
          OPTIONAL(qrCodeObj, qrCodeShowObj, qrCodeSuccessObj, qrCodeEffObj, qrCodeChgBtn), HANDLERS(QuitWaiting));

void LoginSrvUI::OnStarted() {
  m_noticeBtn->clicked += {this, &LoginSrvUI::noticeBtn_OnClick};
  m_accountBtn->clicked += {this, &LoginSrvUI::accountBtn_OnClick};
  m_selSrvBtn->clicked += {this, &LoginSrvUI::selSrvBtn_OnClick};
  m_enterBtn->clicked += {this, &LoginSrvUI::enterBtn_OnClick};
  m_qrcodeBtn->clicked += {this, &LoginSrvUI::m_qrcodeBtn_OnClick};
  if (qrCodeShowObj && qrCodeChgBtn) qrCodeChgBtn->clicked += {this, &LoginSrvUI::qrCodeChgBtn_OnClick};
  if (qrCodeObj) qrCodeObj->SetActive(LoginMgr::Inst().isOnPcAndNoChannel());
  m_qrcodeBtn->SetActive(false);
}

void LoginSrvUI::OnShown() {
  m_waitingPanel->SetActive(false);
  ShowData();
  m_srvSelObj->SetActive(false);
  m_srvSelObj->CloseRetn = {this, &LoginSrvUI::SrvSelCloseRetn};
  ShowCodeEffect(true);
  WhileShown::Of(this).Listen(enumGameEvent::Login_Event, {this, &LoginSrvUI::LoginRes});
}

void LoginSrvUI::ShowData() {
  LoginMgr& login = LoginMgr::Inst();
  m_srvdata = login.CurServer();
  if (!m_srvdata && login.LoginAreaLibaray()->GetItemCount() > 0) AlertMgr::Inst().Show(AlertType::MSG, "No Srv List");
  SetData();
}

// The servers come with the account's login, and go with its end.
bool LoginSrvUI::IsLoggedIn() { return LoginMgr::Inst().LoginAreaLibaray()->GetItemCount() > 0; }

// The login screen has the login texts, not yet the game's messages.
void LoginSrvUI::AskToLogInFirst() {
  AlertMgr::Inst().Show(AlertType::MSG, ConfigMgr::GetUiLoginCfg(kNoteLogInFirst)->notesContent);
}

void LoginSrvUI::SetData() {
  // There is no login to end before the first.
  m_accountBtn->SetActive(IsLoggedIn());
  m_arenaName->SetText(m_srvdata ? m_srvdata->areaName() : "");
  m_srvName->SetText(m_srvdata ? m_srvdata->m_srvName : "");
  m_srvName->SetActive(m_srvdata != nullptr);
  noSrvName->SetActive(!m_srvdata);
  // The servers, and the one played last, are the account's: before its login there is none to name.
  noSrvName->SetText(IsLoggedIn() ? "No server yet" : "Log in first");
  // Without a server Play only asks for a login, so it looks as if it could do nothing else.
  UIUtility::SetObjState(m_enterBtn->GetNode(), !m_srvdata);
}

void LoginSrvUI::LoginRes(const Any& param) {
  const Ptr<LoginEventParam> event = Cast<LoginEventParam>(param);
  if (event->type == LoginEventType::Logout || event->type == LoginEventType::Login) ShowData();
  if (event->type == LoginEventType::Waiting) ShowQueue(event->waitCount);
}

void LoginSrvUI::ShowQueue(uint32_t waitNum) {
  LoadingMgr::Inst().CloseChrysanthenum();
  m_waitingPanel->SetActive(true);
  const std::string text = Utility::getContentFromString(ConfigMgr::GetUiLoginCfg(kNoteQueue)->notesContent,
                                                         LoginMgr::Inst().CurServer()->m_srvName, waitNum);
  m_waitingInfo->SetText(Utility::changeEnterString(text));

  // The answer comes back here, and so asks again.
  GameTimer::Inst().DelCallBack({this, &LoginSrvUI::QueueCallback});
  GameTimer::Inst().AddCallBack({this, &LoginSrvUI::QueueCallback}, kQueueQuerySeconds);
}

void LoginSrvUI::QueueCallback() {
  ClientQueueIndexReq request;
  request.set_uid(LoginProcessor::Inst().m_accountUID);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LoginSrvUI::QuitWaiting() {
  GameTimer::Inst().DelCallBack({this, &LoginSrvUI::QueueCallback});
  m_waitingPanel->SetActive(false);
  LoginMgr::Inst().ReGoToLoginScene(false);
}

void LoginSrvUI::enterBtn_OnClick() {
  if (!IsLoggedIn()) return AskToLogInFirst();
  if (!m_srvdata || (m_srvdata->m_srvId == 0 && m_srvdata->ip.empty())) return;
  LoginMgr& login = LoginMgr::Inst();
  const int serverId = m_srvdata->m_srvId;
  if (!login.RequestLoginEnter(serverId, false)) return;

  if (login.isRelogin || Clock::RealTime() > kVersionFreshSeconds) {
    EnterUnlessOutdated(serverId);
  } else {
    login._RequestLoginEnter(serverId);
  }
}

void LoginSrvUI::EnterUnlessOutdated(int serverId) {
  // A second tap while the check is on its way must not enter twice.
  StopAllRoutines();
  StartRoutine(ABResMgr::inst->has_updates([serverId](bool hasUpdates, errcode error) {
    if (error != errcode{}) {
      AlertMgr::Inst().Show(AlertType::OK, "", DynUpdate::msInst->ErrorText(error));
    } else if (hasUpdates) {
      AlertMgr::Inst().Show(AlertType::OK, kMsgRestartToUpdate, [] { Game::ExitApplication(true); });
    } else {
      LoginMgr::Inst()._RequestLoginEnter(serverId);
    }
  }));
}

void LoginSrvUI::noticeBtn_OnClick() { noticeObj->SetActive(true); }

void LoginSrvUI::accountBtn_OnClick() {
  if (!m_loginRes) return;
  LoginProcessor::Inst().CloseLoginServer();
  m_loginRes();
}

void LoginSrvUI::selSrvBtn_OnClick() {
  // Before a login the list would be empty.
  if (!IsLoggedIn()) return AskToLogInFirst();
  m_srvSelObj->SetActive(true);
  ShowCodeEffect(false);
}

bool LoginSrvUI::CloseServerList() {
  if (!m_srvSelObj->GetNode()->IsActiveInHierarchy()) return false;
  m_srvSelObj->GoBack();
  return true;
}

void LoginSrvUI::SrvSelCloseRetn() { ShowCodeEffect(true); }

void LoginSrvUI::ShowCodeEffect(bool shown) {
  if (qrCodeEffObj) qrCodeEffObj->SetActive(shown);
}

void LoginSrvUI::m_qrcodeBtn_OnClick() { QRCode::scan_qrcode(); }

void LoginSrvUI::qrCodeChgBtn_OnClick() {
  qrCodeShowObj->SetActive(true);
  if (qrCodeSuccessObj) qrCodeSuccessObj->SetActive(false);
  LoginMgr::Inst().LoginAreaLibaray()->ClearAllToCache();
  ShowData();
}

}  // namespace kelm
