/*
 * Registers the points lottery page, whose setup draws nothing but logs and raises the WaitOpen
 * notice.
 */
#include "features/welfare/pages/LotteryPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(LotteryPanel, SBasePanel);

void LotteryPanel::InitComponent() {
  Log::Info("the page of points lottery is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
