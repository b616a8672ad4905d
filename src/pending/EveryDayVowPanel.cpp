/*
 * Registers the daily vow page, whose setup writes a log line and raises the WaitOpen notice.
 */
#include "features/welfare/pages/EveryDayVowPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(EveryDayVowPanel, SBasePanel);

void EveryDayVowPanel::InitComponent() {
  Log::Info("the page of daily vow is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
