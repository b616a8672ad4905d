// The guild window's panel that chooses the guild's new badge.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class GuildChangeBadge : public Component {
 public:
  void Init();
  void Hide();
  void Jurisdiction();
};

}  // namespace kelm
