#include "combat/autofight/AutoFightSetMgr.h"

namespace kelm {

int AutoFightSetMgr::fightArea() const { return {}; }
void AutoFightSetMgr::StartTimer(bool) {}
void AutoFightSetMgr::StopAutoFight() {}
void AutoFightSetMgr::logDeathInfo(const std::string&, uint32_t, bool, const List<stDropInfo>&) {}
void AutoFightSetMgr::IsReliveToAutofight() {}
int AutoFightSetMgr::itemPickupQuality() const { return 0; }
void AutoFightSetMgr::logLostConnect() {}

}  // namespace kelm
