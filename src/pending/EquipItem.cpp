#include "features/equipment/EquipItem.h"

#include "config/tables/Equip.h"

namespace kelm {

int EquipItem::OverLap() const { return 1; }
std::string EquipItem::icon() const { return {}; }
std::string EquipItem::desc() const { return {}; }
std::string EquipItem::name() const { return {}; }
int EquipItem::type() const { return kEquipType; }
int EquipItem::Quality() const { return {}; }
Ptr<BagItem> EquipItem::Clone() const {
  const auto copy = New<EquipItem>();
  copy->Init(*this);
  return copy;
}
void EquipItem::Reset() {}

bool EquipItem::godSuit() const { return false; }
void EquipItem::InitNetData(const ItemProtoInfo& info) { BagItem::InitNetData(info); }
void EquipItem::InitNetData(const ItemProtoInfo& info, bool worn, const Ptr<EquipSlotLibrary>&) {
  InitNetData(info);
  isPlayerEquip = worn;
}
Row<EquipEquipConfig> EquipItem::equipConfig() const { return ConfigMgr::GetEquipEquipCfg(ID); }
int EquipItem::equipSlotPos() const { return isPlayerEquip ? static_cast<int>(gid) : equipConfig()->position; }
int EquipItem::comat() { return 0; }
int EquipItem::GetTotalComat(bool) { return 0; }
int EquipItem::score() const { return 0; }

}  // namespace kelm
