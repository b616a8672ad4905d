/*
 * Ignores requested actions and automatic tasks, and keeps no task pointer.
 */
#include "world/scene/routing/PlayerAction.h"


namespace kelm {

void PlayerAction::Reset(bool) {}
void PlayerAction::SetAutoTask(const Ptr<TaskItemData>&, bool) {}
void PlayerAction::Start_task() {}
void PlayerAction::Stop_mapfind(bool, bool) {}
void PlayerAction::action(enumPlayerAction, int, int, int) {}
void PlayerAction::chuansongResult() {}
// Collecting is allowed and no guide is forced, whatever was requested before.
bool PlayerAction::CanCollect() { return true; }
bool PlayerAction::isNewGuideForcible() { return false; }

}  // namespace kelm
