// A flat blob under a model. While blob shadows are on, it takes the place of the model's real shadow.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ShadowQuad : public Component {
 public:
  void CheckEnable();

  bool autoSizeQuad = true;  // From the model's box collider.

 private:
  void OnStarted() override;

  bool enableQuad = false;
};

}  // namespace kelm
