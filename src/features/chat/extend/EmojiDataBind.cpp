/*
 * Builds the emoji entries once on creation and binds the same list each time the picker is shown.
 * A cell draws its entry as a still or an animation and sends it on when tapped.
 */
#include "features/chat/extend/EmojiDataBind.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/sprites/SpriteAnimator.h"
#include "features/chat/extend/ChatExtend.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/richtext/RichTextManager.h"

namespace kelm {

COMPONENT(EmojiDataBind, Component, FIELDS(listItemContainer));
COMPONENT(EmojiItemData, BaseItem, FIELDS(sprite, anim), HANDLERS(Click));

void EmojiDataBind::OnCreated() {
  for (int i = 101; i < 101 + kCount; ++i) {
    const auto item = New<EmojiDataItem>();
    // Dropping the leading 1 leaves two padded digits: 101 gives "01" and so "001", 140 gives
    // "040".
    item->nameID = "0" + std::to_string(i).substr(1);
    dataLists.Add(item);
  }
}

void EmojiDataBind::OnShown() { BindData(); }

void EmojiDataBind::BindData() {
  listItemContainer->BindData(dataLists);
  listItemContainer->Show();
}

void EmojiItemData::BindData(const Any& data) {
  BaseItem::BindData(data);
  nameKey = Data<EmojiDataItem>();
  const bool still = nameKey->emojiType == 0;
  if (still) {
    sprite->SetSprite("sprite_" + nameKey->nameID);
  } else {
    anim->Play("anim_" + nameKey->nameID);
  }
  // Both are set on each bind, so a cell that changes from one kind to the other does not show the
  // two together.
  sprite->SetActive(still);
  anim->SetActive(!still);
}

void EmojiItemData::Click() {
  if (nameKey) ChatExtendNotice::Raise({enumRichTextLinkType::Emoji, nameKey});
}

}  // namespace kelm
