/*
 * Sends page views and purchase steps as JSON to the analytics service. CreateSession fetches an
 * access key with a GET, and Track puts that key into each later POST. A purchase is reported in
 * steps that share one order id: TrackPayStart sets it, the following calls repeat it and
 * TrackPayDone clears it.
 */
#include "login/sdk/TrackingSdk.h"

#include "base/Json.h"
#include "base/Text.h"
#include "core/Log.h"
#include "engine/platform/WebRequest.h"
#include "login/sdk/ServiceSettings.h"

namespace kelm {
namespace {

std::string AsAscii(std::string_view text) {
  std::string ascii;
  // Replacement goes by UTF-16 unit: "é" becomes one '?', while an emoji outside the basic plane
  // becomes two.
  for (const char16_t unit : ToUtf16(text)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
  return ascii;
}

}  // namespace

void TrackingEnvoke::CreateSession() { StartRoutine(*this, POSTGETrequest("", false)); }

void TrackingEnvoke::Track(const char* type, const char* member, const Json& content) {
  // The key is read when the event is built, not when the request finishes, so a key that arrives
  // later doesn't change an event already under way.
  StartRoutine(*this, POSTGETrequest(
                          Json::Object({{"access_key", access_key}, {"type", type}, {member, content}}).Text(), true));
}

// The text is taken by value because the routine goes on over several frames, after the caller's
// temporary string is gone.
Routine TrackingEnvoke::POSTGETrequest(std::string json, bool IsPOST) {
  const std::string url =
      "http://" + ServiceSettings::analyticsHost + "/tracker/nosession?secret=" + ServiceSettings::analyticsSecret;
  const WebRequest request =
      IsPOST ? WebRequest::Post(url, AsAscii(json), {{"Content-Type", "application/json"}}) : WebRequest::Get(url);
  while (!request.IsDone()) co_await WaitFrame();
  if (request.Failed()) {
    // A failure is logged and the event is not sent again.
    Log::Info("Error While Sending: {0}", request.Error());
  } else if (!IsPOST) {
    access_key = Json::TryParse(request.Text()).Find("data").Find("access_key").Loosely();
  }
}

bool TrackingSdk::IsPlatformSupport() { return ServiceSettings::pageAnalytics; }

void TrackingSdk::Init() {
  if (IsPlatformSupport()) impl.CreateSession();
}

void TrackingSdk::NormalTrack(const std::string& name) {
  if (IsPlatformSupport()) impl.Track("pageview", "page", "page/" + name);
}

void TrackingSdk::TrackPayStart(const std::string& orderId, const std::string& pid, const std::string& pname, int price,
                                int count) {
  // Must be set before the two reports below, which both read it.
  crtId = orderId;
  TrackCommerce("addTransaction", Json::Object({{"id", crtId}, {"affiliate", "kl"}}));
  TrackPayAdd(pid, pname, price, count);
}

void TrackingSdk::TrackPayAdd(const std::string& pid, const std::string& pname, int price, int count) {
  TrackCommerce("addItem", Json::Object({{"id", crtId},
                                         {"idItem", pid},
                                         {"name", pname},
                                         {"category", "currency"},
                                         {"price", price},
                                         {"currency", "IDR"},
                                         {"qty", count}}));
}

void TrackingSdk::TrackPay(int count) { TrackCommerce("addPurchase", Json::Object({{"id", crtId}, {"total", count}})); }

void TrackingSdk::TrackPayDone(const std::string& ret) {
  // Reads the id for this last report and clears it in one step, so the next order can't inherit
  // it.
  TrackCommerce("closePurchase", Json::Object({{"id", std::exchange(crtId, "")}, {"status", ret}}));
}

void TrackingSdk::TrackCommerce(const char* member, const Json& content) {
  // The switch is tested here, so crtId is kept up to date even while nothing is sent.
  if (IsPlatformSupport()) impl.Track("comerce", member, content);
}

}  // namespace kelm
