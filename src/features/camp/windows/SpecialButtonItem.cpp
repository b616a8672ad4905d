/*
 * Ties a button to one action at a time: `myAction` remembers what was added to the click event,
 * so that the same delegate can be taken off again. Hiding drops the action as well, so a button
 * shown again needs a new ShowData.
 */
#include "features/camp/windows/SpecialButtonItem.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(SpecialButtonItem, Component, FIELDS(item, label, num));

void SpecialButtonItem::ShowData(const std::string& text, int count, Delegate<void(Ref<Button>)> action) {
  // Must come before `myAction` is overwritten, or the old action would stay on the button and run
  // beside the new one.
  Detach();
  myAction = std::move(action);
  if (myAction) item->clicked += myAction;
  label->SetText(text);
  num->SetText("x" + ToText(count));
}

void SpecialButtonItem::Detach() {
  if (myAction && item) item->clicked -= myAction;
  myAction = {};
}

void SpecialButtonItem::OnHidden() {
  Detach();
  Component::OnHidden();
}

void SpecialButtonItem::OnDestroyed() {
  Detach();
  Component::OnDestroyed();
}

}  // namespace kelm
