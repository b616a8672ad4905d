// The status strip: the server's clock, the network's delay and kind, and the battery.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ClippedSprite;
class sp2dUILabel;

class MainDelayUI : public Component {
 public:
  void UpdateInfo();
  void SetChargingState(bool charging);
  void SetWifiState(bool wifi);

 private:
  void OnStarted() override;

  Ref<sp2dUILabel> time;
  Ref<sp2dUILabel> delay;
  Ref<ClippedSprite> battery;
  Ref<Node> batteryCharging;
  Ref<Node> wifiState;
  Ref<Node> gsmState;
};

}  // namespace kelm
