/*
 * Logs each request for the top-up offer; false ends there, while true goes on to WaitOpen.
 */
#include "features/welfare/windows/UIFirstRecharge.h"

#include "core/Log.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

void UIFirstRecharge::Show(bool asked) {
  Log::Info("the window of the first top-up's offer is not built yet");
  if (asked) UIUtility::WaitOpen();
}

}  // namespace kelm
