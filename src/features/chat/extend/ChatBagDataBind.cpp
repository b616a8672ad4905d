/*
 * Fills the item picker and turns a tap on a cell into an ExtendInput notice. ChatBagDataBind
 * hands the item list to the container, on showing and on each bag change it hears, and
 * ChatBagItemData draws one item and keeps it for Click.
 */
#include "features/chat/extend/ChatBagDataBind.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/chat/extend/ChatExtend.h"
#include "features/equipment/EquipItem.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(ChatBagDataBind, Component, FIELDS(listItemContainer));
COMPONENT(ChatBagItemData, BaseItem, FIELDS(icon, num, sprite, quality), HANDLERS(Click));

// The list holds the bag's own items only as long as the bag does: it is bound again whenever the bag changes.
void ChatBagDataBind::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &ChatBagDataBind::OnBagChanged});
  // Binds at once as well, so the list does not depend on a change arriving after the picker is
  // shown.
  BindData();
}

void ChatBagDataBind::OnBagChanged(const Any&) { BindData(); }

void ChatBagDataBind::BindData() {
  const Ptr<BagLibrary> items = BagMgr::Inst().AllBagAndActorEquipLibrary();
  // Without a library the container gets an empty list, which replaces the items bound before.
  listItemContainer->BindData(items ? items->mList : List<Ptr<BagItem>>());
  listItemContainer->Show();
}

void ChatBagItemData::BindData(const Any& data) {
  BaseItem::BindData(data);
  item = Data<BagItem>();
  UIUtility::SetItemIcon(icon, item->icon());
  num->SetText(std::to_string(item->num));
  const auto equipment = As<EquipItem>(item);
  // The cast gives null for an item that is not equipment, so its worn mark is switched off.
  sprite->SetActive(equipment && equipment->isPlayerEquip);
  UIUtility::SetSpriteName(quality, UIUtility::GetQuilityBorder(item->Quality()));
}

void ChatBagItemData::Click() {
  if (!item) return;
  const auto kind =
      item->type() == BagItem::kEquipType ? enumRichTextLinkType::EquipItem : enumRichTextLinkType::BagItem;
  // The item itself goes along, not its id or name.
  ChatExtendNotice::Raise({kind, item});
}

}  // namespace kelm
