/*
 * Polls GameData and DeviceInfo once a second and redraws the whole strip each time. No event is
 * involved, so a change can show up to a second late.
 */
#include "hud/panels/MainDelayUI.h"

#include "base/Format.h"
#include "core/DeviceInfo.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/ClippedSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(MainDelayUI, Component, FIELDS(time, delay, battery, batteryCharging, wifiState, gsmState));

void MainDelayUI::OnStarted() {
  // Fills the strip at once, since the repeat first fires after a second.
  UpdateInfo();
  CallRepeating(1, 1, {this, &MainDelayUI::UpdateInfo});
}

void MainDelayUI::UpdateInfo() {
  time->SetText(GameData::Inst().CurDateTime().ToString("HH:mm"));
  delay->SetText(ToText(GameData::Inst().socketFPS));
  const BatteryInfo power = DeviceInfo::GetBatteryInfo();
  SetChargingState(power.Charging);
  // The clip's width is the battery level, so 0.4 shows two fifths of the bar. While charging, the
  // bar keeps its last width.
  if (!power.Charging) battery->SetClipRect({0, 0, power.Level, 1});
  SetWifiState(DeviceInfo::IsWifi());
}

void MainDelayUI::SetChargingState(bool charging) { batteryCharging->SetActive(charging); }

void MainDelayUI::SetWifiState(bool wifi) {
  wifiState->SetActive(wifi);
  gsmState->SetActive(!wifi);
}

}  // namespace kelm
