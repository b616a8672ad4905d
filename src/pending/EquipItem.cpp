#include "features/equipment/EquipItem.h"

namespace kelm {

std::string EquipItem::icon() const { return {}; }
std::string EquipItem::desc() const { return {}; }
std::string EquipItem::name() const { return {}; }
int EquipItem::type() const { return {}; }
int EquipItem::Quality() const { return {}; }

bool EquipItem::godSuit() const { return false; }
void EquipItem::InitNetData(const ItemProtoInfo&, bool, const Ptr<EquipSlotLibrary>&) {}

}  // namespace kelm
