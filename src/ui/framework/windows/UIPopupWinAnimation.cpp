/*
 * Scales the node from minScale to full size in one routine, advanced once per frame. Showing
 * starts the routine; hiding stops it and puts back full scale and the backdrop, so a half-grown
 * window is not left behind.
 */
#include "ui/framework/windows/UIPopupWinAnimation.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "ui/framework/screen/FullScreen.h"

namespace kelm {

COMPONENT(UIPopupWinAnimation, UIAnimation, FIELDS(minScale));

void UIPopupWinAnimation::OnShown() {
  EnableBackground(false);
  GetNode()->SetLocalScale(minScale);
  // Must follow EnableBackground, which clears this flag whichever value it is given.
  IsRunning = true;
  StopAllRoutines();
  StartRoutine(Grow());
}

void UIPopupWinAnimation::OnHidden() {
  StopAllRoutines();
  GetNode()->SetLocalScale(kOne);
  EnableBackground(true);
}

void UIPopupWinAnimation::OnClose() { EnableBackground(false); }

Routine UIPopupWinAnimation::Grow() {
  for (float elapsed = 0; elapsed < time;) {
    // The cap makes the last ratio exactly 1. A time of zero skips the loop, and with it the
    // division.
    elapsed = std::min(elapsed + Clock::DeltaTime(), time);
    GetNode()->SetLocalScale(glm::mix(minScale, kOne, elapsed / time));
    co_await WaitEndOfFrame();
  }
  GetNode()->SetLocalScale(kOne);
  EnableBackground(true);
}

void UIPopupWinAnimation::EnableBackground(bool val) {
  if (!bg) bg = GetNode()->GetComponentInChildren<FullScreen>();
  // One on the root would take the whole window with it.
  if (bg && bg->GetNode() != GetNode()) bg->SetActive(val);
  IsRunning = false;
}

}  // namespace kelm
