// One grid of the bounty board, as the settings keep it for the character.
#pragma once

#include "base/Object.h"

namespace kelm {

struct Task102GridInfo : Object {
  int isMultiReward = 0;
  int receivedLev = 19;  // the level at which the slot's task was taken; 1 for not recorded
};

}  // namespace kelm
