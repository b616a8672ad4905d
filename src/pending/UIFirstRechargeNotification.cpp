/*
 * Does nothing on either call, so no notice is raised.
 */
#include "features/welfare/EntryNotifications.h"

namespace kelm {

void UIFirstRechargeNotification::InitView(bool) {}
void UIFirstRechargeNotification::Notify() {}

}  // namespace kelm
