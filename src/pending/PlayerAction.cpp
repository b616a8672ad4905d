#include "world/scene/routing/PlayerAction.h"

namespace kelm {

void PlayerAction::Reset(bool) {}
void PlayerAction::SetAutoTask(const Ptr<TaskItemData>&, bool) {}

}  // namespace kelm
