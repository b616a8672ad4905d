#include "engine/platform/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/Preferences.h"
#include "tests/support/Namespaces.h"

namespace kelm {
namespace {

// An installation draws an id of its own once and keeps it with the settings; one drawn before is kept.
TEST(Device, AnInstallationDrawsItsIdOnce) {
  const std::string id = Device::Facts().uniqueId;
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("device.id"), id) << "saved at once";
}

// The value of the first line "name<separator>value" of a file, as the test reads it.
std::string ValueIn(const char* path, const std::string& name, char separator) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const size_t split = line.find(separator);
    if (split == std::string::npos || line.substr(0, line.find_first_of(" \t" + std::string(1, separator))) != name)
      continue;
    std::string value = line.substr(split + 1);
    value.erase(0, value.find_first_not_of(" \t\""));
    value.erase(value.find_last_not_of(" \t\"") + 1);
    return value;
  }
  return {};
}

// The machine's facts come from its own files: the system's pretty name, the processor's model.
TEST(Device, TheFactsAreTheMachinesOwn) {
  const DeviceFacts& facts = Device::Facts();
  const std::string system = ValueIn("/etc/os-release", "PRETTY_NAME", '=');
  if (!system.empty()) EXPECT_TRUE(facts.operatingSystem.ends_with(" " + system)) << facts.operatingSystem;
  const std::string processor = ValueIn("/proc/cpuinfo", "model name", ':');
  if (!processor.empty()) EXPECT_EQ(facts.processorType, processor);
  EXPECT_GT(facts.processorCount, 0);
  EXPECT_GT(facts.memoryMegabytes, 0);
}

TEST(Device, AnIdDrawnBeforeIsKept) {
  Preferences::SetString("device.id", "0123456789abcdef0123456789abcdef");
  Preferences::Save();
  EXPECT_EQ(Device::Facts().uniqueId, "0123456789abcdef0123456789abcdef");
}

// A network of one's own holds only its loopback: down at first, then up with its address. Neither leads anywhere.
TEST(Device, OnlyALinkThatLeadsOutsideIsANetwork) {
  const int result = InNamespacesOfItsOwn(CLONE_NEWNET, [] {
    if (Device::Network() != Reachability::NotReachable) return 3;
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::strcpy(loopback.ifr_name, "lo");
    loopback.ifr_flags = IFF_UP;
    if (ioctl(socket, SIOCSIFFLAGS, &loopback) != 0) return kCannotIsolate;
    return Device::Network() == Reachability::NotReachable ? 0 : 4;
  });
  if (result == kCannotIsolate) GTEST_SKIP() << "this machine gives no network of one's own";
  EXPECT_EQ(result, 0) << "3: the loopback counted while down, 4: while up";
}

// Whether the link of that name is up and has its carrier.
bool IsRunning(const char* name) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  ifreq link{};
  std::strcpy(link.ifr_name, name);
  const bool running = ioctl(socket, SIOCGIFFLAGS, &link) == 0 && (link.ifr_flags & IFF_RUNNING);
  close(socket);
  return running;
}

// In a network of one's own, a pair of linked cables (made without the addresses that a link may give itself): running,
// they lead nowhere until they have an address; a modem's ("ww...") is the carrier's network, and any other link
// beside it makes the local one.
TEST(Device, ALinkCountsOnceItHasAnAddressAndAModemIsTheCarriers) {
  const int result = InNamespacesOfItsOwn(CLONE_NEWNET, [] {
    if (std::system("ip link add cable type veth peer name wwan0 && ip link set cable addrgenmode none up && "
                    "ip link set wwan0 addrgenmode none up >/dev/null 2>&1") != 0) {
      return kCannotIsolate;
    }
    for (int wait = 0; !IsRunning("cable") || !IsRunning("wwan0"); ++wait) {
      if (wait == 5000) return kCannotIsolate;
      usleep(1000);
    }
    if (Device::Network() != Reachability::NotReachable) return 3;
    if (std::system("ip addr add 10.9.0.1/24 dev wwan0") != 0) return kCannotIsolate;
    if (Device::Network() != Reachability::ReachableViaCarrierDataNetwork) return 4;
    if (std::system("ip addr add fd00::1/64 dev cable nodad") != 0) return kCannotIsolate;
    if (Device::Network() != Reachability::ReachableViaLocalAreaNetwork) return 5;
    // With the modem's end down, neither end has its carrier.
    if (std::system("ip link set wwan0 down") != 0) return kCannotIsolate;
    for (int wait = 0; IsRunning("cable"); ++wait) {
      if (wait == 5000) return kCannotIsolate;
      usleep(1000);
    }
    return Device::Network() == Reachability::NotReachable ? 0 : 6;
  });
  if (result == kCannotIsolate) GTEST_SKIP() << "this machine gives no network of one's own";
  EXPECT_EQ(result, 0) << "3: counted with no address, 4: the modem not the carrier's, 5: the cable not "
                          "the local network, 6: counted without a carrier";
}

// With the machine's power supplies replaced by some of the test's own: a mouse's battery is passed over, and the
// first of the machine's own gives the level and whether it charges.
TEST(Device, TheBatteryIsTheMachinesOwn) {
  const int result = InNamespacesOfItsOwn(CLONE_NEWNS, [] {
    const std::filesystem::path supplies = "/sys/class/power_supply";
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("none", supplies.c_str(), "tmpfs", 0, nullptr) != 0) {
      return kCannotIsolate;
    }
    const auto supply = [&](const char* name, std::initializer_list<std::pair<const char*, const char*>> lines) {
      std::filesystem::create_directory(supplies / name);
      for (const auto& [file, line] : lines) std::ofstream(supplies / name / file) << line << "\n";
    };
    if (Device::Battery().level != 1) return 3;
    supply("AC", {{"type", "Mains"}, {"online", "1"}});
    supply("hid-mouse", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "5"}, {"status", "Discharging"}});
    if (Device::Battery().level != 1) return 4;
    supply("BAT0", {{"type", "Battery"}, {"scope", "System"}, {"capacity", "42"}, {"status", "Charging"}});
    const BatteryState battery = Device::Battery();
    return battery.level == 0.42f && battery.charging ? 0 : 5;
  });
  if (result == kCannotIsolate) GTEST_SKIP() << "this machine gives no folders of one's own";
  EXPECT_EQ(result, 0) << "3: with none, not full; 4: the mouse's or the mains taken; 5: the machine's "
                          "battery misread";
}

}  // namespace
}  // namespace kelm
