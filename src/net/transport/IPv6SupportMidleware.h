// Lets a device on an IPv6-only network reach a server that is listed by its IPv4 address.
#pragma once

#include <string>

namespace kelm::IPv6SupportMidleware {

// The literal address to connect to in place of `serverIp`. Its form tells the family.
std::string getIPType(const std::string& serverIp);

// `mHost`, rewritten as IPv6 unless the device has IPv4 or there is nothing to rewrite.
std::string GetIPv6(const std::string& mHost, bool isHasV4);

// False only on an IPv6-only network: a device with no network at all still has IPv4 loopback.
bool hasIpV4();

}  // namespace kelm::IPv6SupportMidleware
