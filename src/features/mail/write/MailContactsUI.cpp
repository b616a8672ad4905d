/*
 * Lists the people a letter can go to and reports the one clicked. MailContactsUI gathers them
 * from SocialMgr each time it is shown; ContactsMainItemUI looks at the type of a row's data and
 * passes it to a contact cell or a title cell. A clicked contact has no link to the write page: it
 * sends name and id as an event, which MailWrite listens for.
 */
#include "features/mail/write/MailContactsUI.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/social/SocialMgr.h"
#include "ui/framework/parts/TreeTitleUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/RoleVocation.h"

namespace kelm {

COMPONENT(MailContactsUI, Component, FIELDS(container, emptyTxt));
COMPONENT(ContactsItem, BaseItem, FIELDS(head, level, name, fightForce, vocation), HANDLERS(OnContactClick));
COMPONENT(MailContactsItemUI, BaseItem, FIELDS(m_NameTxt, open, close), HANDLERS(ClickEvent));
COMPONENT(ContactsMainItemUI, BaseItem, FIELDS(tileUI, contact, titleContact));

void MailContactsUI::OnShown() {
  Component::OnShown();
  List<Ptr<SocialItem>> people;
  const SocialMgr& social = SocialMgr::Inst();
  people.AddAll(social.FriendLibrary()->mList);
  people.AddAll(social.TemporaryLibrary()->mList);
  emptyTxt->SetActive(people.IsEmpty());
  container->ShowNewItems(people);
}

void ContactsItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // The data must be a SocialItem here; ContactsMainItemUI checks that with As before it binds
  // this cell.
  const Ptr<SocialItem> person = Cast<SocialItem>(data);
  level->SetText(std::to_string(person->level));
  name->SetText(person->name);
  fightForce->SetText(std::to_string(person->fightForce));
  itemID = person->actorID;
  UIUtility::SetItemIcon(vocation, UIUtility::GetIconByRoleVocation(static_cast<int>(person->vocation)));
  head->SetSprite(UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(person->vocation),
                                                     static_cast<int>(person->sex), true));
  UIUtility::SetObjState(head->GetNode(), !person->online);
}

void ContactsItem::OnContactClick() {
  // MailWrite::SelectedMailContact reads the list by position and type: the name first, as a
  // string, then the id as a uint64_t. Change both ends together.
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_MailContactSelected_Event, List<Any>{name->GetText(), itemID});
}

void MailContactsItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const std::optional<std::string> text = As<std::string>(data);
  // Data that is no string leaves the title blank, and ClickEvent ignores a blank title.
  item = text.value_or("");
  m_NameTxt->SetText(item);
  contacts = GetNode()->GetComponentInParent<MailContactsUI>();
}

void MailContactsItemUI::ClickEvent() {
  if (item.empty() || !contacts) return;
  HandlerDir();
  if (m_Container) m_Container->m_selIndexRes(m_Index, m_Data);
}

void MailContactsItemUI::HandlerDir() {
  const Ref<Node> list = m_Container ? m_Container->GetNode() : GetNode()->Parent();
  // Opens this title and closes the others under the same list; a second click on an open title
  // leaves it open.
  for (const Ref<MailContactsItemUI>& title : list->GetComponentsInChildren<MailContactsItemUI>()) {
    const bool mine = title.Get() == this;
    title->open->SetActive(mine);
    title->close->SetActive(!mine);
  }
}

void ContactsMainItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const bool person = bool(As<SocialItem>(data));
  contact->SetActive(person);
  titleContact->SetActive(!person);
  if (person) {
    contact->BindData(data, index);
  } else {
    titleContact->BindData(data, index);
  }
}

void ContactsMainItemUI::SetSelected() {
  BaseItem::SetSelected();
  // A hidden tile is not marked as selected, while SetUnSelected clears the mark whether it is
  // hidden or not.
  if (tileUI->GetNode()->IsActiveInHierarchy()) tileUI->Selected();
}

void ContactsMainItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  tileUI->UnSelected();
}

}  // namespace kelm
