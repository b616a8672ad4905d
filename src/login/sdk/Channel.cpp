/*
 * Answers each question from GlobalSettings::platformType at the moment of the call, so an answer
 * may change once SDKService::OnInitCallback has replaced that number.
 */
#include "login/sdk/Channel.h"

#include "core/GlobalSettings.h"

namespace kelm {

bool Channel::Is(int channel) { return GlobalSettings::platformType == channel; }

bool Channel::IsOneOf(std::initializer_list<int> channels) { return std::ranges::any_of(channels, &Is); }

bool Channel::UsesPublisherAccounts() { return IsOneOf({29, 30, 31, 32}); }

bool Channel::WantsFullRoleReports() { return IsOneOf({11, 90'000'000}); }

bool Channel::KeepsDeviceLog() {
  return GlobalSettings::platformType >= 90'000'000 && GlobalSettings::platformType < 110'000'000;
}

}  // namespace kelm
