// The warehouse judges the return codes itself.
#include "net/Replies.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "protocol/Bag.h"

namespace kelm::LogicNetHandle {

// Brings the sizes and the full contents, from which the cells are rebuilt.
ON_REPLY(OnStorageInfo, StorageInfoRsp) { WarehouseMgr::Inst().ResponseWarehouseData(reply); }

ON_REPLY(OnStorageSort, StorageSortRsp) { WarehouseMgr::Inst().ResponseSort(reply); }

ON_REPLY(OnStorageExpand, StorageExpandRsp) { WarehouseMgr::Inst().ResponseExpand(reply); }

// A successful move changes no cell here; the cells wait for OnStorageUpdate.
ON_REPLY(OnStorageOperate, StorageOperateRsp) { WarehouseMgr::Inst().ResponseOperation(reply); }

// Patches single grids, with no return code to judge.
ON_REPLY(OnStorageUpdate, StorageUpdateRsp) { WarehouseMgr::Inst().ResponseUpdate(reply); }

}  // namespace kelm::LogicNetHandle
