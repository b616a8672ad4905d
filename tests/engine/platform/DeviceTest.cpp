#include "engine/platform/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/platform/Preferences.h"

namespace kelm {
namespace {

// An installation draws an id of its own once and keeps it with the settings; one drawn before is kept.
TEST(Device, AnInstallationDrawsItsIdOnce) {
  const std::string id = Device::Facts().uniqueId;
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("device.id"), id) << "saved at once";
}

TEST(Device, AnIdDrawnBeforeIsKept) {
  Preferences::SetString("device.id", "0123456789abcdef0123456789abcdef");
  Preferences::Save();
  EXPECT_EQ(Device::Facts().uniqueId, "0123456789abcdef0123456789abcdef");
}

// A network of one's own holds only its loopback: down at first, then up with its address. Neither leads anywhere.
TEST(Device, OnlyALinkThatLeadsOutsideIsANetwork) {
  constexpr int kNoNetworkOfItsOwn = 2;
  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) _exit(kNoNetworkOfItsOwn);
    if (Device::Network() != Reachability::NotReachable) _exit(3);
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::strcpy(loopback.ifr_name, "lo");
    loopback.ifr_flags = IFF_UP;
    if (ioctl(socket, SIOCSIFFLAGS, &loopback) != 0) _exit(kNoNetworkOfItsOwn);
    _exit(Device::Network() == Reachability::NotReachable ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoNetworkOfItsOwn) GTEST_SKIP() << "this machine gives no network of one's own";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the loopback counted while down, 4: while up";
}

}  // namespace
}  // namespace kelm
