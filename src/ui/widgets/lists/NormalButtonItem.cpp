/*
 * Puts an option's caption and action on a button, and takes the action off again when the cell is
 * rebound, hidden or destroyed, so that actions of earlier options do not pile up.
 */
#include "ui/widgets/lists/NormalButtonItem.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/widgets/lists/NormalButtonItemData.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(NormalButtonItem, BaseItem, FIELDS(item, label));

void NormalButtonItem::BindData(const Any& data) {
  Detach();
  const Ptr<NormalButtonItemData> option = Cast<NormalButtonItemData>(data);
  myAction = option->action;
  if (myAction && item) item->clicked += myAction;
  if (label) label->SetText(option->label);
  BaseItem::BindData(data);
}

void NormalButtonItem::Detach() {
  if (myAction && item) item->clicked -= myAction;
  // Emptied so that a second Detach, as on destroying a hidden cell, removes nothing.
  myAction = {};
}

void NormalButtonItem::OnHidden() {
  Detach();
  BaseItem::OnHidden();
}

void NormalButtonItem::OnDestroyed() {
  Detach();
  BaseItem::OnDestroyed();
}

}  // namespace kelm
