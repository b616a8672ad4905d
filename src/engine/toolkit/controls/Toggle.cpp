/*
 * Turns a click into a change of state: a toggle alone flips, while one that its group lists has
 * the group select its index. SetOn raises `changed` whoever calls it; `change` is for clicks.
 */
#include "engine/toolkit/controls/Toggle.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ToggleGroup.h"

namespace kelm {

COMPONENT(Toggle, Component, FIELDS(m_on, change), OPTIONAL(onState, offState));

void Toggle::SetOn(bool on) {
  if (on == m_on) return;
  m_on = on;
  ShowState();
  changed(this);
}

Ref<Button> Toggle::GetButton() const { return GetComponent<Button>(); }

void Toggle::OnCreated() { ShowState(); }

Ref<ToggleGroup> Toggle::Group() const {
  // An assigned group takes precedence over one on the parent.
  return m_group || !Parent() ? m_group : Parent()->GetComponent<ToggleGroup>();
}

void Toggle::OnClicked() {
  const Ref<Toggle> self = this;
  const bool wasOn = m_on;
  const Ref<ToggleGroup> group = Group();
  const int index = group ? group->Toggles().IndexOf(self) : ToggleGroup::kNone;
  if (index == ToggleGroup::kNone) {
    SetOn(!m_on);
  } else {
    group->SetSelectedIndex(index);
  }
  // The group decides what a click does, so the state is compared with the earlier one.
  if (self && m_on != wasOn) change(self);
}

void Toggle::ShowState() {
  if (onState) onState->SetActive(m_on);
  if (offState) offState->SetActive(!m_on);
}

}  // namespace kelm
