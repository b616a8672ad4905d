/*
 * Reports the activity as not overdue, with no items on any day; ShowWindow only logs the window's
 * id.
 */
#include "features/activities/SevenDaysActivityMgr.h"

#include "core/Log.h"

namespace kelm {

void SevenDaysActivityMgr::RequestDaysInfo() {}
bool SevenDaysActivityMgr::isOverdue() const { return false; }

void SevenDaysActivityMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) {
  Log::Info("the window {0} is not built yet", id);
}

SevenDaysActivityLibrary& SevenDaysActivityMgr::Lib() {
  // One object serves every call, so the returned reference stays valid.
  static SevenDaysActivityLibrary none;
  return none;
}

List<Ptr<SevenDaysActivityItem>> SevenDaysActivityLibrary::GetItemByDay(int) { return {}; }
bool SevenDaysActivityItem::canfetch() const { return false; }

}  // namespace kelm
