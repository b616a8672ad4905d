// The receive tab of the supplies window: the guild's envelope with its countdown, and grabbing it.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class GuildSuppliesReceive : public Component {
 public:
  // The server time at which the envelopes' seconds left arrived.
  static inline uint32_t InitTime = 0;
};

}  // namespace kelm
