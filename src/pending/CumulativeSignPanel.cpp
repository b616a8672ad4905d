/*
 * Shows no sign-in days: initialising the page writes a log line and then calls WaitOpen for the
 * player.
 */
#include "features/welfare/pages/CumulativeSignPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(CumulativeSignPanel, SBasePanel);

void CumulativeSignPanel::InitComponent() {
  Log::Info("the page of cumulative sign-in is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
