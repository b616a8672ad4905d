/*
 * Turns service operations into calls on the Android activity, with the current channel deciding
 * which native method is called, or whether one is called at all. On the developer channel login,
 * logout and exit are answered locally, so the flow goes on without a native reply. What goes
 * through CallKit or AskKit is filtered out on that channel; code that uses Call directly has to
 * make its own check first.
 */
#include "login/sdk/SDKService_Android.h"

#include "base/Format.h"
#include "base/Json.h"
#include "login/LoginProcessor.h"
#include "login/sdk/AnalyticsKits.h"
#include "login/sdk/Channel.h"
#include "login/sdk/VorskSDKManager.h"
#include "net/GameNetWork.h"
#include "protocol/Trade.h"

namespace kelm {
namespace {

// The developer channel has no kit to ask.
template <class Result>
Result AskKit(const char* method) {
  // The developer channel gets a value-initialized Result: an empty string, 0 or false, depending
  // on the caller.
  return Channel::Is(Channel::kDeveloper) ? Result() : NativeBridge::Call<Result>(NativeBridge::kActivity, method);
}

}  // namespace

const char* SDKService_Android::NativeTarget() const { return NativeBridge::kActivity; }

void SDKService_Android::Login(int platform) {
  if (Channel::Is(Channel::kDeveloper)) return ToLocalLogin();
  // The platform number reaches the activity on these channels; the call at the end of the method
  // drops it.
  if (Channel::IsOneOf({13, 23, 24, 25})) return Call("SDKServiceLogin_Platform", {platform});
  if (Channel::IsOneOf({29, Channel::kPublisherAndroid})) return LoginWithPublisher(platform);
  Call("SDKServiceLogin");
}

void SDKService_Android::Logout() {
  // With no native layer to reply, the callback runs here, before Logout returns.
  if (Channel::Is(Channel::kDeveloper)) return OnLogoutCallback("success");
  // The manager keeps its own record of the login. If it were not cleared, its next ShowUI could
  // log the player straight in again.
  if (Channel::Is(Channel::kPublisherAndroid)) VorskSDKManager::Inst().Logout();
  Call("SDKServiceLogout");
}

void SDKService_Android::ExitSDK() {
  if (Channel::Is(Channel::kDeveloper)) return OnExitCallback("success");
  Call("SDKServiceExitSDK");
}

// Asks for the results of payments that the store made while we were away.
void SDKService_Android::EnterGame() {
  if (!Channel::Is(Channel::kPublisherAndroid)) return;
  ClientToCenterPayResultReq request;
  request.set_channel(Channel::kPublisherAndroid);
  request.set_parma(Json::Object({{"uid", LoginProcessor::Inst().m_accountUID}}).Text());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void SDKService_Android::MissingPay(const std::string& parma) {
  if (Channel::Is(Channel::kPublisherAndroid)) Call("SDKServiceMissingPay", {parma});
}

void SDKService_Android::Purchase(const StorePurchase& purchase) {
  // Amount and count travel as text here, while the iOS variant passes them as numbers.
  CallKit("SDKServicePurchase", {purchase.productId, purchase.productName, ToText(purchase.amount),
                                 ToText(purchase.count), purchase.orderIdCom, purchase.extParam});
}

void SDKService_Android::SubmitUserInfo(const std::string& json) {
  static constexpr struct {
    int channel;
    const char* idMember;
    int accountType;
  } kKits[] = {{10, "nickname", 13}, {11, "id", 12}, {12, "AccountID", 14}};
  // At most one row matches, and on other channels nothing happens. On channel 11, for example,
  // the member "id" is read and reported with account type 12 before the activity gets the
  // unchanged JSON.
  for (const auto& [channel, idMember, accountType] : kKits) {
    if (!Channel::Is(channel)) continue;
    AnalyticsKits::SetAccount(Json::TryParse(json).Find(idMember).Loosely(), accountType);
    Call("SDKServiceUserInfo", {json});
  }
}

void SDKService_Android::ShowCenter(int pos) { CallKit("SDKServiceShowCenter", {pos}); }

void SDKService_Android::ScheduleNotification(const std::string& title, const std::string& message,
                                              const std::string& seconds, const std::string& notificationId) {
  CallKit("SDKServiceScheduleNotification", {title, message, seconds, notificationId});
}

void SDKService_Android::CanselNotification(const std::string& id) { CallKit("SDKServiceCanselNotification", {id}); }

void SDKService_Android::SetLight(float brightness) { CallKit("SDKServiceSetLight", {ToText(brightness)}); }

void SDKService_Android::ShareImage(const std::string& path) { Call("ShareImage", {path}); }

std::string SDKService_Android::getChannelName() { return AskKit<std::string>("getChannelName"); }

std::string SDKService_Android::getChannelVersion() { return AskKit<std::string>("getChannelVersion"); }

// The bridge is asked for a 64-bit integer, which is then narrowed to int.
int SDKService_Android::getChannelType() { return static_cast<int>(AskKit<int64_t>("getChannelType")); }

std::string SDKService_Android::getSDKVersion() { return AskKit<std::string>("getSDKVersion"); }

bool SDKService_Android::isChannelHasExitDialog() {
  // For the listed channels the answer is true without a native call, since the right side is
  // evaluated only when the list doesn't match.
  return Channel::IsOneOf({9, 10, 11, 12, 15}) || AskKit<bool>("isChannelHasExitDialog");
}

std::string SDKService_Android::GetSDKInfo() {
  return Channel::KeepsDeviceLog() ? AskKit<std::string>("GetSDKInfo") : "";
}

}  // namespace kelm
