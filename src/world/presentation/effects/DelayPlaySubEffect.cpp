/*
 * Shows each part of an effect during its own span of seconds, counted anew each time the
 * component is shown.
 */
#include "world/presentation/effects/DelayPlaySubEffect.h"

#include "core/utility/Nodes.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

RECORD(SubEffect, FIELDS(delay_play, delay_stop), OPTIONAL(effect));
COMPONENT(DelayPlaySubEffect, Component, FIELDS(allSubEffect));

bool SubEffect::Elapsed(float seconds) {
  elapsed += seconds;
  // Both ends are included: with 1 and 3, the part shows from second 1 through 3.
  const bool shown = delay_play <= elapsed && elapsed <= delay_stop;
  _tools::SetActive(effect, shown);
  return shown;
}

void SubEffect::Reset() {
  elapsed = 0;
  _tools::SetActive(effect, false);
}

void DelayPlaySubEffect::OnShown() {
  for (SubEffect& part : allSubEffect) part.Reset();
}

void DelayPlaySubEffect::Update() {
  for (SubEffect& part : allSubEffect) part.Elapsed(Clock::DeltaTime());
}

}  // namespace kelm
