#include "combat/autofight/AutoFightSetMgr.h"

namespace kelm {

int AutoFightSetMgr::fightArea() const { return {}; }
void AutoFightSetMgr::StartTimer(bool) {}

}  // namespace kelm
