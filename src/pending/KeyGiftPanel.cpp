/*
 * Registers the gift code page, whose setup offers no input but logs and raises the WaitOpen
 * notice.
 */
#include "features/welfare/pages/KeyGiftPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(KeyGiftPanel, SBasePanel);

void KeyGiftPanel::InitComponent() {
  Log::Info("the page of gift code is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
