/*
 * Has the rows parse their own list cells: tasks first, then chapters, then encounters.
 */
#include "config/quests/TaskConfigTable.h"

namespace kelm {

void TaskConfigTable::LoadAllComplete() {
  for (const auto& task : configs()) task->parseComplete();
  for (const auto& chapter : taskChapter.configs()) chapter->parseComplete();
  for (const auto& row : encounter.configs()) row->parseComplete();
}

}  // namespace kelm
