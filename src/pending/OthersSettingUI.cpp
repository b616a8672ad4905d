/*
 * UpdateUIInfo returns at once and leaves the window's controls unchanged.
 */
#include "features/settings/windows/OthersSettingUI.h"

namespace kelm {

void OthersSettingUI::UpdateUIInfo() {}

}  // namespace kelm
