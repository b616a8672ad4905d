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

// Does nothing. It is known so that the templates which carry it load.
class StoneEffTest : public Component {};

}  // namespace kelm
