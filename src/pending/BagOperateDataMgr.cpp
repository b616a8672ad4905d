#include "features/bag/BagOperateDataMgr.h"

#include "features/bag/BagLibrary.h"

namespace kelm {

BagOperateDataMgr::BagOperateDataMgr() = default;
BagOperateDataMgr::~BagOperateDataMgr() = default;
bool BagOperateDataMgr::Reset() { return true; }
bool BagOperateDataMgr::UnInit() { return true; }
void BagOperateDataMgr::EnterAreaAddTips() {}
void BagOperateDataMgr::AddTipsID(const Ptr<BagItem>&) {}
void BagOperateDataMgr::AddAreaTipsID(const Ptr<BagItem>&) {}
Ptr<BagItem> BagOperateDataMgr::GetBagItemFromList() { return nullptr; }
void BagOperateDataMgr::RefreshByWear(const Ptr<BagItem>&) {}
void BagOperateDataMgr::RefreshByLevel() {}
void BagOperateDataMgr::ClearList() {}

}  // namespace kelm
