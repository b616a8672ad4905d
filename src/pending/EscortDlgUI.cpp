/*
 * Updating the escort dialog does nothing, whatever number is passed.
 */
#include "features/guild/escort/EscortDlgUI.h"

namespace kelm {

void EscortDlgUI::UpdateShow(int) {}

}  // namespace kelm
