/*
 * Initialising this page writes one log line, then calls UIUtility::WaitOpen; no other state is
 * set up.
 */
#include "features/welfare/pages/OrderActivityPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(OrderActivityPanel, SBasePanel);

void OrderActivityPanel::InitComponent() {
  Log::Info("the page of reservations is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
