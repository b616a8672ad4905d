#include "combat/GameHelper.h"

namespace kelm {

void GameHelper::ShowVision(const Ref<Actor>&) {}

}  // namespace kelm
