/*
 * Leaves the attribute controls unchanged; the PlayerProperty pointer is neither read nor kept.
 */
#include "features/bag/windows/PlayerAttrControlUI.h"

namespace kelm {

void PlayerAttrControlUI::InitData(const Ptr<PlayerProperty>&, int, bool) {}
void PlayerAttrControlUI::SetEnabled(bool) {}
void PlayerAttrControlUI::GoToPoint() {}

}  // namespace kelm
