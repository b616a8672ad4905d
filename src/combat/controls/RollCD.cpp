/*
 * Times a cooldown from the moment SetCD is called, and drains the fill in Update until InCD turns
 * false.
 */
#include "combat/controls/RollCD.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dFilledSprite.h"

namespace kelm {

COMPONENT(RollCD, Component);

void RollCD::OnStarted() {
  FillSprite = GetNode()->Child(0)->GetComponent<sp2dFilledSprite>();
  if (FillSprite) FillSprite->SetActive(false);
}

void RollCD::SetCD(float seconds) {
  isWorking = true;
  initTime = Clock::RealTime();
  cd = seconds;
}

bool RollCD::InCD() const { return isWorking && Clock::RealTime() - initTime <= cd; }

void RollCD::Update() {
  if (!isWorking) return;
  isWorking = InCD();
  if (!FillSprite) return;
  // With a cd of 4 and 1 s elapsed, the fill is 1 - 0.25 = 0.75.
  FillSprite->SetFillAmount(1 - InverseLerp(0, cd, Clock::RealTime() - initTime));
  FillSprite->SetActive(isWorking);
}

}  // namespace kelm
