// The two ways a category's progress reads in the tracker.
#pragma once

#include <string>

namespace kelm {

class TaskDynamicByType;

// Tasks taken in the period against the limit of the player's level row, as "4/20".
std::string CountOfLevelRow(const TaskDynamicByType& category);
// The period's count within a ring of ten: 0/10, then 1/10 up to 10/10, and 1/10 again after that.
std::string RingOfTen(int current);

}  // namespace kelm
