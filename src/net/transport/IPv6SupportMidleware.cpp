/*
 * Picks the text of the address to connect to: getIPType asks hasIpV4 about the device's own
 * addresses, and GetIPv6 calls on IPConvert only when none of them is IPv4.
 */
#include "net/transport/IPv6SupportMidleware.h"

#include "core/Log.h"
#include "net/transport/IPConvert.h"
#include "net/transport/IpAddress.h"

namespace kelm::IPv6SupportMidleware {

std::string getIPType(const std::string& serverIp) {
  try {
    return GetIPv6(serverIp, hasIpV4());
  } catch (const std::exception& error) {
    // A failed interface listing ends here as well as a failed conversion.
    Log::Error("GetIPv6 error:{0}", error.what());
    return serverIp;
  }
}

std::string GetIPv6(const std::string& mHost, bool isHasV4) {
  if (isHasV4) return mHost;
  const std::string rewritten = IPConvert::ToIpv6(mHost);
  return rewritten.empty() ? mHost : rewritten;
}

bool hasIpV4() {
  const List<IpAddress> own = IpAddress::OfThisDevice();
  return own.IsEmpty() || own.Exists([](const IpAddress& address) { return !address.isV6; });
}

}  // namespace kelm::IPv6SupportMidleware
