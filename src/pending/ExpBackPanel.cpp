/*
 * Registers the experience-back page; its setup builds no controls, but logs and raises the
 * WaitOpen notice.
 */
#include "features/welfare/pages/ExpBackPanel.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(ExpBackPanel, SBasePanel);

void ExpBackPanel::InitComponent() {
  Log::Info("the page of experience back is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
