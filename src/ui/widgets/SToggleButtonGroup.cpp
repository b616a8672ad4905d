/*
 * Wires the tabs to one click handler and keeps the chosen value. Clicks and SetIndex both go
 * through ButtonClickEvent, then toggle, which updates the looks and reports.
 */
#include "ui/widgets/SToggleButtonGroup.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/widgets/SToggleButton.h"

namespace kelm {

COMPONENT(SToggleButtonGroup, Component, FIELDS(Buttons, Datas, Texts));

void SToggleButtonGroup::Init(int index, bool ignoreTxt) {
  for (int i = 0; i < Buttons.Count(); ++i) {
    const Ref<SToggleButton>& button = Buttons[i];
    button->Index = i;
    // Datas needs an entry for each button, and so does Texts unless ignoreTxt is set.
    button->SetData(Datas[i]);
    if (!ignoreTxt) button->SetText(Texts[i]);
    const auto click = button->GetComponent<Button>();
    click->clicked -= {this, &SToggleButtonGroup::ButtonClickEvent};
    click->clicked += {this, &SToggleButtonGroup::ButtonClickEvent};
  }
  // Comes last, since it reads the numbers and values just given. With Datas 10, 20, 30, Init(1)
  // calls action with 20.
  SetIndex(index);
}

void SToggleButtonGroup::SetIndex(int index) { ButtonClickEvent(Buttons[index]->GetComponent<Button>()); }

void SToggleButtonGroup::ButtonClickEvent(const Ref<Button>& clicked) {
  const auto button = clicked->GetComponent<SToggleButton>();
  // Stored before toggle, which passes it to action.
  _data = button->Data();
  toggle(button->Index);
}

void SToggleButtonGroup::toggle(int index) {
  for (const Ref<SToggleButton>& button : Buttons) {
    if (button->Index == index) {
      button->DoSelected();
    } else {
      button->DoUnSelected();
    }
  }
  if (action) action(_data);
}

}  // namespace kelm
