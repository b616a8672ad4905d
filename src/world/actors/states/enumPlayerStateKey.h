// The keys of a player's StateKey set.
#pragma once

#include <cstdint>

namespace kelm {

enum class enumPlayerStateKey : uint32_t {
  Follow = 1,  // follows the leader of its team
};

}  // namespace kelm
