// An IPv4 or IPv6 address, and the ways of getting one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/List.h"

namespace kelm {

struct IpAddress {
  // Nothing unless the text is a literal address.
  static std::optional<IpAddress> Parse(const std::string& text);
  // Blocks on the name service. Empty if the name is unknown.
  static List<IpAddress> Resolve(const std::string& hostName);
  // The addresses by which this device can reach others: not loopback, not link-local IPv6.
  static List<IpAddress> OfThisDevice();

  std::string ToString() const;

  bool isV6 = false;
  std::array<uint8_t, 16> bytes{};  // IPv4 uses the first four
};

}  // namespace kelm
