/*
 * Supplies task texts and relation checks without looking anything up: a text is a fixed word, an
 * empty string or the caller's own, and a relation is false. The ids passed in do not change a
 * result.
 */
#include "features/tasks/TaskStatic.h"

#include "config/quests/TaskComplex.h"
#include "config/tables/Tasktracker.h"
#include "features/tasks/NpcLogic.h"
#include "features/tasks/TaskItemData.h"

namespace kelm {

// The caller's fallback becomes the text shown; the optional text is not read.
std::string TaskStatic::getTaskmsg(int, const std::string& fallback, const std::optional<std::string>&) {
  return fallback;
}
std::string TaskStatic::Get(int) { return "[ ]"; }
std::string TaskStatic::GetStrCondComplete() { return "complete"; }
std::string TaskStatic::getstrToNpc(int) { return {}; }
std::string TaskStatic::GetTaskMapName(int) { return {}; }
std::string TaskStatic::NoGet(int) { return {}; }
std::string TaskStatic::NoSub(int) { return {}; }
// A newly made row rather than null, so a caller can read its fields for any id.
Row<TasktrackerTasktrackerConfig> TaskStatic::GetTasktrackerCfg(int) { return New<TasktrackerTasktrackerConfig>(); }
std::string TaskStatic::Dlg(const std::string& text) { return text; }
bool TaskStatic::isRelation(const List<Ptr<TaskMsg>>&, int) { return false; }
bool TaskStatic::isRelationChoice(int, int) { return false; }
bool TaskStatic::isRelationChoiceTask(const List<Ptr<TaskComplex>>&, int) { return false; }
void TaskStatic::checkGuideEnd(int) {}
void TaskStatic::skipGuide(int) {}

}  // namespace kelm
