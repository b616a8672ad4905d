/*
 * Runs the fixed sequence that shows a panel, over hooks that are empty here.
 */
#include "ui/framework/SBasePanel.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(SBasePanel, Component, HANDLERS(Hide));

void SBasePanel::InitView() {
  // The flag is set before Initialize runs, so a nested InitView does not initialize again.
  if (!std::exchange(Initialized, true)) Initialize();
  InitComponent();
  SetActive(true);
  LateShow();
  DoAfterShow();
}

void SBasePanel::DoAfterShow() {}

void SBasePanel::Hide() { SetActive(false); }

void SBasePanel::InitComponent() {}

void SBasePanel::Initialize() {}

void SBasePanel::LateShow() {}

}  // namespace kelm
