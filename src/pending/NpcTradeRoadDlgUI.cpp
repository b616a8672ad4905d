/*
 * UpdateShow ignores its number and leaves the dialogue as it was.
 */
#include "features/trade/windows/NpcTradeRoadDlgUI.h"

namespace kelm {

void NpcTradeRoadDlgUI::UpdateShow(int) {}

}  // namespace kelm
