// What aiming shares with the cast and with the automatic fight. The rest of it is declared in combat/GameHelper.h.
#pragma once

#include "world/scene/routing/MapFindCross.h"

namespace kelm {

class Actor;

namespace GameHelper {

// Whether a skill of that `type` is aimed at living enemies.
bool IsAttackType(int skillType);
Ref<Actor> SelectedTarget(const Actor& actor);
// Stops the actor if there is no way. A map of 0 is the current one.
void WalkOrStop(const Ref<Actor>& actor, Vec3 point, enumMapFindCrossType purpose, int mapId = 0);

}  // namespace GameHelper
}  // namespace kelm
