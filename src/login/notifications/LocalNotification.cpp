/*
 * Schedules notifications through the native bridge. LocalPush turns a date into a delay from now
 * and decides between a single and a repeating notification, and both kinds end in Send, which
 * gives out the next number. The counter and the mark of the first clearing are shared by the
 * whole process, so a new plan should begin with a clear, or the numbers run out.
 */
#include "login/notifications/LocalNotification.h"

#include "engine/platform/NativeBridge.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Clock.h"
#include "login/sdk/ServiceSettings.h"

namespace kelm {
namespace {

constexpr int kFirstBelievableYear = 2017;

// The last number given out. 1 means none since the last clearing, so the first notification gets
// 2 and the last possible one 100.
int notify_id = 1;
bool hadclear = false;

struct Look {
  std::string smallicon;
  int32_t bgColor;  // ARGB
};

Look SmallIconSelect() {
  if (Assets::Find("ntf_small_icon")) return {ServiceSettings::statusBarIcon, static_cast<int32_t>(0xff446544)};
  return {"app_icon", static_cast<int32_t>(0xffffffff)};
}

// Whole seconds only: 2.9 seconds become 2000.
int64_t Milliseconds(TimeSpan span) { return span.Ticks() / TimeSpan::kTicksPerSecond * 1000; }

int Send(const char* method, std::vector<NativeValue> arguments, const std::string& title, const std::string& message) {
  constexpr int kOn = 1;
  if (notify_id >= LocalNotification::notify_max || !NativeBridge::IsAvailable()) return 0;
  // Covers callers that send without clearing first, so that leftovers of earlier runs are still
  // cancelled.
  if (notify_id == 1) LocalNotification::ClearNotifications();
  static const Look look = SmallIconSelect();
  // The number goes in front of the delays that the caller has supplied, as the native method
  // takes its arguments by position.
  arguments.insert(arguments.begin(), ++notify_id);
  // The ticker, sound and its name, vibration, lights, the big icon, and at the end no action buttons.
  arguments.insert(arguments.end(), {title, message, message, kOn, std::monostate(), kOn, kOn, "", look.smallicon,
                                     look.bgColor, ServiceSettings::bundleIdentifier, "default", std::monostate()});
  NativeBridge::Call(LocalNotification::fullClassName, method, std::move(arguments));
  return notify_id;
}

}  // namespace

void LocalPush::clear() { LocalNotification::ClearNotifications(); }

void LocalPush::add(const std::string& title, const std::string& text, DateTime pushTime, int repeatTimeInHour) {
  add_repeat_time_inminutes(title, text, pushTime, repeatTimeInHour * 60);
}

void LocalPush::add_repeat_time_inminutes(const std::string& title, const std::string& text, DateTime pushTime,
                                          int repeatTimeInMinutes) {
  if (pushTime.Year() < kFirstBelievableYear) return;
  const TimeSpan delay = pushTime - Clock::Now();
  if (repeatTimeInMinutes < 1) {
    if (delay.Ticks() >= 0) LocalNotification::SendNotification(delay, title, text);
    return;
  }
  const int64_t interval = TimeSpan::FromMinutes(repeatTimeInMinutes).Ticks();
  // Moves a past start on to its next repetition. With an interval of 168 hours and a start 200
  // hours ago, the remainder is -32, and adding 168 gives 136 hours from now. The second remainder
  // turns a full 168 back into 0.
  const TimeSpan next = delay.Ticks() >= 0 ? delay : TimeSpan((delay.Ticks() % interval + interval) % interval);
  LocalNotification::SendRepeatingNotification(next, TimeSpan(interval), title, text);
}

int LocalNotification::SendNotification(TimeSpan delay, const std::string& title, const std::string& message) {
  return Send("SetNotification", {Milliseconds(delay)}, title, message);
}

int LocalNotification::SendRepeatingNotification(TimeSpan delay, TimeSpan interval, const std::string& title,
                                                 const std::string& message) {
  return Send("SetRepeatingNotification", {Milliseconds(delay), Milliseconds(interval)}, title, message);
}

void LocalNotification::ClearNotifications() {
  notify_id = 1;
  // The counter restarts every time, but the cancelling of all numbers happens once in a run.
  // After that, a reused number replaces its predecessor.
  if (std::exchange(hadclear, true)) return;
  for (int id = 0; id <= notify_max; ++id) CancelNotification(id);
}

void LocalNotification::CancelNotification(int id) {
  if (NativeBridge::IsAvailable()) NativeBridge::Call(fullClassName, "CancelPendingNotification", {id});
}

}  // namespace kelm
