/*
 * Switches the login scene between its account, server and role views, and starts the login that
 * suits the channel. Login events and the state of SDKService both end in LoginDeal, which picks
 * the view, while SetUI picks the buttons for the channel. Closing the notice leads through
 * NoticeCloseRetn to LoginAsLastTime, which may log in without a tap. On the Korean channels Login
 * leaves a callback with SDKService, and OnPlatformLoggedIn goes on from there to LoginProcessor.
 * The last kind is kept in Preferences, and loginType holds the Korean kind for the current
 * session.
 */
#include "login/windows/LoginUI.h"

#include "base/Format.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginEventParam.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/sdk/Channel.h"
#include "login/sdk/SDKService.h"
#include "login/sdk/UIVorskLogin.h"
#include "login/sdk/VorskSDKManager.h"
#include "login/windows/LoginNoticeUI.h"
#include "login/windows/account/LoginDetailUI.h"
#include "login/windows/roles/RoleCreateMainUI.h"
#include "login/windows/servers/LoginSrvUI.h"
#include "resources/ABResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgGuestWarning = 100981;
constexpr int kMsgNoGuestPlay = 101100;
constexpr int kMsgLinkToGoogle = 100982;
constexpr int kMsgLinkToNaver = 100983;

// The kinds of login. Each family of channels counts its own.
constexpr int kChannelsOwn = 0;
constexpr int kQQ = 1;
constexpr int kWeChat = 2;
// The same number as kQQ, and both are stored under loginPlatform, so a stored kind can be read
// only together with the channel.
constexpr int kGuest = 1;
constexpr int kGoogle = 2;
constexpr int kNaver = 3;

constexpr int kMessengerChannel = 13;

bool IsKoreanChannel() { return Channel::IsOneOf({23, 24, 25}); }

// These log in by themselves only in the way that the player has chosen before.
bool RepeatsLastKind() { return Channel::IsOneOf({kMessengerChannel, 29, 30, 31, 32}); }

// The kind is stored before the platform answers, so it is remembered even if this login fails.
// The Korean kinds are stored only in OnPlatformLoggedIn.
void RememberAndLogin(int kind) {
  Preferences::SetInt(LoginUI::loginPlatform, kind);
  SDKService::Instance().Login(kind);
}

// Each kind has a key of its own: 2 gives "Korea_loginPlatform_2".
std::string EnterKey(int platform) { return Format("{0}{1}", LoginUI::loginKoreaPlatform, platform); }

}  // namespace

COMPONENT(LoginUI, IWin,
          FIELDS(loginSrvObj, loginDetailObj, loginObj, guestBtn, registerBtn, sdkLoginBtn, roleCreateObj, loginAllObj,
                 curVersionObj, newVersionObj, noticeObj, qqObj, qqLoginBtn, weixinLoginBtn, hanguoObj, hanguoGoogleBtn,
                 hanguoNavBtn, hanguoNimingBtn),
          OPTIONAL(vorsklogin));

void LoginUI::SetEnterLogin(int platform, bool isLogin) { Preferences::SetInt(EnterKey(platform), isLogin ? 0 : 1); }

bool LoginUI::IsEnterLogin(int platform) { return Preferences::GetInt(EnterKey(platform)) == 1; }

// The window is shown for as long as it exists.
void LoginUI::Open(const Ptr<IWinParam>&) {}

void LoginUI::Close() { GetNode()->Destroy(); }

void LoginUI::OnStarted() {
  AttachButtons();
  loginSrvObj->m_loginRes = {this, &LoginUI::RetnLogin};
  roleCreateObj->m_roleCreateRes = {this, &LoginUI::RoleCreateRes};

  const std::string version = ABResMgr::inst ? ABResMgr::inst->gamever_url : "";
  curVersionObj->SetText(version);
  newVersionObj->SetText(version);

  if (!SDKService::IsInit) SDKService::Instance().Init();
  SetUI(!Channel::Is(Channel::kDeveloper));

  noticeObj->CloseRetn = {this, &LoginUI::NoticeCloseRetn};
  // The exchange reads the flag and clears it in one step, so the notice opens by itself only the
  // first time; a later LoginUI starts with it hidden.
  noticeObj->SetActive(std::exchange(LoginMgr::Inst().isFirstEnter, false));
  VorskSDKManager::Inst().vorsklogin = vorsklogin;
}

void LoginUI::AttachButtons() {
  guestBtn->clicked += {this, &LoginUI::guestBtn_OnClick};
  registerBtn->clicked += {this, &LoginUI::registerBtn_OnClick};
  sdkLoginBtn->clicked += {this, &LoginUI::sdkLoginBtn_OnClick};
  qqLoginBtn->clicked += {this, &LoginUI::qqLoginBtn_OnClick};
  weixinLoginBtn->clicked += {this, &LoginUI::weixinLoginBtn_OnClick};
  hanguoNimingBtn->clicked += {this, &LoginUI::hanguoNimingBtn_OnClick};
  hanguoGoogleBtn->clicked += {this, &LoginUI::hanguoGoogleBtn_OnClick};
  hanguoNavBtn->clicked += {this, &LoginUI::hanguoNavBtn_OnClick};
}

void LoginUI::Register() {
  SDKService& platform = SDKService::Instance();
  platform.ToLocalLogin = {this, &LoginUI::ToLocalLogin};
  // This does not last: LoginDeal below either hides the panel or lets SetUI decide by the
  // channel.
  loginDetailObj->SetActive(true);
  ShowLoginView();
  Listen(enumGameEvent::Login_Event, {this, &LoginUI::LoginEventRes});
  Listen(enumGameEvent::Logic_Enter, {this, &LoginUI::LogicEnterRes});
  // A login or logout may have happened before the listeners were added, so the view is set from
  // the present state instead of waiting for an event.
  LoginDeal(platform.isLogin ? LoginEventType::Login : LoginEventType::Logout);
}

void LoginUI::UnRegister() {
  // The delegate points at this window, so it must not outlive the registration.
  SDKService::Instance().ToLocalLogin = nullptr;
  loginType = 0;
}

void LoginUI::SetUI(bool isSDK) {
  mIsSDK = isSDK;
  // At most one platform group is on, since channel 13 is not among the Korean ones. Channel 24
  // shows only hanguoObj, a channel in neither group shows only sdkLoginBtn, and without a
  // platform the game's own account controls appear.
  const bool messengers = isSDK && Channel::Is(kMessengerChannel);
  const bool korean = isSDK && IsKoreanChannel();
  guestBtn->SetActive(!isSDK);
  registerBtn->SetActive(!isSDK);
  loginDetailObj->SetActive(!isSDK);
  sdkLoginBtn->SetActive(isSDK && !messengers && !korean);
  qqObj->SetActive(messengers);
  hanguoObj->SetActive(korean);
}

bool LoginUI::CloseInnerPanel() {
  // The notice goes first, and one call closes one thing: with the list of servers open as well, a
  // second call is needed for that.
  if (noticeObj->GetNode()->IsActiveInHierarchy()) {
    noticeObj->Close();
    return true;
  }
  return loginSrvObj->GetNode()->IsActiveInHierarchy() && loginSrvObj->CloseServerList();
}

void LoginUI::ShowLoginView() {
  roleCreateObj->SetActive(false);
  loginObj->SetActive(true);
  loginSrvObj->SetActive(true);
  loginAllObj->SetActive(true);
}

void LoginUI::LoginEventRes(const Any& param) { LoginDeal(Cast<LoginEventParam>(param)->type); }

void LoginUI::LoginDeal(LoginEventType type) {
  switch (type) {
    case LoginEventType::Logout:
      ShowLoginView();
      loginType = 0;
      // Has to follow ShowLoginView, which brings back the parent views but does not choose among
      // the buttons.
      SetUI(mIsSDK);
      break;
    case LoginEventType::Login:
      loginDetailObj->SetActive(false);
      loginObj->SetActive(false);
      loginSrvObj->SetActive(true);
      break;
    case LoginEventType::RetnToLogin:
      // Takes the same path as closing the notice, so a platform channel may log in again at once.
      NoticeCloseRetn();
      break;
    case LoginEventType::Waiting:
    case LoginEventType::WaitingReduceRank:
      break;  // The server panel shows the queue.
  }
}

void LoginUI::LogicEnterRes() {
  LoadingMgr::Inst().CloseChrysanthenum();
  loginAllObj->SetActive(false);
  roleCreateObj->SetActive(true);
}

// Back from the heroes is one step back, to the server panel, with the account still logged in: the panel has its
// own Log out, and Play there takes the player to the heroes again.
void LoginUI::RoleCreateRes() {
  LogicProcessor::Inst().CloseGameServer();
  LoginProcessor::Inst().CloseLoginServer();
  ShowLoginView();
  // SetUI comes before LoginDeal: without a platform it shows the account panel, which the Login
  // case then hides again.
  SetUI(mIsSDK);
  LoginDeal(LoginEventType::Login);
}

void LoginUI::RetnLogin() {
  // Emptied here because the panel is only hidden, not rebuilt, and would still hold the last name
  // and password.
  loginDetailObj->ForgetAccount();
  SDKService::Instance().Logout();
}

void LoginUI::ToLocalLogin() {
  loginDetailObj->SetActive(true);
  loginObj->SetActive(true);
  loginSrvObj->SetActive(false);
}

void LoginUI::NoticeCloseRetn() {
  if (mIsSDK) LoginAsLastTime();
  // Works once: closing the notice later in the same window does not start another login.
  noticeObj->CloseRetn = nullptr;
}

void LoginUI::LoginAsLastTime() {
  SDKService& platform = SDKService::Instance();
  // A player who asked to change accounts must not be logged straight back in. The flag is used up
  // here, so it holds back one automatic login and the next goes ahead.
  if (std::exchange(platform.isChangeLogin, false)) return;

  const int lastKind = Preferences::GetInt(loginPlatform);
  if (IsKoreanChannel()) {
    // A stored 3 goes through Login and reaches the platform as 2. The branch below hands its
    // stored kind over unchanged. With nothing above 0 stored, both wait for a tap.
    if (lastKind > 0) Login(lastKind);
  } else if (RepeatsLastKind()) {
    if (lastKind > 0) platform.Login(lastKind);
  } else {
    platform.Login(kChannelsOwn);
  }
}

void LoginUI::Login(int platform) {
  // Set before the platform is called, so that it is in place whenever the answer comes. It
  // carries the kind as counted here, from 1.
  SDKService::Instance().LoginBindCallback = {this, [this, platform] { OnPlatformLoggedIn(platform); }};
  if (platform < kGuest || platform > kNaver) return;
  // A guest who picks Google or Naver is first asked whether to link the guest account to it. With
  // loginType 0, Login(2) goes straight to EnterLogin.
  if (platform != kGuest && loginType == kGuest) {
    OfferLink(platform);
  } else {
    EnterLogin(platform);
  }
}

// The platform counts the kinds from 0.
void LoginUI::EnterLogin(int platform) { SDKService::Instance().Login(platform - 1); }

void LoginUI::OfferLink(int platform) {
  const auto onAnswer = [this, platform](AlertReturnType answer) {
    if (answer == AlertReturnType::OK) {
      SDKService::Instance().CreateLink(platform - 1);
    } else {
      // After a refusal this is a plain login, which must not come back through the callback meant
      // for the link.
      SDKService::Instance().LoginBindCallback = nullptr;
      EnterLogin(platform);
    }
  };
  // Login lets only Google and Naver get this far, so whatever is not Google is Naver.
  const int question = platform == kGoogle ? kMsgLinkToGoogle : kMsgLinkToNaver;
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, question, {this, onAnswer});
}

void LoginUI::OnPlatformLoggedIn(int platform) {
  Preferences::SetInt(loginPlatform, platform);
  // Set before the warning below, so a guest who cancels it still counts as a guest, and a later
  // choice of Google or Naver offers the link.
  loginType = platform;
  SetEnterLogin(platform, true);

  // Only a guest bound to no account is warned, and goes on only after OK. A bound guest takes the
  // second branch like the other kinds.
  if (platform == kGuest && !SDKService::Instance().CheckBinding()) {
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgGuestWarning, [](AlertReturnType answer) {
      if (answer == AlertReturnType::OK) LoginProcessor::Inst().Login();
    });
  } else if (platform >= kGuest && platform <= kNaver) {
    LoginProcessor::Inst().Login();
  }
}

void LoginUI::guestBtn_OnClick() { AlertMgr::Inst().ShowMsg(kMsgNoGuestPlay); }

void LoginUI::registerBtn_OnClick() { loginDetailObj->SetActive(true); }

void LoginUI::sdkLoginBtn_OnClick() { SDKService::Instance().Login(kChannelsOwn); }

void LoginUI::qqLoginBtn_OnClick() { RememberAndLogin(kQQ); }

void LoginUI::weixinLoginBtn_OnClick() { RememberAndLogin(kWeChat); }

void LoginUI::hanguoNimingBtn_OnClick() { Login(kGuest); }

void LoginUI::hanguoGoogleBtn_OnClick() { Login(kGoogle); }

void LoginUI::hanguoNavBtn_OnClick() { Login(kNaver); }

}  // namespace kelm
