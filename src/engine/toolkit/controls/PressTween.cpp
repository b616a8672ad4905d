/*
 * Eases the node's scale towards `pressedScale` while its button is pressed and back afterwards.
 * The button's `down` starts the stepping, which then runs on `InputUpdated` until the node is at
 * rest.
 */
#include "engine/toolkit/controls/PressTween.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"

namespace kelm {

COMPONENT(PressTween, Component, FIELDS(pressedScale, seconds));

void PressTween::OnShown() {
  if (const Ref<Button> button = GetComponent<Button>()) button->down += {this, &PressTween::Begin};
}

void PressTween::OnHidden() {
  if (const Ref<Button> button = GetComponent<Button>()) button->down -= {this, &PressTween::Begin};
  InputManager::InputUpdated() -= {this, &PressTween::Step};
  // No further step will come, so the rest scale is restored at once.
  SetFactor(1);
}

// Listening only from a press until the node is back at rest keeps idle buttons free of cost.
void PressTween::Begin() { InputManager::InputUpdated() += {this, &PressTween::Step}; }

void PressTween::Step() {
  const Ref<Button> button = GetComponent<Button>();
  const float target = button && button->IsPressed() ? pressedScale : 1;
  const float progress = seconds > 0 ? Clock::UnscaledDeltaTime() / seconds : 1;
  // With a scale of 0.9 over 0.1 seconds, a frame of 0.02 moves the factor by 0.02, so the way
  // takes five frames.
  SetFactor(MoveTowards(m_factor, target, std::abs(1 - pressedScale) * progress));
  // A held button may be slid back onto, which presses it again without another `down`, so
  // stepping goes on until it is let go.
  if (m_factor == 1 && !(button && button->IsHeld())) InputManager::InputUpdated() -= {this, &PressTween::Step};
}

void PressTween::SetFactor(float factor) {
  if (factor == m_factor) return;
  // Read only when leaving rest, since later the node's scale already contains the factor.
  if (m_factor == 1) m_restScale = OwnNode().LocalScale();
  m_factor = factor;
  OwnNode().SetLocalScale(m_restScale * Vec3(factor, factor, 1));
}

}  // namespace kelm
