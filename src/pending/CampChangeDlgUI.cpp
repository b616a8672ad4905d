/*
 * Leaves the dialog unchanged, whatever number UpdateShow is given.
 */
#include "features/camp/windows/CampChangeDlgUI.h"

namespace kelm {

void CampChangeDlgUI::UpdateShow(int) {}

}  // namespace kelm
