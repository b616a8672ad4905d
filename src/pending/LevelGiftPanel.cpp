/*
 * Registers the level gifts page; its setup lists no gifts, but logs and raises the WaitOpen
 * notice.
 */
#include "features/welfare/pages/LevelGiftPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(LevelGiftPanel, SBasePanel);

void LevelGiftPanel::InitComponent() {
  Log::Info("the page of level gifts is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
