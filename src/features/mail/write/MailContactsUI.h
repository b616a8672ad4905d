// The contact panel of the write page: the friends, then the recent contacts. A row picked names the addressee.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class Sprite;
class TreeTitleUI;
class sp2dUILabel;

class MailContactsUI : public Component {
 public:
  Ref<ItemContainer> container;
  Ref<sp2dUILabel> emptyTxt;

 private:
  void OnShown() override;
};

// A contact.
class ContactsItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void OnContactClick();

  Ref<Sprite> head;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> name;
  Ref<sp2dUILabel> fightForce;
  Ref<Sprite> vocation;
  uint64_t itemID = 0;
};

// A group's title, which opens and closes its group.
class MailContactsItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void ClickEvent();
  void HandlerDir();

  Ref<sp2dUILabel> m_NameTxt;
  Ref<Node> open;
  Ref<Node> close;
  std::string item;
  Ref<MailContactsUI> contacts;
};

// A row of the panel: a contact, or a group's title.
class ContactsMainItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<TreeTitleUI> tileUI;
  Ref<ContactsItem> contact;
  Ref<MailContactsItemUI> titleContact;
};

}  // namespace kelm
