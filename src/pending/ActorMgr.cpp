#include "world/actors/ActorMgr.h"

namespace kelm {

Ref<Player> ActorMgr::GetPlayerMain() const { return nullptr; }

}  // namespace kelm
