/*
 * Asks the platform's Device anew on each call for the battery and network state, and keeps
 * nothing.
 */
#include "core/DeviceInfo.h"

#include "engine/platform/Device.h"

namespace kelm {

BatteryInfo DeviceInfo::GetBatteryInfo() {
  const BatteryState battery = Device::Battery();
  return {battery.level, battery.charging};
}

bool DeviceInfo::IsWifi() { return Device::Network() == Reachability::ReachableViaLocalAreaNetwork; }

}  // namespace kelm
