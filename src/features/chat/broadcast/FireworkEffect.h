// Plays the screen effect that the Firework event asks for, under its own node, while that node is shown.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UIEffect;

class FireworkEffect : public Component {
 public:
  void ShowEffect(const std::string& path);

 private:
  void OnShown() override;
  void OnHidden() override;
  void Refresh(const Any& notice);

  Ref<UIEffect> m_fireworkEff;
};

}  // namespace kelm
