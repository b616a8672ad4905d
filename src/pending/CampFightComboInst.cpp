/*
 * Does nothing on TryClose, so a caller cannot count on closing.
 */
#include "features/camp/CampFightComboInst.h"

namespace kelm {

void CampFightComboInst::TryClose() {}

}  // namespace kelm
