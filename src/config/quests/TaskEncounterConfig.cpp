/*
 * Describes the encounter table and turns a row's condition, action and chapter cells into parsed
 * conditions and a chapter row.
 */
#include "config/quests/TaskEncounterConfig.h"

#include "config/DescribeTable.h"
#include "config/quests/TaskConfigTable.h"

namespace kelm {

constinit const TableInfo TaskEncounterConfig::kInfo = DescribeTable<TaskEncounterConfig, &TaskEncounterConfig::id>(
    "Encounter", "Config/csv/encounter.csv", TableForm::Quest);

void TaskEncounterConfig::parseComplete() {
  m_conds = TaskDataConfig::Conditions(condition, id);
  // A failed parse keeps whatever m_action held, at first a default TaskComplex.
  TaskDataConfig::parseComplex2(action, *m_action, 0, id);
  m_chapter = ConfigMgr::Inst().Task.taskChapter.GetData(chapter);
}

}  // namespace kelm
