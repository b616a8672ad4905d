// A display object that loads its own template.
#pragma once

#include "base/Delegate.h"
#include "base/Math.h"
#include "resources/loaders/BaseLoader.h"

namespace kelm {

class Node;

class GOloader : public BaseLoader {
 public:
  void set_pos(Vec3 position);
  void set_scale(Vec3 scale);
  void set_rotation(Quat rotation);
  void SetLayer(int layer);

  float ratioRotate = 0;  // At 0 a rotation applies at once.
  Delegate<bool(const Ref<GOloader>& loader, const Ref<Node>& loaded)> loadComplete;
};

}  // namespace kelm
