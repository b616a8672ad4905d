#include "features/bag/BagItem.h"

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "features/bag/BagCommonItem.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Records.h"

namespace kelm {

namespace {

// The item table's kind of a task item, which takes no grid.
constexpr int kTaskItemType = 3;
// The equipment row's kind of ordinary equipment.
constexpr int kOrdinaryEquipment = 1;

}  // namespace

void BagItem::set_id(int id) {
  ID = id;
  InitDataByConfig();
}

void BagItem::InitNetData(const ProtoBuf::ItemProtoInfo& info) {
  set_id(static_cast<int>(info.item_id()));
  gid = static_cast<uint32_t>(info.index());
  num = info.item_num();
  bind = info.bind() == 1;
  buyAvePrice = info.ave_price();
}

void BagItem::Init(const BagItem& item) {
  gid = item.gid;
  set_id(item.id());
  num = item.num;
  bind = item.bind;
  buyAvePrice = item.buyAvePrice;
}

bool BagItem::IsBagItem() const {
  if (IsEquipItem()) return true;
  const auto row = ConfigMgr::GetItemItemCfg(ID);
  return row && row->itemType != kTaskItemType;
}

bool BagItem::IsNormalIdentifyEquipItem() const {
  const auto* equipment = dynamic_cast<const EquipItem*>(this);
  if (!equipment || !equipment->identified) return false;
  const auto row = ConfigMgr::GetEquipEquipCfg(ID);
  return row && row->gold == kOrdinaryEquipment;
}

int BagItem::Vocation() const {
  if (dynamic_cast<const EquipItem*>(this)) {
    const auto row = ConfigMgr::GetEquipEquipCfg(ID);
    return row ? row->profession : 0;
  }
  if (dynamic_cast<const BagCommonItem*>(this)) {
    const auto row = ConfigMgr::GetItemItemCfg(ID);
    return row ? row->careerRequest : 0;
  }
  return 0;
}

}  // namespace kelm
