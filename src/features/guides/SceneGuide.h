// A trail of arrows on the ground.
#pragma once

#include <string>
#include "base/List.h"
#include "base/Math.h"
#include "base/Object.h"

namespace kelm {

class SceneGuide : public Object {
 public:
  void CreateGuideObject(const List<Vec3>& points, int lengthOffset, const std::string& effect);
};

}  // namespace kelm
