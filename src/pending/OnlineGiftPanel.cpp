/*
 * When its component is initialised, the page logs a line and then calls UIUtility::WaitOpen.
 */
#include "features/welfare/pages/OnlineGiftPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(OnlineGiftPanel, SBasePanel);

void OnlineGiftPanel::InitComponent() {
  Log::Info("the page of online gifts is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
