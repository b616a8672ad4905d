/*
 * Registers the daily sign-in page as a component; setting it up only logs and raises the WaitOpen
 * notice.
 */
#include "features/welfare/pages/EveryDaySignInPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(EveryDaySignInPanel, SBasePanel);

void EveryDaySignInPanel::InitComponent() {
  Log::Info("the page of daily sign-in is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
