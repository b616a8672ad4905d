/*
 * Shows the text of one menu entry and, when clicked, passes the entry's type to ButtonEvent of
 * the SocialInteractUI above it in the tree.
 */
#include "features/social/interact/InteractButtonItem.h"

#include "engine/scene/Registration.h"
#include "features/social/interact/InteractButtonItemData.h"
#include "features/social/interact/SocialInteractUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(InteractButtonItem, BaseItem, FIELDS(buttonName), HANDLERS(ItemClick));

void InteractButtonItem::BindData(const Any& data) {
  itemdata = As<InteractButtonItemData>(data);
  if (!itemdata) throw std::invalid_argument("an interaction button is bound to something else");
  buttonName->SetText(itemdata->txt);
  BaseItem::BindData(data);
}

void InteractButtonItem::ItemClick() {
  // A click before the first binding, or after a failed one, has no entry and does nothing.
  if (!itemdata) return;
  const Ref<SocialInteractUI> parentUI = GetNode()->GetComponentInParent<SocialInteractUI>();
  if (parentUI) parentUI->ButtonEvent(itemdata->type);
}

}  // namespace kelm
