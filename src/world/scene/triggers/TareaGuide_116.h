// The effect that lays a trail of arrows from one area of the current map to another.
#pragma once

#include "world/scene/triggers/BaseTrigger.h"

namespace kelm {

class TareaGuide_116 : public BaseTrigger {
 public:
  static void CreateAreaGuideArrow(int effectId, int startAreaId, int endAreaId, int lengthOffset);

 private:
  void Run(const EffectEffectConfig& effect) override;
};

}  // namespace kelm
