/*
 * Logs that the festival window was wanted, and calls WaitOpen as well when asked is true.
 */
#include "features/welfare/windows/UIFestival.h"

#include "core/Log.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

void UIFestival::Show(bool asked) {
  Log::Info("the window of a festival's pages is not built yet");
  if (asked) UIUtility::WaitOpen();
}

}  // namespace kelm
