/*
 * Keeps a value in 0..1 and places the thumb and the fill from it. A press on the thumb or the
 * track calls Grab, which subscribes Drag to the input manager's update; Drag then turns the
 * pointer's place into a value until the button is let go.
 */
#include "engine/toolkit/controls/ScrollBar.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {
namespace {

// A very long list still leaves something to take hold of.
constexpr float kShortestThumb = 24;

// The part's node is at its start.
void Stretch(const Ref<Button>& part, ScrollAxis axis, float length) {
  if (!part) return;
  const int along = IndexOf(axis);
  if (const Ref<Sprite> sprite = part->GetComponent<Sprite>()) {
    Vec2 dimensions = sprite->Dimensions();
    dimensions[along] = length;
    sprite->SetDimensions(dimensions);
  }
  if (const Ref<BoxCollider> area = part->GetComponent<BoxCollider>()) {
    area->size[along] = length;
    // The box is placed by its centre: a vertical length of 60 puts it at y = -30.
    area->center[along] = Along(axis, Vec2(length / 2));
  }
}

}  // namespace

COMPONENT(ScrollBar, Component, FIELDS(axis, m_value, m_length, m_thumbLength, change, thumb), OPTIONAL(track, fill));

void ScrollBar::SetValue(float value) {
  value = ToFraction(value);
  if (value == m_value) return;
  // A listener of `changed` may destroy the bar, and `change` is then left out.
  const Ref<ScrollBar> self = this;
  m_value = value;
  ShowValue();
  changed(self);
  if (self) change(self);
}

void ScrollBar::SetLength(float length) {
  m_length = length;
  Stretch(track, axis, length);
  ShowValue();
}

void ScrollBar::SetThumbLength(float length) {
  // The bar's length is applied last, so a bar of 20 gets a thumb of 20 and not 24.
  m_thumbLength = length > 0 ? std::min(std::max(length, kShortestThumb), m_length) : 0;
  if (m_thumbLength > 0) Stretch(thumb, axis, m_thumbLength);
  ShowValue();
}

void ScrollBar::OnCreated() {
  if (thumb) thumb->down += {this, &ScrollBar::Grab};
  if (track) track->down += {this, &ScrollBar::Grab};
  ShowValue();
}

void ScrollBar::Grab(const Ref<Button>& button) {
  m_grabbed = button;
  // A grabbed thumb keeps its distance to the pointer; a press on the track brings the thumb's
  // middle there.
  m_grip = button == thumb ? PointerPlace() - Along(axis, thumb->OwnNode().LocalPosition()) : m_thumbLength / 2;
  InputManager::ClaimPress(*button);
  InputManager::InputUpdated() += {this, &ScrollBar::Drag};
}

void ScrollBar::Drag() {
  // With length 300, thumb 60 and grip 30, a pointer at 150 gives 120 / 240 = 0.5.
  if (m_grabbed && Travel() > 0) SetValue((PointerPlace() - m_grip) / Travel());
  if (!m_grabbed || !m_grabbed->IsHeld()) InputManager::InputUpdated() -= {this, &ScrollBar::Drag};
}

float ScrollBar::PointerPlace() const { return Along(axis, m_grabbed->TouchIn(*thumb->Parent())); }

float ScrollBar::Travel() const { return std::max(m_length - m_thumbLength, 0.0f); }

void ScrollBar::ShowValue() {
  if (fill) fill->SetValue(m_value);
  if (!thumb) return;
  if (axis == ScrollAxis::YAxis) {
    thumb->OwnNode().SetLocalY(-Travel() * m_value);
  } else {
    thumb->OwnNode().SetLocalX(Travel() * m_value);
  }
}

}  // namespace kelm
