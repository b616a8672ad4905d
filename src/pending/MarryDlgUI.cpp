/*
 * UpdateShow ignores its number, so the dialogue keeps its state.
 */
#include "features/social/windows/MarryDlgUI.h"

namespace kelm {

void MarryDlgUI::UpdateShow(int) {}

}  // namespace kelm
