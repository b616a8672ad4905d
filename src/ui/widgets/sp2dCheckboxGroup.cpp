/*
 * Reads and writes the ticks of a list of toggles by their index in that list, and spaces the same
 * toggles by the widths of their colliders.
 */
#include "ui/widgets/sp2dCheckboxGroup.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"

namespace kelm {

COMPONENT(sp2dCheckboxGroup, Component, FIELDS(toggleCheckboxs));

namespace {

float WidthOf(const Component& control) { return control.GetComponent<BoxCollider>()->size.x; }

}  // namespace

void sp2dCheckboxGroup::SetSelectedIndices(const List<int>& indices) {
  for (int i = 0; i < toggleCheckboxs.Count(); ++i) toggleCheckboxs[i]->SetOn(indices.Contains(i));
}

List<int> sp2dCheckboxGroup::SelectedIndices() const {
  List<int> indices;
  for (int i = 0; i < toggleCheckboxs.Count(); ++i) {
    if (toggleCheckboxs[i]->IsOn()) indices.Add(i);
  }
  return indices;
}

void sp2dCheckboxGroup::LinearLeftLayoutCheckbox() {
  if (toggleCheckboxs.IsEmpty()) return;
  float spare = WidthOf(*this);
  for (const Ref<Toggle>& box : toggleCheckboxs) spare -= WidthOf(*box);
  // The spare width is split into one share more than there are boxes: a group of 100 with three
  // boxes of 20 has gaps of 10. Boxes wider than the group together get no gap, rather than
  // overlap.
  const float gap = std::max(spare, 0.0f) / (toggleCheckboxs.Count() + 1);

  float x = toggleCheckboxs.First()->GetNode()->LocalPosition().x;
  for (const Ref<Toggle>& box : toggleCheckboxs) {
    box->GetNode()->SetLocalX(x);
    x += WidthOf(*box) + gap;
  }
}

}  // namespace kelm
