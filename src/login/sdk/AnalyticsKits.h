// The two analytics kits that a phone build may carry. Without a native layer these do nothing.
#pragma once

#include <string>

namespace kelm::AnalyticsKits {

void Open();
void SetAccount(const std::string& id, int accountType);
void ReportRegistration(const std::string& account);
void ReportLogin(const std::string& account);
void ReportPurchase(const std::string& orderId, float amount);

}  // namespace kelm::AnalyticsKits
