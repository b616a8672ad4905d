/*
 * Accepts a WinMakeSkillParam pointer without reading it, so null changes nothing.
 */
#include "features/lifeskills/windows/ManufacturingSkillUI.h"

namespace kelm {

void ManufacturingSkillUI::OpenBindDate(const Ptr<WinMakeSkillParam>&) {}

}  // namespace kelm
