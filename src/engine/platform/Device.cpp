/*
 * Describes the machine from /proc, /sys and a few system calls, where a file that cannot be read
 * counts as empty text and leads to a fallback. Facts asks once and keeps the answer, while
 * Network and Battery look again on each call. Pretend puts a given answer in place of the real
 * one, and nothing here takes it back. Facts pretended before the first call of Facts also keep it
 * from drawing an installation id.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "base/Text.h"
#include "engine/platform/HostWindow.h"
#include "engine/platform/Preferences.h"

namespace kelm::Device {
namespace {

constexpr char kUniqueIdKey[] = "device.id";
constexpr int kBytesPerMegabyte = 1 << 20;

std::optional<DeviceFacts> knownFacts;
std::optional<Reachability> pretendedNetwork;
std::optional<BatteryState> pretendedBattery;

std::string FirstLine(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return Trim(line);
}

// From a file of "name: value" or "name=value" lines.
std::string Field(const char* path, std::string_view name, char separator) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const size_t split = line.find(separator);
    // Only the first separator splits, so the value may contain more of them. Quotes are trimmed
    // as well because os-release may put them around its values.
    if (split != std::string::npos && Trim(line.substr(0, split)) == name) return Trim(line.substr(split + 1), " \t\"");
  }
  return {};
}

std::string Either(std::string preferred, std::string fallback) { return preferred.empty() ? fallback : preferred; }

// Drawn at random rather than derived from the machine's own id, which is not for servers to see.
std::string InstallationId() {
  // Four draws of eight hex digits make an id of 32 characters. It is saved at once, since a run
  // that ended abruptly would otherwise lose it and the next would count as a new installation.
  if (!Preferences::Has(kUniqueIdKey)) {
    std::random_device random;
    Preferences::SetString(kUniqueIdKey,
                           fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    Preferences::Save();
  }
  return Preferences::GetString(kUniqueIdKey);
}

int ProcessorMegahertz() {
  // The kernel states this in kilohertz: 3600000 gives 3600.
  if (const auto kilohertz = ParseInt(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")))
    return *kilohertz / 1000;
  const std::string megahertz = Field("/proc/cpuinfo", "cpu MHz", ':');
  // Without that file the current speed has to do, cut at the point to leave a whole number:
  // "2893.202" gives 2893. Text with no number in it gives 0.
  return ParseInt(megahertz.substr(0, megahertz.find('.'))).value_or(0);
}

DeviceFacts AskTheMachine() {
  // Zeroed first, so that the names are empty text if uname fails.
  utsname system{};
  uname(&system);
  // The processor count may be 0, which is how the thread library says that it cannot tell.
  return {
      .uniqueId = InstallationId(),
      .name = system.nodename,
      .model = Either(FirstLine("/sys/class/dmi/id/product_name"), "PC"),
      .operatingSystem =
          Trim(fmt::format("{} {} {}", system.sysname, system.release, Field("/etc/os-release", "PRETTY_NAME", '='))),
      .processorType = Either(Field("/proc/cpuinfo", "model name", ':'), system.machine),
      .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
      .processorMegahertz = ProcessorMegahertz(),
      .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte),
  };
}

// An interface counts when it has an IP address, is running and is not the loopback. The address
// may be null, so it is tested before its family is read.
bool LeadsOutside(const ifaddrs& link) {
  const bool addressed = link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  return addressed && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

const DeviceFacts& Facts() {
  if (!knownFacts) knownFacts = AskTheMachine();
  return *knownFacts;
}

std::string GraphicsName() {
  const HostWindow* window = HostWindow::Current();
  return window ? window->GraphicsName() : "None";
}

Reachability Network() {
  if (pretendedNetwork) return *pretendedNetwork;
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return Reachability::NotReachable;
  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* link = links; link; link = link->ifa_next) {
    if (!LeadsOutside(*link)) continue;
    // Linux names mobile broadband interfaces with this prefix, as in wwan0. Any other name counts
    // as a local network.
    const bool modem = std::string_view(link->ifa_name).starts_with("ww");
    // The greatest value met wins, so the answer rests on the order of Reachability's values, and
    // NotReachable has to be the lowest.
    best = std::max(best,
                    modem ? Reachability::ReachableViaCarrierDataNetwork : Reachability::ReachableViaLocalAreaNetwork);
  }
  freeifaddrs(links);
  return best;
}

BatteryState Battery() {
  if (pretendedBattery) return *pretendedBattery;
  std::error_code ignored;
  // With the error code given, a missing folder yields no entries instead of throwing, and the
  // default state below is returned.
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/power_supply", ignored)) {
    const std::filesystem::path& supply = entry.path();
    // The scope "Device" is the battery of a mouse or a headset.
    if (FirstLine(supply / "type") != "Battery" || FirstLine(supply / "scope") == "Device") continue;
    // The first battery that fits decides, and others are not added in. An unreadable charge
    // counts as full, and a reading of 104 is held to 100, so the level stays between 0 and 1.
    const int percent = ParseInt(FirstLine(supply / "capacity")).value_or(100);
    return {.level = std::clamp(percent, 0, 100) / 100.0f, .charging = FirstLine(supply / "status") == "Charging"};
  }
  return {};
}

// Replaces the whole record: fields left unset are not filled in from the machine.
void Pretend(DeviceFacts facts) { knownFacts = std::move(facts); }
void Pretend(Reachability network) { pretendedNetwork = network; }
void Pretend(BatteryState battery) { pretendedBattery = battery; }

}  // namespace kelm::Device
