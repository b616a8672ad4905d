// The cooldown of the roll button, shown by the filled sprite of its first child. It goes by real time.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dFilledSprite;

class RollCD : public Component {
 public:
  void SetCD(float seconds);
  bool InCD() const;

 private:
  void OnStarted() override;
  void Update() override;

  float cd = 0;
  bool isWorking = false;
  double initTime = 0;
  Ref<sp2dFilledSprite> FillSprite;
};

}  // namespace kelm
