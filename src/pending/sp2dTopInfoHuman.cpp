/*
 * The three updates do nothing and return false.
 */
#include "world/presentation/plates/sp2dTopInfoHuman.h"

namespace kelm {

bool sp2dTopInfoHuman::UpdateHp() { return {}; }
bool sp2dTopInfoHuman::UpdateTitle() { return {}; }
bool sp2dTopInfoHuman::UpdateUnion() { return {}; }

}  // namespace kelm
