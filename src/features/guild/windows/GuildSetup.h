// The guild window's panel of the join conditions, with the ways to hand the guild over and to dissolve it.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class GuildSetup : public Component {
 public:
  void Init();
  void Hide();
  void Jurisdiction();
};

}  // namespace kelm
