/*
 * Ignores tab and setup calls, and keeps no reference to the PlayerProperty.
 */
#include "features/bag/windows/PlayerDetailsInfoUI.h"

namespace kelm {

void PlayerDetailsInfoUI::ShowTabs(FashionData::EquipmentType) {}
void PlayerDetailsInfoUI::InitData(const Ptr<PlayerProperty>&, bool, bool) {}

}  // namespace kelm
