// Minutes and seconds by the server's clock: a count-down, the time to a stamp, or the time since one.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;
class Sprite;

class TopTimeInfo : public Component {
 public:
  // `value` is a stamp with `up` or `byCurTime`, and otherwise the seconds to count down. 0 hides the plate.
  void ShowData(uint32_t value, bool up, bool caption, bool byCurTime);
  void ShowLabel();
  uint32_t TimeInfo() const { return timeInfo; }
  void set_TimeInfo(uint32_t value);

  Ref<sp2dUILabel> label;
  Ref<sp2dUILabel> killingName;
  Ref<Sprite> TimeSign;

 private:
  void OnShown() override;
  void Update() override;
  void OnHidden() override;
  uint32_t SecondsToShow() const;
  bool CountsDown() const;

  uint32_t timeInfo = 0;
  uint32_t leftTime = 0;
  uint32_t initTime = 0;
  bool countUp = false;
  bool countByCurTime = false;
};

}  // namespace kelm
