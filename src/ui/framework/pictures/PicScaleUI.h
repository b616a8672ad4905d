// Gives a sprite a fixed scale.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;

class PicScaleUI : public Component {
 private:
  void OnCreated() override;

  Ref<Sprite> spirteObj;
  float xScale = 1;
  float yScale = 1;
};

}  // namespace kelm
