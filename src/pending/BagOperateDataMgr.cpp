#include "features/bag/BagOperateDataMgr.h"

namespace kelm {

void BagOperateDataMgr::EnterAreaAddTips() {}

int BagOperateDataMgr::GetItemSellPrice(const Ptr<BagItem>&, bool&, bool&) const { return 0; }
bool BagOperateDataMgr::IsPartEquip(EEquipPos, Ptr<EquipItem>&, const PlayerProperty&) const { return false; }
bool BagOperateDataMgr::IsPartEquip(EEquipPos, Ptr<EquipItem>&, const PlayerProperty&, FashionData::EquipmentType) const {
  return false;
}
std::map<EEquipPos, int> BagOperateDataMgr::GetCurEquipSuitInfo() const { return {}; }
}  // namespace kelm
