/*
 * Registers the rewards page as a component; its setup logs a line and calls WaitOpen without any
 * condition.
 */
#include "features/welfare/pages/WorldMasterPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(WorldMasterPanel, SBasePanel);

void WorldMasterPanel::InitComponent() {
  Log::Info("the page of world master's rewards is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
