// The bosses of an instance, read from its row in one way for every reader: the goal panel that ticks them off, the
// information panels that show them, and whatever decides that the instance is cleared.
#pragma once

#include "base/List.h"

namespace kelm {

struct DuplicateDuplicateConfig;

namespace InstanceGoal {

// The bosses that the goal names, in its order: the numbers at the places 2, 4, 6 ... of the goal text
// ("1,Defeat,<boss>,and,<boss>").
List<int> NamedBosses(const DuplicateDuplicateConfig& row);
// The bosses that the information panel shows: the first number of each pair of `bossDesc` ("<boss>,<scale>,...").
List<int> ShownBosses(const DuplicateDuplicateConfig& row);
// The bosses whose fall clears the instance: those the goal names, or where it names none, those the information
// panel shows.
List<int> BossesToDefeat(const DuplicateDuplicateConfig& row);

}  // namespace InstanceGoal
}  // namespace kelm
