/*
 * Registers the growth fund page; its setup only leaves a log line and raises the WaitOpen notice.
 */
#include "features/welfare/pages/GrowthFundPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GrowthFundPanel, SBasePanel);

void GrowthFundPanel::InitComponent() {
  Log::Info("the page of growth fund is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
