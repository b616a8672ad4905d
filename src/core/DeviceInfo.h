// The state of the device as the status bar shows it.
#pragma once

namespace kelm {

struct BatteryInfo {
  float Level = 1;  // 0 to 1
  bool Charging = false;
};

namespace DeviceInfo {

BatteryInfo GetBatteryInfo();
// Whether the network is reached through a local one, by radio or by cable.
bool IsWifi();

}  // namespace DeviceInfo
}  // namespace kelm
