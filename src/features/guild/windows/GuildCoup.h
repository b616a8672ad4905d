// The guild window's panel of the leader coup: starting one, and following it with its answers and time.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class GuildCoup : public Component {
 public:
  // The server time at which the coup's seconds left arrived.
  static inline uint32_t InitTime = 0;

  void Init();
  void ReFresh();
  void Hide();
  void Jurisdiction();
};

}  // namespace kelm
