// The tasks, with their chapters and encounters beside them. These three are always read as text.
#pragma once

#include <array>

#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskEncounterConfig.h"
#include "config/quests/TaskchapterConfig.h"

namespace kelm {

class TaskConfigTable : public Table<TaskDataConfig> {
 public:
  std::array<TableBase*, 3> QuestTables() { return {this, &taskChapter, &encounter}; }

  // Parses the list cells of every row, once all three files are in.
  void LoadAllComplete();

  TaskConfigChapterTable taskChapter;
  TaskEncounterTable encounter;
};

}  // namespace kelm
