#include "features/mounts/RideMgr.h"

#include "config/tables/Mount.h"
#include "features/mounts/windows/RideUIMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/quickbuy/QuickToBuyTipParam.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kMsgRideRanOut = 100796;  // "xxx's time is up"
constexpr int kMallRoute = 540100033;   // the mount is sold in the mall

}  // namespace

int RideMgr::RideList_compare::operator()(const Ptr<RideItemData>& a, const Ptr<RideItemData>& b) const {
  if (a->unlockState != b->unlockState) return a->unlockState == 1 ? -1 : 1;
  return a->id < b->id ? -1 : a->id > b->id ? 1 : 0;
}

DataDict<RideItemData>& RideMgr::rides() {
  if (m_rides.count() > 0) return m_rides;
  m_rides.Clear(true);
  for (const auto& row : ConfigMgr::Inst().MountMount.configs()) {
    if (row->isShow != 1) continue;
    auto ride = New<RideItemData>();
    ride->SetInfo(row->mountId, row);
    ride->shopSort = row->shopNum;
    m_rides.Add(ride);
  }
  if (collect.IsEmpty()) {
    for (const auto& row : ConfigMgr::Inst().MountCollect.configs()) collect.Add(New<MountCollectConfig>(*row));
  }
  return m_rides;
}

List<Ptr<RideItemData>>& RideMgr::GetRideList() { return rides().GetData().list(); }

Ptr<RideItemData> RideMgr::GetRieInfo(int id) { return rides().Get(id); }

int RideMgr::GetActiveNumber() {
  int unlocked = 0;
  for (const auto& ride : GetRideList()) {
    if (ride->unlockState == 1) ++unlocked;
  }
  return unlocked;
}

void RideMgr::SortRides() { GetRideList().Sort(RideList_compare{}); }

void RideMgr::_ridefailed(int id) {
  const auto ride = GetRieInfo(id);
  if (ride) {
    ride->unlockState = 0;
    AlertMgr::Inst().ShowMsg(kMsgRideRanOut, ride->cfg->mountName);
  }
  SortRides();
  // The baseline follows the loss without raising the collect flag, so that unlocking again raises it.
  lastActiveNumber = GetActiveNumber();
  RideUIMgr::UpdateUI();
  if (id == idLast) idLast = 0;
  if (!ride || UIMgr::Inst().GetWinShow(WinID::QuickToBuyTip) || ride->cfg->sourceLink != kMallRoute) return;
  const auto offer = UIMallMgr::Inst().GetMallInfoByItemID(ride->cfg->needItem.GetOr(0));
  if (!offer) return;
  auto param = New<QuickToBuyTipParam>();
  param->item = offer;
  param->itemName = ride->cfg->mountName;
  UIMgr::Inst().Open(WinID::QuickToBuyTip, param);
}

}  // namespace kelm
