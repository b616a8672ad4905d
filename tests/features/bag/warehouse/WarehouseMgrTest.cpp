#include <gmock/gmock.h>

#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "protocol/Bag.h"
#include "protocol/ReturnCodes.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"

namespace kelm {
namespace {

using ProtoBuf::ItemProtoInfo;

constexpr int kHerb = 180200001;
constexpr int kOre = 180200002;

ItemProtoInfo Record(int id, int num, int index) {
  ItemProtoInfo record;
  record.set_item_id(id);
  record.set_item_num(num);
  record.set_index(index);
  return record;
}

ProtoBuf::StorageInfoRsp Info(int initGrid, int expandGrid, std::initializer_list<ItemProtoInfo> records) {
  ProtoBuf::StorageInfoRsp reply;
  reply.set_retcode(0);
  reply.set_init_grid(initGrid);
  reply.set_expand_grid(expandGrid);
  for (const ItemProtoInfo& record : records) reply.item_list().Add(record);
  return reply;
}

class Warehouse : public InterfaceTest {
 protected:
  Warehouse() {
    ConfigMgr::Inst().ItemItem.Put({.id = kHerb, .name = "Herb", .stackLimit = 99});
    ConfigMgr::Inst().ItemItem.Put({.id = kOre, .name = "Ore", .stackLimit = 99});
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_Warehouse, [this](const Any&) { ++changes; });
  }

  Ptr<BagItem> Cell(int index) const { return warehouse.storeItems->GetItemAtIndex(index); }
  int Cells() const { return warehouse.storeItems->GetItemCount(); }

  WarehouseMgr& warehouse = WarehouseMgr::Inst();
  int changes = 0;
};

TEST_F(Warehouse, TheServersListFillsTheGridsByTheirNumbers) {
  warehouse.ResponseWarehouseData(
      Info(50, 10, {Record(kHerb, 3, 1), Record(kOre, 7, 60), Record(kOre, 1, 61), Record(999, 1, 2)}));
  EXPECT_EQ(Cells(), 60);
  EXPECT_EQ(Cell(0)->id(), kHerb);
  EXPECT_EQ(Cell(0)->num, 3);
  EXPECT_EQ(Cell(59)->id(), kOre);
  // Beyond the grids, and an id that no table knows, are passed over; the rest still fill.
  EXPECT_FALSE(Cell(1));
  EXPECT_EQ(warehouse.CurrentSize(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Logged("999"));
  // The next opening's list takes the place of the whole warehouse.
  warehouse.ResponseWarehouseData(Info(50, 10, {Record(kOre, 2, 3)}));
  EXPECT_EQ(Cells(), 60);
  EXPECT_FALSE(Cell(0));
  EXPECT_EQ(Cell(2)->num, 2);
  EXPECT_EQ(warehouse.CurrentSize(), 1);
}

TEST_F(Warehouse, AnExpansionAddsEmptyGridsAndCountsFromTheFirstSize) {
  warehouse.ResponseWarehouseData(Info(50, 10, {Record(kHerb, 3, 1)}));
  const Ptr<BagItem> herb = Cell(0);
  ProtoBuf::StorageExpandRsp reply;
  reply.set_retcode(0);
  reply.set_expand_grid(20);  // every grid ever added, not the ones added now
  warehouse.ResponseExpand(reply);
  EXPECT_EQ(Cells(), 70);
  EXPECT_EQ(warehouse.MaxSize, 70);
  EXPECT_EQ(Cell(0), herb);
  EXPECT_FALSE(warehouse.IsMax());
  reply.set_expand_grid(90);
  warehouse.ResponseExpand(reply);
  EXPECT_TRUE(warehouse.IsMax());
}

// Sizes that no warehouse could have are a broken reply, and leave the mirror as it was; large real ones are taken,
// and so is a warehouse with no grid open.
TEST_F(Warehouse, SizesBeyondAnyWarehouseAreRefused) {
  warehouse.ResponseWarehouseData(Info(50, 0, {Record(kHerb, 3, 1)}));
  struct Case {
    int initGrid;
    int expandGrid;
    bool taken;
  };
  for (const Case& c : {Case{2'000'000'000, 2'000'000'000, false}, Case{-5, 0, false}, Case{10'000, 1, false},
                        Case{10'000, 0, true}, Case{0, 0, true}, Case{100, 100, true}}) {
    warehouse.ResponseWarehouseData(Info(c.initGrid, c.expandGrid, {Record(kHerb, 3, 1)}));
    if (c.taken) {
      EXPECT_EQ(Cells(), c.initGrid + c.expandGrid);
    } else {
      EXPECT_TRUE(Logged("grids")) << c.initGrid << " + " << c.expandGrid;
      EXPECT_EQ(Cells(), 50);
    }
  }
  ProtoBuf::StorageExpandRsp expand;
  expand.set_retcode(0);
  expand.set_expand_grid(2'147'483'600);
  warehouse.ResponseExpand(expand);
  EXPECT_TRUE(Logged("grids"));
  EXPECT_EQ(Cells(), 200);
}

TEST_F(Warehouse, AnUpdateChangesCountsEmptiesGridsAndFillsEmptyOnes) {
  warehouse.ResponseWarehouseData(Info(50, 0, {Record(kHerb, 3, 1), Record(kOre, 7, 2)}));
  changes = 0;
  const Ptr<BagItem> herb = Cell(0);
  ProtoBuf::StorageUpdateRsp update;
  for (const ItemProtoInfo& record : {Record(kOre, 2, 1), Record(kOre, 0, 2), Record(kHerb, 0, 3), Record(kHerb, 4, 4),
                                      Record(kHerb, 1, 0), Record(kHerb, 1, 51)}) {
    update.item_list().Add(record);
  }
  warehouse.ResponseUpdate(update);
  // Only the count of a held stack changes; the id stays that of the stack.
  EXPECT_EQ(Cell(0), herb);
  EXPECT_EQ(herb->id(), kHerb);
  EXPECT_EQ(herb->num, 2);
  EXPECT_FALSE(Cell(1));
  // A zero count for an empty grid makes no item of nothing.
  EXPECT_FALSE(Cell(2));
  EXPECT_EQ(Cell(3)->num, 4);
  EXPECT_EQ(Cells(), 50);
  EXPECT_EQ(changes, 1);
}

TEST_F(Warehouse, ARefusalLeavesTheMirrorAlone) {
  warehouse.ResponseWarehouseData(Info(50, 0, {Record(kHerb, 3, 1)}));
  changes = 0;
  ProtoBuf::StorageSortRsp sort;
  sort.set_retcode(static_cast<int>(ERetCode::RET_FAIL));
  sort.item_list().Add(Record(kOre, 1, 1));
  warehouse.ResponseSort(sort);
  TakeErrors();
  EXPECT_EQ(Cell(0)->id(), kHerb);
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace kelm
