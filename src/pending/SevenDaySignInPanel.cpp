/*
 * Initialising this page logs one line and then calls UIUtility::WaitOpen; it requests no sign-in
 * data.
 */
#include "features/welfare/pages/SevenDaySignInPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(SevenDaySignInPanel, SBasePanel);

void SevenDaySignInPanel::InitComponent() {
  Log::Info("the page of seven-day sign-in is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
