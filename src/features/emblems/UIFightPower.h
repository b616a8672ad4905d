// The pop-up that shows a change of the combat rating: the old value, an arrow, and the new value counting from the
// old one. It is loaded at the first change outside an instance and kept; quick changes show as one.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;
class Sprite;
class UITable;

class UIFightPower : public Component {
 public:
  static void Show(uint32_t oldRating, uint32_t newRating);

  // Starts the display anew on the loaded pop-up.
  void Init(uint32_t start, uint32_t end);

  Ref<UITable> table;
  Ref<sp2dUILabel> before;
  Ref<sp2dUILabel> after;
  Ref<Sprite> sign;
  float waitTime = 1;  // The hold after the count, in seconds.
  float showTime = 2;  // The count, in seconds.

 private:
  Routine ScrollNum();

  uint32_t from = 0;
  uint32_t to = 0;
  double lastTime = -1;
};

}  // namespace kelm
