// Questions about the sales channel that the client was built for.
#pragma once

#include <initializer_list>

namespace kelm::Channel {

inline constexpr int kDeveloper = 1;  // Has no native kit.
inline constexpr int kDesktopLauncher = 16;
inline constexpr int kPublisherAndroid = 31;

bool Is(int channel);
bool IsOneOf(std::initializer_list<int> channels);
// The channels whose players have an account with the publisher's own web service.
bool UsesPublisherAccounts();
// The channels whose kit describes the device, and which get a device log.
bool KeepsDeviceLog();
// The channels that are told all about a role, and on which occasion.
bool WantsFullRoleReports();

}  // namespace kelm::Channel
