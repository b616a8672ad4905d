/*
 * Finds no actor: searches return empty results and leave the passed collection unchanged.
 */
#include "combat/targets/TargetSearch.h"
namespace kelm {
Ref<Actor> TargetSearch::GetNearest(Actors&, Vec3) const { return {}; }
TargetSearch::Actors TargetSearch::SearchInvisible(bool, Vec3, float, int) const { return {}; }
}  // namespace kelm
