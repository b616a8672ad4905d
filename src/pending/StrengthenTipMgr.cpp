#include "features/emblems/StrengthenTipMgr.h"

#include "core/Log.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

// Only a tap opens the advice, and it is told why nothing opens.
void StrengthenTipMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) {
  Log::Info("the window {0} is not built yet", id);
  UIUtility::WaitOpen();
}

void StrengthenTipMgr::SetWildDeath(const std::string&) {}

}  // namespace kelm
