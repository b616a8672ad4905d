/*
 * Formats a category's count, against its level row or in rings of ten.
 */
#include "features/tasks/categories/CategoryProgress.h"

#include "config/tables/Taskdynamic.h"
#include "features/tasks/categories/TaskDynamicByType.h"

namespace kelm {

std::string CountOfLevelRow(const TaskDynamicByType& category) {
  // Without a level row the limit reads 0.
  const int limit = category.dynamic ? category.dynamic->completeCount : 0;
  return std::to_string(category.current) + "/" + std::to_string(limit);
}

std::string RingOfTen(int current) {
  // A count of 20 leaves 0 and becomes 10/10.
  int ring = current % 10;
  if (current > 0 && ring == 0) ring = 10;
  return std::to_string(ring) + "/10";
}

}  // namespace kelm
