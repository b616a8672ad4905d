// The start count-down of a room: 5 to 0, a second apart, with a ring that empties in fifths.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dFilledSprite;
class sp2dUILabel;

class InstanceRoomBeginUI : public Component {
 public:
  static constexpr int kSeconds = 5;

  void Show();

  Ref<sp2dUILabel> txtObj;
  Ref<sp2dFilledSprite> progressObj;
  int leftTime = kSeconds;

 private:
  void Tick();
};

}  // namespace kelm
