/*
 * Reports zero for every auto-fight setting and ignores timers, stops and log entries.
 */
#include "combat/autofight/AutoFightSetMgr.h"

namespace kelm {

int AutoFightSetMgr::fightArea() const { return {}; }
void AutoFightSetMgr::StartTimer(bool) {}
void AutoFightSetMgr::StopAutoFight() {}
void AutoFightSetMgr::logDeathInfo(const std::string&, uint32_t, bool, const List<stDropInfo>&) {}
void AutoFightSetMgr::IsReliveToAutofight() {}
int AutoFightSetMgr::itemPickupQuality() const { return 0; }
void AutoFightSetMgr::logLostConnect() {}
void AutoFightSetMgr::logBackToAutofightPoint() {}
void AutoFightSetMgr::logSellInfo(int, int, int) {}
int AutoFightSetMgr::sellEquipQuality() const { return 0; }
// With a threshold of 0, a test such as hp < threshold fails for every value from 0 upwards, so it
// triggers no recovery.
float AutoFightSetMgr::recoveryHPThreshold() const { return 0; }
float AutoFightSetMgr::recoveryMPThreshold() const { return 0; }

}  // namespace kelm
