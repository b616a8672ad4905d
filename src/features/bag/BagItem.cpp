/*
 * Holds the state of one stack and gives the answers that stand when a subclass says nothing: no
 * price, one piece to a grid, not for sale, not to be given. Both ways of filling an item, from a
 * server record and from another item, pass through set_id, which lets the subclass read its rows
 * before the rest of the stack is stored. The questions at the end look up the rows by id at each
 * call, and where they need a row that is missing they answer false or 0.
 */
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

int BagItem::id() const { return ID; }
int BagItem::level() const { return m_level; }
void BagItem::set_level(int level) { m_level = level; }
int BagItem::sellprice() const { return 0; }
int BagItem::OverLap() const { return 1; }
bool BagItem::isMarket() const { return false; }
bool BagItem::isCanSell() const { return false; }
int BagItem::isGift() const { return 1; }
int BagItem::giveCostType() const { return 0; }
int BagItem::giveCostNum() const { return 0; }
void BagItem::InitDataByConfig() {}
// Nothing here means that the class cannot be copied; BagLibrary::TrimOverlap then keeps the item
// as one unsplit stack.
Ptr<BagItem> BagItem::Clone() const { return nullptr; }
void BagItem::CopyFrom(const BagItem& item) { Init(item); }
bool BagItem::IsEquipItem() const { return type() == kEquipType; }

void BagItem::set_id(int id) {
  // The id must be stored before the call, because the override looks up its rows by it.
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
  // Goes through set_id instead of copying ID, so that this object's own class reads its rows
  // anew.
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
  // The identified flag belongs to EquipItem, so any other class answers false before the row is
  // asked.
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
