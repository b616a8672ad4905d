#include "net/transport/IPConvert.h"

#include "base/Fault.h"
#include "base/Text.h"

namespace kelm::IPConvert {
namespace {

constexpr size_t kKeyLength = IPV6Length * IPV6ParmLength;
constexpr size_t kPrefixLength = kKeyLength - IPV4Length * IPV4ParmLength;

// The digits of a run of groups without a gap. The last group may be dotted octets.
std::string Digits(std::string_view groups) {
  std::string digits;
  for (const std::string& group : Split(groups, ':', EmptyPieces::Drop)) {
    if (!Contains(group, ".")) {
      digits += PadLeft(group, IPV6ParmLength, '0');
      continue;
    }
    for (const std::string& octet : Split(group, '.')) digits += fmt::format("{:02x}", ParseUInt(octet).value());
  }
  return digits;
}

}  // namespace

std::string ToIpv6(std::string_view ip) { return splitKey(buildKey(ip)); }

std::string buildKey(std::string_view ipAddress) {
  if (!Contains(ipAddress, ":")) return Contains(ipAddress, ".") ? buildKey(fmt::format("::ffff:{}", ipAddress)) : "";

  const size_t gap = ipAddress.find("::");
  const std::string front = Digits(ipAddress.substr(0, gap));
  const std::string back = gap == ipAddress.npos ? "" : Digits(ipAddress.substr(gap));
  if (front.size() + back.size() > kKeyLength) Fail("{} is too long for an address", ipAddress);
  return front + std::string(kKeyLength - front.size() - back.size(), '0') + back;
}

std::string splitKey(std::string_view key) {
  // Capitals only: the "ffff" that buildKey puts before an IPv4 address must pass.
  const std::string prefix = Trim(ReplaceAll(key.substr(0, kPrefixLength), "0000", ""));
  if (prefix.empty() || prefix == "FFFF") return "";

  std::vector<std::string_view> groups;
  for (size_t at = 0; at < key.size(); at += IPV6ParmLength) groups.push_back(key.substr(at, IPV6ParmLength));
  return Join(groups, ":");
}

}  // namespace kelm::IPConvert
