// Shows the parts of an effect by a timetable, which starts over whenever the effect is shown.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

struct SubEffect {
  // Moves its clock on, and answers whether the part is shown now.
  bool Elapsed(float seconds);
  void Reset();

  Ref<Node> effect;
  float delay_play = 0;
  float delay_stop = 0;
  float elapsed = 0;
};

class DelayPlaySubEffect : public Component {
 public:
  List<SubEffect> allSubEffect;

 private:
  void OnShown() override;
  void Update() override;
};

}  // namespace kelm
