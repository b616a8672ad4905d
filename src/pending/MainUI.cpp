/*
 * Reports that no second layer is shown and ignores HandlerActive.
 */
#include "hud/MainUI.h"

namespace kelm {

void MainUI::HandlerActive(bool) {}
bool MainUI::IsSecondLayerShown() const { return false; }

}  // namespace kelm
