/*
 * Wraps the system's address calls in one value type that holds the raw bytes in network order.
 * Parse and ToString convert from and to text. Resolve and OfThisDevice each walk a linked list
 * from the system, which a unique_ptr frees on return, and pass its entries to AddIfReachable to
 * be filtered and copied.
 */
#include "net/transport/IpAddress.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <cstring>
#include <system_error>

namespace kelm {
namespace {

void AddIfReachable(const sockaddr* address, List<IpAddress>& list) {
  IpAddress found;
  if (address->sa_family == AF_INET) {
    const in_addr& v4 = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    std::memcpy(found.bytes.data(), &v4, sizeof v4);
    list.Add(found);
  } else if (address->sa_family == AF_INET6) {
    const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    found.isV6 = true;
    std::memcpy(found.bytes.data(), &v6, sizeof v6);
    // A link-local address needs a scope id to be usable, and IpAddress has no field for one.
    if (!IN6_IS_ADDR_LINKLOCAL(&v6)) list.Add(found);
  }
}

}  // namespace

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
  IpAddress address;
  // A colon is in every IPv6 literal and in no IPv4 one. A host name without a colon is tried as
  // IPv4 and refused by inet_pton.
  address.isV6 = text.find(':') != text.npos;
  if (inet_pton(address.isV6 ? AF_INET6 : AF_INET, text.c_str(), address.bytes.data()) != 1) return std::nullopt;
  return address;
}

List<IpAddress> IpAddress::Resolve(const std::string& hostName) {
  // Without a socket type, getaddrinfo may list the same address once for each type.
  const addrinfo wanted{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (getaddrinfo(hostName.c_str(), nullptr, &wanted, &first) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(first, &freeaddrinfo);

  List<IpAddress> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) AddIfReachable(entry->ai_addr, addresses);
  return addresses;
}

List<IpAddress> IpAddress::OfThisDevice() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) throw std::system_error(errno, std::generic_category());
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);

  List<IpAddress> addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface without an address has a null ifa_addr.
    if (entry->ifa_addr && !(entry->ifa_flags & IFF_LOOPBACK)) AddIfReachable(entry->ifa_addr, addresses);
  }
  return addresses;
}

std::string IpAddress::ToString() const {
  char text[INET6_ADDRSTRLEN];
  return inet_ntop(isV6 ? AF_INET6 : AF_INET, bytes.data(), text, sizeof text);
}

}  // namespace kelm
