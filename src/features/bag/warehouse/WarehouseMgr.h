// The player's storage beside the bag: a numbered row of grids kept by the server, some open from the start and more
// opened with an expansion item. Each change is told with the event UI_Warehouse.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
class BagLibrary;

class WarehouseMgr : public ISingleton<WarehouseMgr>, public IModule {
 public:
  static constexpr int MaxCount = 140;
  // No server of ours gives more than MaxCount; anything past this is a broken reply, not a large warehouse.
  static constexpr int64_t kSaneGridLimit = 10'000;

  enum class OperateType { PutIn = 1, TakeOut = 2 };

  WarehouseMgr();

  bool Reset() override;

  void RequestWarehouseData();
  void RequestItemOperation(const Ptr<BagItem>& item, int count, OperateType type);
  void RequestSort();
  // Uses an expansion item from the bag, or offers it in the mall.
  void RequestExpand();

  void ResponseWarehouseData(const StorageInfoRsp& reply);
  void ResponseSort(const StorageSortRsp& reply);
  void ResponseExpand(const StorageExpandRsp& reply);
  void ResponseOperation(const StorageOperateRsp& reply);
  void ResponseUpdate(const StorageUpdateRsp& reply);

  // The grids that hold an item.
  int CurrentSize() const;
  bool IsMax() const { return MaxSize == MaxCount; }

  int MaxSize = 50;
  int initSize = 0;
  // Cell i holds the item of grid i + 1, or nothing.
  const Ptr<BagLibrary> storeItems;

 private:
  void InitWarehouseData(const List<ItemProtoInfo>& records);
  void SetItem(const ItemProtoInfo& record);
  bool HoldsGrid(int index) const;
};

}  // namespace kelm
