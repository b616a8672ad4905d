// Gives the renderer of its node a fixed glow.
#pragma once

#include <optional>

#include "world/presentation/EquipGlow.h"

namespace kelm {

class GlowComponent : public Component {
 public:
  std::optional<EquipGlow::effect> config;

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
