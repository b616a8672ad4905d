// Plays an effect whenever its node is shown.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UIEffect;

class UIEffectLoad : public Component {
 public:
  std::string path;
  float delayDelTime = 2;  // Its life in seconds. 0 is until the node is hidden.

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<UIEffect> effect;
};

}  // namespace kelm
