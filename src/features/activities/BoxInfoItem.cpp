/*
 * Derives a reward box's state on each read from the day's points and the claimed flags in
 * GeneralActivityMgr, so nothing here needs refreshing.
 */
#include "features/activities/BoxInfoItem.h"

#include "config/ConfigMgr.h"
#include "config/tables/Huoyuedu.h"
#include "features/activities/GeneralActivityMgr.h"

namespace kelm {

void BoxInfoItem::InitConfig(int rowId, int index) {
  id = rowId;
  mIndex = index;
}

Row<HuoyueduRewardConfig> BoxInfoItem::config() const { return ConfigMgr::GetHuoyueduRewardCfg(id); }

int BoxInfoItem::state() const {
  const GeneralActivityMgr& activity = GeneralActivityMgr::Inst();
  // Points are tested before the claimed flag: with activeScore 60, 59 points give kLocked
  // whatever the flag says.
  if (static_cast<int64_t>(activity.huoYuedu) < config()->activeScore) return kLocked;
  return activity.IsRewradRecvd(mIndex) ? kTaken : kClaimable;
}

Ptr<BoxInfoItem> BoxDataLibrary::GetItemById(int id) const {
  return mList.Find([id](const Ptr<BoxInfoItem>& box) { return box->id == id; });
}

}  // namespace kelm
