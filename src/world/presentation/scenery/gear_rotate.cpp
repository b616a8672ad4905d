/*
 * Counts down a turn and a rest by turns, refilling each countdown as the other runs out.
 */
#include "world/presentation/scenery/gear_rotate.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(gear_rotate, Component, FIELDS(roundingtime, stoptime, speed, rotating));

void gear_rotate::OnStarted() {
  Fstoptime = stoptime;
  lefttime = roundingtime;
}

void gear_rotate::Update() {
  const float seconds = Clock::DeltaTime();
  if (rotating) {
    lefttime -= seconds;
    GetNode()->SetLocalRotation(GetNode()->LocalRotation() * AngleAxis(speed * seconds, kForward));
    if (lefttime > 0) return;
    // This frame already counts towards the rest, so a stoptime of 0 turns without a pause.
    Fstoptime = stoptime;
  }
  Fstoptime -= seconds;
  rotating = Fstoptime <= 0;
  if (rotating) lefttime = roundingtime;
}

}  // namespace kelm
