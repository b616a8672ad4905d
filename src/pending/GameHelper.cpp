/*
 * Gives each pair of actors the relation Ignore, and leaves vision, auto-fight, trace limits and
 * approach without effect.
 */
#include "combat/GameHelper.h"

namespace kelm {

void GameHelper::ShowVision(const Ref<Actor>&) {}
GameHelper::RelationType GameHelper::Relation(const Ref<Actor>&, const Ref<Actor>&) { return RelationType::Ignore; }
void GameHelper::AutoFightLogic(const Ref<Actor>&) {}
void GameHelper::ConstraintTraceScope(const Ref<Actor>&) {}
void GameHelper::ApproachOneTarget(const Ref<Actor>&) {}

}  // namespace kelm
