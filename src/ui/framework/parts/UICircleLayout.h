// Spreads its children evenly around a circle. Angles run counter-clockwise from the x axis.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UICircleLayout : public Component {
 public:
  void Reposition();

  float radius = 0;
  float initialDegree = 0;
  bool clockwise = false;
  uint32_t startIndex = 0;  // The place of the first child.
  bool convertToInt = false;
  bool faceToCenter = false;  // Each child is turned by its angle and initialRotate.
  float initialRotate = 0;

 private:
  void OnCreated() override;
};

}  // namespace kelm
