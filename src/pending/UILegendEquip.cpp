/*
 * Logs each request for the legend equipment's sale, then calls WaitOpen if asked is true.
 */
#include "features/welfare/windows/UILegendEquip.h"

#include "core/Log.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

void UILegendEquip::Show(bool asked) {
  Log::Info("the window of the legend equipment's sale is not built yet");
  if (asked) UIUtility::WaitOpen();
}

}  // namespace kelm
