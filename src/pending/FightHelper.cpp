/*
 * Reports no fight in progress and ignores auto-fight and bottle calls.
 */
#include "combat/autofight/FightHelper.h"

namespace kelm {

bool FightHelper::InMissionFight() const { return false; }
void FightHelper::AutoFightMission(int) {}
// An empty initialiser makes a bool false, so Init and UnInit both return false.
bool FightHelper::Init() { return {}; }
bool FightHelper::UnInit() { return {}; }
void FightHelper::ClearMonsterDict() {}
void FightHelper::RemoveBottleTimer() {}
bool FightHelper::CheckPlayerBuffNotRide() { return {}; }
bool FightHelper::InIntelligenceFight() const { return false; }
void FightHelper::StopAutoBottle() {}

}  // namespace kelm
