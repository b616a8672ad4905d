// Rewrites an address as full IPv6 text, by way of a key: its 128 bits as 32 hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace kelm::IPConvert {

inline constexpr int IPV6Length = 8;      // groups in an IPv6 address
inline constexpr int IPV4Length = 4;      // octets in an IPv4 address
inline constexpr int IPV4ParmLength = 2;  // digits of an octet
inline constexpr int IPV6ParmLength = 4;  // digits of a group

// "10.0.0.1" gives "0000:0000:0000:0000:0000:ffff:0a00:0001". Empty for an address with no IPv6 prefix, such as "::1".
std::string ToIpv6(std::string_view ip);

// Throws for a text that only looks like an address.
std::string buildKey(std::string_view ipAddress);
std::string splitKey(std::string_view key);

}  // namespace kelm::IPConvert
