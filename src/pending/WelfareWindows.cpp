#include "core/Log.h"
#include "features/welfare/WelfareData.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

// The windows of the event pages, the purchases and the offers are not built yet.
void WelfareData::ShowWindow(WinID id, bool asked) {
  Log::Info("the window {0} is not built yet", id);
  if (asked) UIUtility::WaitOpen();
}

}  // namespace kelm
