/*
 * Turns one index into the on and off states of several toggles. Setting the index, setting the
 * toggles and creation all go through ShowSelection, which passes each toggle its state by SetOn.
 * The toggles' own listeners therefore run before the group announces anything.
 */
#include "engine/toolkit/controls/ToggleGroup.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"

namespace kelm {

COMPONENT(ToggleGroup, Component, FIELDS(m_selectedIndex, change), OPTIONAL(m_toggles));

void ToggleGroup::SetSelectedIndex(int index) {
  // Listeners may destroy the group, so this reference is tested again before members are touched
  // after they have run.
  const Ref<ToggleGroup> self = this;
  const bool differs = index != m_selectedIndex;
  m_selectedIndex = index;
  ShowSelection();
  // A toggle's listener may have chosen again, and that choice has been announced.
  if (!self || !differs || m_selectedIndex != index) return;
  changed(self);
  if (self) change(self);
}

Ref<Toggle> ToggleGroup::Selected() const {
  const List<Ref<Toggle>> toggles = Toggles();
  return m_selectedIndex >= 0 && m_selectedIndex < toggles.Count() ? toggles[m_selectedIndex] : nullptr;
}

List<Ref<Toggle>> ToggleGroup::Toggles() const {
  if (m_toggles.Count() > 0) return m_toggles;
  List<Ref<Toggle>> toggles;
  for (const auto& child : OwnNode().RawChildren()) {
    if (const Ref<Toggle> toggle = child->GetComponent<Toggle>()) toggles.Add(toggle);
  }
  return toggles;
}

void ToggleGroup::SetToggles(List<Ref<Toggle>> toggles) {
  m_toggles = std::move(toggles);
  ShowSelection();
}

void ToggleGroup::OnCreated() { ShowSelection(); }

void ToggleGroup::ShowSelection() {
  // Only toggles that were given learn their group here; those found among the children do not.
  for (const Ref<Toggle>& toggle : m_toggles) {
    if (toggle) toggle->m_group = this;
  }
  const List<Ref<Toggle>> toggles = Toggles();
  for (int i = 0; i < toggles.Count(); ++i) {
    if (toggles[i]) toggles[i]->SetOn(i == m_selectedIndex);
  }
}

}  // namespace kelm
