// Makes fine equipment glow.
#pragma once

#include "base/Ref.h"

namespace kelm {

class Camera;

class EquipGlow {
 public:
  static void add_cam(const Ref<Camera>& camera);
  static void rmv_cam(const Ref<Camera>& camera);
};

}  // namespace kelm
