/*
 * Stands between the client and the sales channel's kit, and gives plain answers where there is no
 * kit. Instance picks the class for the platform, and OnCreated registers it and exposes its
 * callbacks to the native bridge by name. Requests go out through the methods, and answers come
 * back as strings to the callbacks, which keep the shared login state. OnInitCallback settles the
 * channel number that logging, analytics and the login callbacks then go by. A login is stored in
 * GlobalSettings before LoginProcessor starts, and a logout clears isLogin before the return to
 * the login scene.
 */
#include "login/sdk/SDKService.h"

#include "app/Game.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Url.h"
#include "engine/scene/Registration.h"
#include "features/settings/windows/OthersSettingUI.h"
#include "login/LoginMgr.h"
#include "login/LoginProcessor.h"
#include "login/LoginRet.h"
#include "login/notifications/LocalPushMgr.h"
#include "login/sdk/AnalyticsKits.h"
#include "login/sdk/Channel.h"
#include "login/sdk/LogInfo.h"
#include "login/sdk/SDKService_Android.h"
#include "login/sdk/SDKService_PC.h"
#include "login/sdk/SDKService_iOS.h"
#include "login/sdk/ServiceSettings.h"
#include "login/sdk/VorskSDKManager.h"
#include "login/sdk/WWWUpload.h"
#include "login/sharing/ShareMgr.h"
#include "login/windows/LoginUI.h"
#include "resources/ABResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "update/DLAlertUI.h"
#include "update/DynUpdate.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(SDKService, Component);

namespace {

constexpr int kMsgAccountLinked = 101010;
constexpr int kMsgAccountUnlinked = 101011;
constexpr int kLastPlainChannel = 9999;  // Above it, the kit adds a sub-channel.
constexpr int kAppStoreChannel = 25;

void Skip(std::string_view operation) { Log::Info("{0} in editor! Nothing happend~", operation); }

// What the player asks of a kit that only a phone build carries.
constexpr int kMsgNeedsThePhoneApp = 109002;
constexpr int kMsgPaymentWaits = 109004;

// Runs `onFirstButton` when the player accepts.
void ShowStartUpError(const std::string& text, Delegate<void()> onFirstButton) {
  // The action is captured by value because the player answers after this function has returned.
  // Other buttons do nothing here.
  const auto answered = [onFirstButton](DLAlertUI::DLAlertType, int button) {
    if (button == DLAlertUI::kFirstButton) onFirstButton();
  };
  DynUpdate::msInst->dlAlertUI->Show(DLAlertUI::DLAlertType::Error, answered, {text});
}

}  // namespace

// Creates the service on first use. g_service is set by OnCreated, not here, and from then on each
// call returns that same object.
SDKService& SDKService::Instance() {
  if (g_service) return *g_service;
  // The callbacks are exposed under this same name, so the two must stay alike.
  const Ref<Node> node = Node::Create(SDKServiceObjName);
  switch (Application::Platform()) {
    case PlatformKind::Android:
      return *node->AddComponent<SDKService_Android>();
    case PlatformKind::Ios:
      return *node->AddComponent<SDKService_iOS>();
    case PlatformKind::Desktop:
      break;
  }
  // On a desktop only the developer channel gets this base class; the others get SDKService_PC.
  if (Channel::Is(Channel::kDeveloper)) return *node->AddComponent<SDKService>();
  return *node->AddComponent<SDKService_PC>();
}

void SDKService::OnCreated() {
  GetNode()->KeepAcrossScenes();
  // A second service neither replaces the first nor takes over its callbacks.
  if (g_service) return;
  g_service = this;
  using Callback = void (SDKService::*)(const std::string&);
  // The strings are what the native side calls, so they must stay as spelt, "OnSumbitCallback"
  // included, even if a method is renamed.
  static constexpr std::pair<const char*, Callback> kCallbacks[] = {
      {"OnInitCallback", &SDKService::OnInitCallback},
      {"OnLoginCallback", &SDKService::OnLoginCallback},
      {"OnChangeLoginCallback", &SDKService::OnChangeLoginCallback},
      {"OnLogoutCallback", &SDKService::OnLogoutCallback},
      {"OnPayCallback", &SDKService::OnPayCallback},
      {"OnLogCallback", &SDKService::OnLogCallback},
      {"OnExitCallback", &SDKService::OnExitCallback},
      {"PurchaseFromQCode", &SDKService::PurchaseFromQCode},
      {"MemoryWarning", &SDKService::MemoryWarning},
      {"OnMessageTip", &SDKService::OnMessageTip},
      {"OnShareCallBack", &SDKService::OnShareCallBack},
      {"OnSumbitCallback", &SDKService::OnSumbitCallback},
      {"OnLinkingCallback", &SDKService::OnLinkingCallback},
      {"OnCouponCallback", &SDKService::OnCouponCallback},
      {"OnSetPushSuccess", &SDKService::OnSetPushSuccess},
      {"OnCancelAccountSuccess", &SDKService::OnCancelAccountSuccess},
  };
  for (const auto& [name, callback] : kCallbacks) {
    NativeBridge::Expose(SDKServiceObjName, name, Delegate<void(const std::string&)>(this, callback));
  }
}

// Drops whatever follows the last brace: "{\"a\":1}xyz" keeps its first 7 characters. Without a
// brace rfind gives npos, npos + 1 wraps to 0, and the result is empty.
std::string SDKService::trimJson(std::string_view text) { return std::string(text.substr(0, text.rfind('}') + 1)); }

void SDKService::Init() {
  Skip("init");
  // An empty status holds neither "fail" nor a channel number, so it counts as a success that
  // leaves the channel as it is.
  OnInitCallback("");
}

void SDKService::Login(int) {
  Skip("login");
  ToLocalLogin();
}

void SDKService::Logout() {
  Skip("logout");
  // Calls the callback directly, so the return to the login scene takes the same path as with a
  // kit.
  OnLogoutCallback("success");
}

void SDKService::ExitSDK() { Log::Info("ExitSDK"); }
void SDKService::EnterGame() {}
void SDKService::CancelAccount() { OnCancelAccountSuccess(""); }
// The store outside the client pays the order, or refuses it, in its own time: until then nothing here would show.
void SDKService::Purchase(const StorePurchase&) {
  Skip("Purchase");
  AlertMgr::Inst().ShowMsg(kMsgPaymentWaits);
}
void SDKService::MissingPay(const std::string&) {}
void SDKService::SubmitExtendData(const RoleReport&) { Skip("SubmitExtendData"); }
void SDKService::SubmitExtendData(const std::string&) { Skip("SubmitExtendData"); }
void SDKService::SubmitUserInfo(const std::string&) {}
void SDKService::ShowCenter(int) {
  Skip("ShowCenter");
  AlertMgr::Inst().ShowMsg(kMsgNeedsThePhoneApp);
}
void SDKService::CanselNotification(const std::string&) { Skip("CanselNotification"); }
void SDKService::SetLight(float) { Skip("SetLight"); }
void SDKService::ShareImage(const std::string&) { AlertMgr::Inst().ShowMsg(kMsgNeedsThePhoneApp); }

void SDKService::ScheduleNotification(const std::string&, const std::string&, const std::string&, const std::string&) {
  Skip("ScheduleNotification");
}

std::string SDKService::getChannelName() { return ""; }
std::string SDKService::getChannelVersion() { return ""; }
int SDKService::getChannelType() { return 0; }
std::string SDKService::getSDKVersion() { return ""; }
bool SDKService::isChannelHasExitDialog() { return false; }
// LogInfo::CreateFromJson takes an empty text to mean that the kit has nothing to say, and keeps
// the client's own values.
std::string SDKService::GetSDKInfo() { return ""; }

std::string SDKService::GetLinkedList() { return ""; }
void SDKService::CreateLink(int) {}
void SDKService::DeleteLink(int) {}
void SDKService::TrackData(int, const std::string&) {}
void SDKService::Coupon(const std::string&) {}
std::string SDKService::GetAllPushStatus() { return ""; }
void SDKService::SetAllPushEnable(bool, bool, bool) {}
void SDKService::SetPushEnable(bool) {}
void SDKService::SetNightPushEnable(bool) {}
void SDKService::SetAdPushEnable(bool) {}
void SDKService::ShowPGS() {}
void SDKService::UnlockAchievement(const std::string&) {}
void SDKService::ShowNaverCafe() {}
void SDKService::ShowCSWebView() {}

bool SDKService::CheckPushType(int) { return true; }

// A list that does not say "google" one way or the other counts as damaged, whatever else it says.
bool SDKService::CheckBindingType(int type) {
  try {
    const Json links = Json::Parse(GetLinkedList());
    // Type 1 asks about "google" and type 2 about "naver"; any other type gives false. "google" is
    // read first even for type 2, which is why the list must hold it.
    if (links["google"].AsBool() && type == 1) return true;
    return links["naver"].AsBool() && type == 2;
  } catch (const std::exception&) {
    return false;
  }
}

bool SDKService::CheckBinding() { return CheckBindingType(1) || CheckBindingType(2); }

void SDKService::OnInitCallback(const std::string& status) {
  // The status is a word, then perhaps a comma and a detail. "fail,timeout" adds ":timeout" to the
  // error shown, while "ok,9" makes the channel 9.
  const std::vector<std::string> parts = Split(status, ',');
  if (Contains(ToLower(parts[0]), "fail")) {
    // Without DynUpdate there is no dialog to show the failure in. Either way a failure returns
    // before IsInit is set, and neither logs nor analytics start.
    if (!DynUpdate::msInst) return;
    const std::string reason = parts.size() > 1 ? ':' + parts[1] : "";
    return ShowStartUpError(DynUpdate::msInst->errorContent[DynUpdate::kPlatformFailed] + reason,
                            [] { Game::ExitApplication(true); });
  }
  int32_t& channel = GlobalSettings::platformType;
  // The reference writes straight to the global setting. A detail that is not a number leaves the
  // channel unchanged.
  if (parts.size() > 1) channel = ParseInt(parts[1]).value_or(channel);
  // Once only, although the layer may be started again.
  if (channel > kLastPlainChannel && (parts.size() > 1 || !IsInit)) channel += getChannelType();

  // The channel must be final from here on, since KeepsDeviceLog, AnalyticsKits::Open and
  // ShowPackageUpdate go by it.
  WWWUpload::Instance().UpLoadSystem("");
  if (Channel::KeepsDeviceLog()) WWWUpload::Instance().UpLoadVelkoLog(&LogInfo::GetLogInfoContent);
  AnalyticsKits::Open();
  if (Game::Instance && Game::Instance->isPkgNeedUpdate) ShowPackageUpdate();
  IsInit = true;
}

void SDKService::ShowPackageUpdate() {
  // Only these two channels have a page to open for the new package; the others report an error
  // code through Game.
  if (!Channel::IsOneOf({30936, kAppStoreChannel})) return Game::Instance->InitUrlErr(errcode::pkg_need_update);
  ShowStartUpError(DynUpdate::msInst->errorContent[DynUpdate::kReplacePackage], [] {
    Url::Open(Channel::Is(kAppStoreChannel) ? ServiceSettings::appStorePage : ServiceSettings::downloadPage);
  });
}

void SDKService::OnLoginCallback(const std::string& json) {
  // These channels' logins are for the server alone to read.
  if (Channel::IsOneOf({10, 11, 12, 14, 20, 21, 23, 24, 25})) {
    // The JSON is kept whole as the last argument and the other parts stay empty, so no user id is
    // known here.
    GlobalSettings::LoginDetailInfo = New<LoginRet>("", "", "", "", json);
    isLogin = true;
    // A waiting LoginBindCallback takes the place of the normal login. This path returns without
    // calling onLoginCallback.
    return LoginBindCallback ? LoginBindCallback() : LoginProcessor::Inst().Login();
  }
  const Ptr<LoginRet> login = LoginRet::CreateFromJson(json);
  Log::Info("login callback... get json");
  // An empty user id means that no login took place. Nothing is stored then, but onLoginCallback
  // below still runs, as it does after a success.
  if (!login->userId.empty()) {
    GlobalSettings::LoginDetailInfo = login;
    isLogin = true;
    Log::Info("login callback... start login");
    LoginProcessor::Inst().Login();
  }
  onLoginCallback({});
}

void SDKService::OnChangeLoginCallback(const std::string& json) {
  // A change without a user id is ignored, so the present login stays. Channels 10, 11 and 12 skip
  // this test because OnLoginCallback does not read their JSON either.
  if (!Channel::IsOneOf({10, 11, 12}) && LoginRet::CreateFromJson(json)->userId.empty()) return;
  isChangeLogin = true;
  // The old session's scene is left first, and only then does the new login start.
  LoginMgr::Inst().ReGoToLoginScene(false);
  OnLoginCallback(json);
}

void SDKService::OnLogoutCallback(const std::string&) {
  Log::Info("OnLogoutCallback");
  isLogin = false;
  LoginMgr::Inst().ReGoToLoginScene(false);
  onLogoutCallback();
}

void SDKService::OnLogCallback(const std::string& text) { Log::Info(text); }

void SDKService::OnExitCallback(const std::string&) { Application::Quit(); }

void SDKService::MemoryWarning(const std::string&) { Assets::ReleaseUnused(); }

void SDKService::OnMessageTip(const std::string& text) { AlertMgr::Inst().Show(AlertType::MSG, text); }

void SDKService::OnShareCallBack(const std::string& state) {
  // A state that is not a number is passed on as 0.
  ShareMgr::Inst().OnShareResultHandler(static_cast<ShareResult>(ParseInt(state).value_or(0)));
}

void SDKService::OnSumbitCallback(const std::string& json) {
  Log::Info("OnSumbitCallback");
  if (Channel::UsesPublisherAccounts()) VorskSDKManager::Inst().Submit(json);
}

void SDKService::OnLinkingCallback(const std::string& result) {
  if (result == "createlinksuccess") {
    // The stored platform is one more than the link type: link type 1 is saved as 2. curLinkType
    // must therefore still hold the type that was asked for when the answer comes.
    Preferences::SetInt(VorskSDKManager::kLoginPlatformKey, curLinkType + 1);
    LoginUI::SetEnterLogin(curLinkType + 1, true);
    if (SceneMgr::Inst().isInLoginScene()) {
      // Linking in the login scene goes straight on to a normal login. The waiting callback is
      // dropped first, so that a later OnLoginCallback does not run it in place of the login.
      LoginBindCallback = nullptr;
      LoginProcessor::Inst().Login();
      return;
    }
    AlertMgr::Inst().ShowMsg(kMsgAccountLinked);
  } else if (result == "deletelinksuccess") {
    AlertMgr::Inst().ShowMsg(kMsgAccountUnlinked);
  } else {
    // Any other result is shown to the player word for word.
    OnMessageTip(result);
  }
  OthersSettingUI::UpdateUIInfo();
}

void SDKService::OnCouponCallback(const std::string&) {}

void SDKService::OnSetPushSuccess(const std::string&) {
  LocalPushMgr::Inst().PushNotice();
  OthersSettingUI::UpdateUIInfo();
}

void SDKService::OnCancelAccountSuccess(const std::string&) { LoginMgr::Inst().RequestDelAccount(); }

}  // namespace kelm
