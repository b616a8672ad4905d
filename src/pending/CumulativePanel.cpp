/*
 * Shows no rewards: when the page is initialised, it logs the reason and calls WaitOpen to answer
 * the player.
 */
#include "features/welfare/pages/CumulativePanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(CumulativePanel, SBasePanel);

void CumulativePanel::InitComponent() {
  Log::Info("the page of spending rewards is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
