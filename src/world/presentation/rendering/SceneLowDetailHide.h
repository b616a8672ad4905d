// Marks scenery that is left out at the lowest level of detail.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class SceneLowDetailHide : public Component {
 public:
  static void SetSceneDetail(int level);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace kelm
