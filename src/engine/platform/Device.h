// Facts about the machine that the client runs on.
#pragma once

#include <string>

namespace kelm {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct DeviceFacts {
  std::string uniqueId;  // 32 hexadecimal digits, stable for this installation
  std::string name;
  std::string model;
  std::string operatingSystem;
  std::string processorType;
  int processorCount = 0;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
};

struct BatteryState {
  float level = 1;  // 0 to 1; a machine without a battery counts as full
  bool charging = false;
};

namespace Device {

const DeviceFacts& Facts();
std::string GraphicsName();  // "None" when headless
Reachability Network();
BatteryState Battery();

// From then on the answer is the one given instead of the machine's.
void Pretend(DeviceFacts facts);
void Pretend(Reachability network);
void Pretend(BatteryState battery);

}  // namespace Device
}  // namespace kelm
