/*
 * A new value is clamped, stored, drawn and only then announced, so a listener of `changed` finds
 * the fill already cut to match.
 */
#include "engine/toolkit/controls/ProgressBar.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ScrollAxis.h"
#include "engine/toolkit/sprites/ClippedSprite.h"

namespace kelm {

COMPONENT(ProgressBar, Component, FIELDS(m_value, fill));

void ProgressBar::SetValue(float value) {
  value = ToFraction(value);
  if (value == m_value) return;
  m_value = value;
  ShowValue();
  changed(this);
}

// Draws the initial value without announcing it.
void ProgressBar::OnCreated() { ShowValue(); }

void ProgressBar::ShowValue() {
  if (fill) fill->SetClipRect({0, 0, m_value, 1});
}

}  // namespace kelm
