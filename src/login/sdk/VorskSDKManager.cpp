/*
 * Runs the publisher's account logins and remembers the last one on the device. ShowUI either logs
 * in silently with stored credentials or brings up the window, whose buttons call back into this
 * class. Requests run as routines that hand a failure flag and the reply text to an Answer. A
 * successful login ends in SDKService::OnLoginCallback, so the rest of the client sees it like a
 * login from the native side. The uid set by a login or by Submit is what SendRole reports later.
 */
#include "login/sdk/VorskSDKManager.h"

#include "base/Json.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Url.h"
#include "engine/platform/WebRequest.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LoginRet.h"
#include "login/sdk/SDKService.h"
#include "login/sdk/ServiceSettings.h"
#include "login/sdk/UIVorskLogin.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {
namespace {

constexpr const char* uidkey = "vorskuid";
constexpr const char* pwdkey = "vorskpwd";

// These numbers are saved in the preferences and passed to SDKService::Login, where on publisher
// channels anything above 1 goes to the native kit. Reordering them would change the meaning of
// saved values and the route of a login.
enum LoginPlatform { kLoggedOut, kPublisher, kGoogle, kFacebook, kIosAccount };

void Say(std::string_view message) { AlertMgr::Inst().Show(AlertType::MSG, message); }

// AddressOf("Login") gives the service's address followed by "/api/Account/Login".
std::string AddressOf(std::string_view operation) {
  return fmt::format("{}/api/Account/{}", ServiceSettings::accountService, operation);
}

void RememberPlatform(LoginPlatform platform) {
  Preferences::SetInt(VorskSDKManager::kLoginPlatformKey, platform);
  Preferences::Save();
}

}  // namespace

// Opens the analytics session up front, so that its access key can arrive before the window
// reports anything.
VorskSDKManager::VorskSDKManager() { tracksdk.Init(); }

std::string VorskSDKManager::RememberedName() { return Preferences::GetString(uidkey); }

std::string VorskSDKManager::RememberedPassword() {
  // Earlier installations kept it among the preferences.
  if (Preferences::Has(pwdkey)) {
    // The copy is made before the old entry is deleted. If the client stops in between, the entry
    // is still there and the next call repeats the move.
    Credentials::Store(pwdkey, Preferences::GetString(pwdkey));
    Preferences::Delete(pwdkey);
    Preferences::Save();
  }
  // No stored password comes back as an empty string, which ShowUI takes as a reason not to log in
  // automatically.
  return Credentials::Load(pwdkey).value_or("");
}

void VorskSDKManager::ShowUI() {
  const std::string name = RememberedName();
  const std::string pwd = RememberedPassword();
  // All three are needed: the last login was with a publisher account, and both name and password
  // are known. After Logout the saved platform is 0, so the window comes up even though the
  // credentials are still stored.
  if (Preferences::GetInt(kLoginPlatformKey) == kPublisher && !name.empty() && !pwd.empty())
    return SendLogin(name, pwd, true);
  // The window is loaded once and then reused.
  if (vorsklogin) return vorsklogin->SetActive(true);
  ResMgr::Inst().Load(ABType::Prefab, "UI/Prefab/VorskLogin", {this, &VorskSDKManager::OnWindowLoaded});
}

void VorskSDKManager::OnWindowLoaded(const std::string&, const Any& window) {
  vorsklogin = Cast<Node>(window)->GetComponent<UIVorskLogin>();
}

void VorskSDKManager::Login(const std::string& name, const std::string& pwd) { SendLogin(name, pwd, false); }

// Success takes both a true IsSuccess and a userName in the token. The automatic flag matters only
// when the service turns the login down.
void VorskSDKManager::SendLogin(const std::string& name, const std::string& pwd, bool automatic) {
  SendForm("Login", {{"UserName", name}, {"Password", pwd}},
           {this, [=, this](bool failed, const std::string& text) {
              // A failed request leaves the remembered platform alone, so a later ShowUI can try
              // the automatic login again; only a reply that refuses the login clears it.
              if (failed) return Say("Login fail." + text);
              const Json reply = Json::TryParse(text);
              const Json userName = reply.Find("Token").Find("userName");
              if (reply.Find("IsSuccess").IsTrue() && !userName.IsNull())
                return OnLoggedIn(userName.Loosely(), name, pwd);
              // Otherwise the window would never come back after a change of password.
              if (automatic) RememberPlatform(kLoggedOut);
              Say("Login fail:" + reply.Find("Message").Loosely());
            }});
}

// Two names are kept apart: the service's userName becomes the uid, while the name as typed is
// stored for the next login.
void VorskSDKManager::OnLoggedIn(const std::string& userName, const std::string& typedName, const std::string& pwd) {
  uid = userName;
  Preferences::SetString(uidkey, typedName);
  Credentials::Store(pwdkey, pwd);
  RememberPlatform(kPublisher);
  Say("Login success.");
  if (vorsklogin) vorsklogin->SetActive(false);
  // Comes last, when the uid and the stored login are already in place for whatever the callback
  // starts. The JSON carries the uid as both userid and username, with platform 1.
  SDKService::Instance().OnLoginCallback(
      Json::Object({{"userid", uid}, {"username", uid}, {"platform", int{kPublisher}}}).Text());
}

void VorskSDKManager::Logout() {
  Log::Info("VorskSDKManager Logout");
  // Stops the automatic login only. Name and password stay stored, so the window can still fill
  // them in.
  RememberPlatform(kLoggedOut);
  uid.clear();
}

void VorskSDKManager::Register(const std::string& name, const std::string& email, const std::string& phone,
                               const std::string& pwd, const std::string& repeatedPwd) {
  const Query query = {
      {"username", name}, {"email", email}, {"phoneNo", phone}, {"password", pwd}, {"confirmpassword", repeatedPwd}};
  SendForm("Register", query, {this, [this](bool failed, const std::string& text) {
                                 if (failed) return Say("Register fail.");
                                 const Json reply = Json::TryParse(text);
                                 if (reply.Find("IsSuccess").IsTrue()) return ShowLoginPanel("Register Success.");
                                 // Of the reasons listed in RegisterInfo only the first is shown.
                                 Say("Register fail:" + reply.Find("RegisterInfo").Items().GetOr(0).Loosely());
                               }});
}

void VorskSDKManager::Forget(const std::string& email) {
  SendForm("ForgotPassword", {{"email", email}}, {this, [this](bool failed, const std::string& text) {
                                                    if (failed) return Say("Operation fail." + text);
                                                    if (Json::TryParse(text).Find("IsSuccess").IsTrue())
                                                      return ShowLoginPanel("Check your email for new password.");
                                                    Say("Email is not register.");
                                                  }});
}

// The message appears in any case, but the panel changes only if the window has been loaded.
void VorskSDKManager::ShowLoginPanel(std::string_view message) {
  Say(message);
  if (vorsklogin) vorsklogin->ShowPanel(UIVorskLogin::PanelID::Login);
}

// The three kit logins pass 3, 2 and 4. On publisher channels a value of 1 or less would lead back
// to ShowUI instead of the native kit.
void VorskSDKManager::OnFBLogin() { SDKService::Instance().Login(kFacebook); }
void VorskSDKManager::OnGoogleLogin() { SDKService::Instance().Login(kGoogle); }
void VorskSDKManager::OnIOSLogin() { SDKService::Instance().Login(kIosAccount); }

void VorskSDKManager::Submit(const std::string& jstr) {
  const Json profile = Json::Parse(jstr);
  const std::string email = profile.Find("user_email").Loosely();
  // Without login details the id is empty, and the combined name below then begins with '|'.
  const std::string id = GlobalSettings::LoginDetailInfo ? GlobalSettings::LoginDetailInfo->userId : "";
  // Joins id, email and name: 7, E and Ann give "7|E|Ann". An email that reads "null" is left out
  // with its separator, giving "7|Ann".
  Query query = {{"user_name", id + (email == "null" ? "" : '|' + email) + '|' + profile.Find("user_name").Loosely()}};
  for (const char* member :
       {"user_email", "user_login_source", "user_gender", "user_phonenumber", "user_location", "user_birthday"}) {
    query.Add({member, profile.Find(member).Loosely()});
  }
  SendForm("SocialMediaLogin", query, {this, [this](bool failed, const std::string& text) {
                                         if (failed) return Log::Info("submit error..{0}", text);
                                         // Only an accepted profile replaces the uid; after any
                                         // other reply the earlier one stays.
                                         const Json reply = Json::TryParse(text);
                                         if (reply.Find("IsSuccess").IsTrue())
                                           uid = reply.Find("Data").Find("user_id").Loosely();
                                       }});
}

// Needs the uid from an earlier login or Submit. The role id goes as text, which keeps all its
// digits; a JSON reader that uses doubles would lose precision above 2^53.
void VorskSDKManager::SendRole(uint64_t roleid) {
  const Json role = Json::Object({{"roleId", std::to_string(roleid)},
                                  {"userId", uid},
                                  {"token", ServiceSettings::accountServiceToken},
                                  {"appname", "tarvesh"}});
  StartRoutine(*this, SendJson(AddressOf("registerrole"), role.Text(), [](bool failed, const std::string& text) {
    // The outcome is only logged, so the player sees neither a message nor a loading indicator.
    Log::Info(failed ? "upload role failed." + text : "upload role success");
  }));
}

void VorskSDKManager::SendForm(std::string_view operation, const Query& query, Answer answer) {
  std::string url = AddressOf(operation);
  char separator = '?';
  // The first pair is joined with '?' and later ones with '&', as exchange swaps the separator
  // after its first use. Values are escaped, so an '&' inside one can't split it; keys are not,
  // and must be plain names.
  for (const auto& [key, value] : query) url += std::exchange(separator, '&') + key + '=' + Url::Escape(value);
  StartRoutine(*this, TryConnect(std::move(url), std::move(answer)));
}

// Address and answer are taken by value, since the routine outlives the call that started it.
Routine VorskSDKManager::TryConnect(std::string url, Answer answer) {
  LoadingMgr::Inst().SetChrysanthemum();
  const WebRequest request = WebRequest::Post(url, std::string(1, '\0'));
  while (!request.IsDone()) co_await WaitFrame();
  // Closed before the answer runs and whether or not the request failed, so the indicator can't
  // stay up behind a message.
  LoadingMgr::Inst().CloseChrysanthenum();
  answer(request.Failed(), request.Text());
}

// Works like TryConnect but without the loading indicator, for reports that run in the background.
Routine VorskSDKManager::SendJson(std::string url, std::string json, Answer answer) {
  const WebRequest request = WebRequest::Post(url, std::move(json), {{"Content-Type", "application/json"}});
  while (!request.IsDone()) co_await WaitFrame();
  answer(request.Failed(), request.Text());
}

}  // namespace kelm
