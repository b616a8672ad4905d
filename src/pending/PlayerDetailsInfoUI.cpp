#include "features/bag/windows/PlayerDetailsInfoUI.h"

namespace kelm {

void PlayerDetailsInfoUI::ShowTabs(FashionData::EquipmentType) {}

}  // namespace kelm
