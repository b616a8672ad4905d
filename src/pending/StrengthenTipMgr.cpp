#include "features/emblems/StrengthenTipMgr.h"

#include "ui/widgets/utility/Controls.h"

namespace kelm {

// Only a tap opens the advice, and it is told why nothing opens.
void StrengthenTipMgr::ShowWindow(WinID, const Ptr<IWinParam>&) { UIUtility::WaitOpen(); }

}  // namespace kelm
