/*
 * Owns four bag libraries and leaves them empty of its own accord. The calls for tips, sorting and
 * clearing do nothing, while Reset and UnInit return true.
 */
#include "features/bag/BagOperateDataMgr.h"

#include "features/bag/BagLibrary.h"

namespace kelm {

// Each category gets its own library, so the pointers are set from the start and no two share
// items.
BagOperateDataMgr::BagOperateDataMgr()
    : m_equipLibrary(New<BagLibrary>()),
      m_allLibrary(New<BagLibrary>()),
      m_dailyLibrary(New<BagLibrary>()),
      m_materialLibrary(New<BagLibrary>()) {}
BagOperateDataMgr::~BagOperateDataMgr() = default;
bool BagOperateDataMgr::Reset() { return true; }
bool BagOperateDataMgr::UnInit() { return true; }
void BagOperateDataMgr::EnterAreaAddTips() {}
void BagOperateDataMgr::AddTipsID(const Ptr<BagItem>&) {}
void BagOperateDataMgr::AddAreaTipsID(const Ptr<BagItem>&) {}
void BagOperateDataMgr::HandlerLibrarys(BagShowType) {}
void BagOperateDataMgr::ClearData() {}
void BagOperateDataMgr::ClearList() {}
void BagOperateDataMgr::ClearAreaList() {}
List<Ptr<BagItem>> BagOperateDataMgr::BatchSellItems() { return {}; }
// The two flags are not written, so callers must initialise them before the call.
int BagOperateDataMgr::GetItemSellPrice(const Ptr<BagItem>&, bool&, bool&) const { return 0; }
void BagOperateDataMgr::DressOperate(DressPlan&, const PlayerProperty&) {}
// The position and item passed by reference also keep their earlier values.
void BagOperateDataMgr::WearEquip(ProtoBuf::EEquipPos, ProtoBuf::EEquipPos&, Ptr<EquipItem>&,
                                  const PlayerProperty&) const {}

}  // namespace kelm
