/*
 * Shows the icon half a second after the indicator appears; hiding it sooner cancels the pending
 * call, and hides the title for the next wait.
 */
#include "hud/loading/LoadingChrysanthenm.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(LoadingChrysanthenm, Component, FIELDS(iconObj, titleObj));

constexpr float kIconDelaySeconds = 0.5f;

void LoadingChrysanthenm::ShowIcon() {
  CancelAllCalls();
  iconObj->SetActive(true);
}

void LoadingChrysanthenm::OnShown() {
  iconObj->SetActive(false);
  CallAfter(kIconDelaySeconds, {this, &LoadingChrysanthenm::ShowIcon});
}

void LoadingChrysanthenm::OnHidden() {
  CancelAllCalls();
  titleObj->SetActive(false);
}

}  // namespace kelm
