/*
 * Keeps a client copy of the server's warehouse. Requests leave that copy alone; the replies for
 * contents, sorting, expansion and updates change it and then dispatch UI_Warehouse so that
 * listeners can redraw. Contents and sorting rebuild the cells from empty, an expansion appends
 * empty cells, and an update patches single grids. An expansion is reckoned from the initSize that
 * the contents reply stored, so that reply has to come first.
 */
#include "features/bag/warehouse/WarehouseMgr.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/trade/UIMallMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Bag.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {
namespace {

constexpr int kExpansionItem = 180109038;
constexpr int kMsgExpanded = 100702;

void Announce() { GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Warehouse); }

// The number of open grids that two of the server's counts make, or nothing when no warehouse can be that large.
std::optional<int> GridCount(int64_t first, int64_t second) {
  const int64_t total = first + second;
  // Checked in 64 bits before the narrowing cast, because the result drives loops that add one
  // cell per grid. 50 and 20 make 70, while 50 and 20000 pass the limit and make nothing.
  if (total < 0 || total > WarehouseMgr::kSaneGridLimit) {
    Log::Error("the warehouse cannot have {0} grids ({1} and {2})", total, first, second);
    return std::nullopt;
  }
  return static_cast<int>(total);
}

}  // namespace

WarehouseMgr::WarehouseMgr() : storeItems(New<BagLibrary>()) {}

bool WarehouseMgr::Reset() {
  // Only the cells go; MaxSize and initSize keep their values until a later reply sets them.
  storeItems->ClearAllToCache();
  return true;
}

void WarehouseMgr::RequestWarehouseData() { GameNetWork::Inst().SendDataToLogicServer(StorageInfoReq()); }

void WarehouseMgr::RequestItemOperation(const Ptr<BagItem>& item, int count, OperateType type) {
  StorageOperateReq request;
  request.set_operate_type(static_cast<int>(type));
  // The index field carries the item's gid, not its grid number. The item is read without a test,
  // so callers must pass one.
  request.set_operate_index(static_cast<int32_t>(item->gid));
  request.set_operate_num(count);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void WarehouseMgr::RequestSort() { GameNetWork::Inst().SendDataToLogicServer(StorageSortReq()); }

void WarehouseMgr::RequestExpand() {
  const Ptr<BagItem> expansion = BagMgr::Inst().GetBagItemFromID(kExpansionItem, ItemBindType::All);
  if (!expansion) {
    UIMallMgr::Inst().ChangeToMallByItemID(kExpansionItem);
    return;
  }
  // Using the item is a bag request and changes nothing here; the new grids are added in
  // ResponseExpand.
  BagMgr::Inst().RequestUse(expansion->gid, 1);
}

void WarehouseMgr::ResponseWarehouseData(const StorageInfoRsp& reply) {
  if (Refused(reply.retcode())) return;
  const std::optional<int> size = GridCount(reply.init_grid(), reply.expand_grid());
  if (!size) return;
  initSize = reply.init_grid();
  // Has to be set before InitWarehouseData, which makes this many cells and drops records that lie
  // beyond them.
  MaxSize = *size;
  InitWarehouseData(reply.item_list());
  Announce();
}

void WarehouseMgr::ResponseSort(const StorageSortRsp& reply) {
  if (Refused(reply.retcode())) return;
  // This reply's handler reads no size, so the cells are rebuilt at the present MaxSize.
  InitWarehouseData(reply.item_list());
  Announce();
}

void WarehouseMgr::ResponseExpand(const StorageExpandRsp& reply) {
  if (Refused(reply.retcode())) return;
  // The reply counts every grid that was ever added, not the ones added now.
  const std::optional<int> size = GridCount(initSize, reply.expand_grid());
  // With an initSize of 50 and 30 grids added the total is 80, so 70 present cells gain 10.
  // Filling up to a total means that the same reply twice adds nothing, and the cells in use stay
  // where they are.
  if (!size) return;
  while (storeItems->GetItemCount() < *size) storeItems->AddItem(nullptr);
  MaxSize = *size;
  AlertMgr::Inst().ShowMsg(kMsgExpanded);
  Announce();
}

// The cells change only through the update that follows.
void WarehouseMgr::ResponseOperation(const StorageOperateRsp& reply) { Refused(reply.retcode()); }

void WarehouseMgr::ResponseUpdate(const StorageUpdateRsp& reply) {
  for (const ItemProtoInfo& record : reply.item_list()) {
    // Guards the index below: grid 1 is cell 0, and grid 0 or one past the last cell is skipped.
    if (!HoldsGrid(record.index())) continue;
    const int cell = record.index() - 1;
    if (const Ptr<BagItem> held = storeItems->GetItemAtIndex(cell)) {
      // The count is the grid's new total, not a difference, and 0 empties the cell.
      if (record.item_num() == 0) {
        storeItems->mList[cell] = nullptr;
      } else {
        held->num = record.item_num();
      }
    } else if (record.item_num() != 0) {
      // Nothing to empty: a zero count for an empty grid would only make an item of none.
      SetItem(record);
    }
  }
  // Told once after the whole list, so listeners need not redraw for each record.
  Announce();
}

int WarehouseMgr::CurrentSize() const {
  int held = 0;
  for (const Ptr<BagItem>& item : *storeItems) held += item ? 1 : 0;
  return held;
}

void WarehouseMgr::InitWarehouseData(const List<ItemProtoInfo>& records) {
  storeItems->ClearAllToCache();
  // The empty cells must exist before the records are placed, since SetItem writes by index and
  // ignores a grid without a cell.
  for (int i = 0; i < MaxSize; ++i) storeItems->AddItem(nullptr);
  for (const ItemProtoInfo& record : records) SetItem(record);
}

void WarehouseMgr::SetItem(const ItemProtoInfo& record) {
  if (!HoldsGrid(record.index())) return;
  const Ptr<BagItem> item =
      BagMgr::Inst().NewBagItemFromId(static_cast<int>(record.item_id()), record.item_num(), ItemBindType::OutBind);
  // An id that no table knows yields nothing; the rest of the warehouse still fills.
  if (!item) {
    Log::Warning("the warehouse holds item {0}, which is in no table", record.item_id());
    return;
  }
  item->InitNetData(record);
  storeItems->mList[record.index() - 1] = item;
}

// Measured against the cells present and not against MaxSize, because callers index into those
// cells right after.
bool WarehouseMgr::HoldsGrid(int index) const { return index >= 1 && index <= storeItems->GetItemCount(); }

}  // namespace kelm
