/*
 * Describes the chapter table and parses a row's requirement and reward cells into lists, which
 * replace those of any earlier call.
 */
#include "config/quests/TaskchapterConfig.h"

#include "config/DescribeTable.h"
#include "config/quests/TaskDataConfig.h"

namespace kelm {

constinit const TableInfo TaskchapterConfig::kInfo = DescribeTable<TaskchapterConfig, &TaskchapterConfig::id>(
    "Taskchapter", "Config/csv/taskchapter.csv", TableForm::Quest);

void TaskchapterConfig::parseComplete() {
  m_rece = TaskDataConfig::Conditions(rececond, id, "rececond");
  m_award = TaskDataConfig::Conditions(award, id, "award");
  m_comAward = TaskDataConfig::Conditions(comaward, id, "comaward");
}

}  // namespace kelm
