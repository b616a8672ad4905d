/*
 * Ignores the number passed to UpdateShow and leaves the dialog unchanged.
 */
#include "features/camp/windows/CampChallengeDlgUI.h"

namespace kelm {

void CampChallengeDlgUI::UpdateShow(int) {}

}  // namespace kelm
