#include "combat/targets/TargetSearch.h"

namespace kelm {

bool TargetSearch::Init() { return {}; }
bool TargetSearch::UnInit() { return {}; }
Ref<Actor> TargetSearch::GetNearest(List<Ref<Actor>>&, Vec3) { return {}; }
List<Ref<Actor>> TargetSearch::SearchInvisible(bool, Vec3, float, int) { return {}; }

}  // namespace kelm
