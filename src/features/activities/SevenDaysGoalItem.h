// A progress reward box of the seven-day goals: the share of the whole progress at which it opens, and its reward.
#pragma once

#include "base/Object.h"

namespace kelm {

class SevenDaysGoalItem : public Object {
 public:
  static constexpr int kLocked = 1;
  static constexpr int kClaimable = 2;
  static constexpr int kTaken = 3;

  // Worked out from the manager's progress at each read.
  int state() const;

  int id = 0;
  int activeScore = 0;  // percent of the whole progress
  int rewardId = 0;     // a box
};

}  // namespace kelm
