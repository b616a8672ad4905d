/*
 * Once in every frame, a pinch or a turn of the wheel becomes an amount in pixels. Touch turns
 * that into a new ScaleParam within the limits and reports it with the point to zoom about.
 * TouchAdd does the same for a plain step in the factor.
 */
#include "ui/framework/touch/TouchScale.h"

#include "engine/platform/Input.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"

namespace kelm {

namespace {

constexpr float kSmallestSpread = 0.01f;
constexpr float kZoomPerPixel = 0.03f;
constexpr float kPixelsPerNotch = 3;

}  // namespace

COMPONENT(TouchScale, Component, FIELDS(m_box, ScaleParam, ScaleParamMin, ScaleParamMax, ScaleDis));

void TouchScale::OnShown() { m_lastSpread.reset(); }

void TouchScale::LateUpdate() {
  if (IsPinching()) {
    onTouches(Input::TouchAt(0).position, Input::TouchAt(1).position);
  } else {
    // Forgotten between pinches, or the next one would start with a jump from the old distance.
    m_lastSpread.reset();
  }
  // Only the wheel's direction counts, not how far it turned.
  if (Input::Wheel() != 0 && !WheelTakenElsewhere())
    Touch(Sign(Input::Wheel()) * kPixelsPerNotch, Input::MousePosition());
}

// Over a list beside the box that scrolls by the wheel, the wheel scrolls that list and does not zoom.
bool TouchScale::WheelTakenElsewhere() const {
  Ref<Button> under = InputManager::ButtonAt(Input::MousePosition());
  while (under && !under->wheeled.HasListeners()) under = under->ParentButton();
  return under && !(m_box && under->GetNode()->IsWithin(m_box->GetNode()));
}

// Two fingers that hold no other control, and at least one of them in the box.
bool TouchScale::IsPinching() const {
  if (Input::TouchCount() < 2) return false;
  int inside = 0;
  int outside = 0;
  for (const Ref<Button>& pressed : InputManager::PressedButtons()) {
    if (pressed) ++(pressed->GetNode()->IsWithin(m_box->GetNode()) ? inside : outside);
  }
  // A finger on no button counts as free. Of three fingers one may hold an outside control; of
  // two, neither may.
  return inside > 0 && Input::TouchCount() - outside > 1;
}

void TouchScale::onTouches(Vec2 t1, Vec2 t2) {
  const float spread = Distance(t1, t2);
  // The first frame of a pinch only stores the distance, as there is nothing yet to compare it
  // with.
  if (const auto last = std::exchange(m_lastSpread, spread)) Touch(spread - *last, (t1 + t2) / 2.0f);
}

void TouchScale::Touch(float r, Vec2 pos) {
  if (std::abs(r) < kSmallestSpread) return;
  // The step grows with the factor, so zooming feels even. With ScaleDis at 0.1, 50 pixels take 1
  // to 1.15, and would take 2 to 2.3 before the limit.
  const float wanted = ScaleParam + ScaleParam * ScaleDis * r * kZoomPerPixel;
  ScaleParam = r > 0 ? std::min(wanted, ScaleParamMax) : std::max(wanted, ScaleParamMin);
  ScaleCallback(ScaleParam, pos);
}

void TouchScale::TouchAdd(float r, Vec2 pos) {
  ScaleParam = std::max(std::min(ScaleParam + r, ScaleParamMax), ScaleParamMin);
  ScaleCallback(ScaleParam, pos);
}

}  // namespace kelm
