/*
 * Answers NPC queries with 0 or empty text and ignores selection, window and task calls.
 */
#include "features/tasks/NpcLogic.h"

namespace kelm {

int NpcLogic::configId() const { return 0; }
void NpcLogic::SetDlgTypeMaster(enumNPCdlgType, bool) {}
void NpcLogic::ClearActor(uint64_t) {}
std::string NpcLogic::bubbleOne(const Row<NpcNpcConfig>&) { return {}; }
void NpcLogic::SelectedNpc(const Ref<Actor>&, bool) {}
void NpcLogic::SetUI(bool, WinID, bool) {}
// The task pointer is not dereferenced, so it may be null.
void NpcLogic::execTaskItem(const Ptr<TaskItemData>&, bool) {}
void NpcLogic::execTaskWin(const Ptr<TaskItemData>&) {}

}  // namespace kelm
