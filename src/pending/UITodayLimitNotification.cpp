/*
 * Does nothing on either call, so no notice is raised.
 */
#include "features/welfare/EntryNotifications.h"

namespace kelm {

void UITodayLimitNotification::InitView(bool) {}
void UITodayLimitNotification::Notify() {}

}  // namespace kelm
