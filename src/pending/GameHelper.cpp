#include "combat/GameHelper.h"

namespace kelm {

void GameHelper::ShowVision(const Ref<Actor>&) {}
GameHelper::RelationType GameHelper::Relation(const Ref<Actor>&, const Ref<Actor>&) { return RelationType::Ignore; }

}  // namespace kelm
