#include "hud/GainTipsMgr.h"

namespace kelm {

void GainTipsMgr::Init() {}
void GainTipsMgr::AddItem(const std::string&) {}

}  // namespace kelm
