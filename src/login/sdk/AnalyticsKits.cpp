/*
 * Passes account, login and purchase events to the native kits by name, through Tell, which drops
 * an event when there is no native bridge. The game kit hears of the start and the account on any
 * channel, while the attribution kit hears only when GlobalSettings::IsDovrelStandalone() holds.
 */
#include "login/sdk/AnalyticsKits.h"

#include "base/Fault.h"
#include "core/GlobalSettings.h"
#include "engine/platform/NativeBridge.h"
#include "login/sdk/Channel.h"
#include "login/sdk/ServiceSettings.h"

namespace kelm {
namespace {

constexpr const char* kGameKit = "GameAnalytics";
constexpr const char* kAttributionKit = "InstallAttribution";

// Analytics must never get in the way of a login or a purchase.
void Tell(const char* kit, const char* method, std::vector<NativeValue> arguments) {
  if (NativeBridge::IsAvailable()) Guarded(kit, [&] { NativeBridge::Call(kit, method, std::move(arguments)); });
}

}  // namespace

void AnalyticsKits::Open() {
  // The channel is read once, here, so platformType must be settled before this runs.
  // SDKService::OnInitCallback sees to that by calling Open after it has worked out the number.
  const std::string channel = std::to_string(GlobalSettings::platformType);
  Tell(kGameKit, "Start", {ServiceSettings::gameAnalyticsAppId, channel});
  if (!GlobalSettings::IsDovrelStandalone()) return;
  Tell(kAttributionKit, "Start",
       {Channel::Is(9) ? ServiceSettings::attributionKeyOfChannel9 : ServiceSettings::attributionKey, channel});
}

void AnalyticsKits::SetAccount(const std::string& id, int accountType) {
  Tell(kGameKit, "SetAccount", {id, accountType});
}

void AnalyticsKits::ReportRegistration(const std::string& account) {
  if (GlobalSettings::IsDovrelStandalone()) Tell(kAttributionKit, "Register", {account});
}

void AnalyticsKits::ReportLogin(const std::string& account) {
  if (GlobalSettings::IsDovrelStandalone()) Tell(kAttributionKit, "Login", {account});
}

void AnalyticsKits::ReportPurchase(const std::string& orderId, float amount) {
  if (!GlobalSettings::IsDovrelStandalone()) return;
  Tell(kAttributionKit, "SetOrder", {orderId, "CNY", amount});
  Tell(kAttributionKit, "SetPaymentStart", {orderId, "weixinpay", "CNY", amount});
}

}  // namespace kelm
