/*
 * Closes a share of the remaining gap equal to the frame's seconds, about 1/60 at 60 frames a
 * second.
 */
#include "world/presentation/effects/ScrFollow.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ScrFollow, Component, FIELDS(off), OPTIONAL(followed));

void ScrFollow::Update() {
  if (followed) GetNode()->SetPosition(Lerp(GetNode()->Position(), followed->Position() + off, Clock::DeltaTime()));
}

}  // namespace kelm
