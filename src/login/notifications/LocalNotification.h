// Numbers notifications and hands them to the phone, which replaces an earlier one of the same number. The desktop
// has no such service, and gets none.
#pragma once

#include <string>

#include "base/DateTime.h"

namespace kelm {

namespace LocalPush {

void clear();
// A moment in the past is dropped unless it repeats.
void add(const std::string& title, const std::string& text, DateTime pushTime, int repeatTimeInHour);
void add_repeat_time_inminutes(const std::string& title, const std::string& text, DateTime pushTime,
                               int repeatTimeInMinutes);

}  // namespace LocalPush

namespace LocalNotification {

inline constexpr const char* fullClassName = "NotificationManager";
inline constexpr int notify_max = 100;

// These give the notification's number, or 0 when the numbers have run out.
int SendNotification(TimeSpan delay, const std::string& title, const std::string& message);
int SendRepeatingNotification(TimeSpan delay, TimeSpan interval, const std::string& title, const std::string& message);
// Starts the numbers anew. The first time, it also cancels what earlier runs have left.
void ClearNotifications();
void CancelNotification(int id);

}  // namespace LocalNotification
}  // namespace kelm
