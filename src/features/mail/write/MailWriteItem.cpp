/*
 * Moves items between MailMgr's offered list and one slot of the letter. Taking an item lowers its
 * stack and giving it back raises it again, matched by gid, and both end in a refresh event for
 * the item panel. ClearItem empties the slot without giving anything back.
 */
#include "features/mail/write/MailWriteItem.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagItem.h"
#include "features/mail/MailMgr.h"
#include "features/mail/write/MailWrite.h"
#include "ui/framework/items/BaseItemUi.h"

namespace kelm {
namespace {

void RefreshItemList() {
  const auto change = New<MailMgr::MailRetnObj>();
  change->type = MailMgr::MailRetnType::RefreshItemInfo;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_MailRefresh_Event, change);
}

}  // namespace

COMPONENT(MailWriteItem, Component, FIELDS(item, del, bgsel, add), HANDLERS(Clicked, DelItem));

void MailWriteItem::Clicked() {
  DelItem();
  parent->SetItemIndex(Ref<MailWriteItem>(this));
}

void MailWriteItem::SelectedMailItem(const Ptr<BagItem>& chosen) {
  bgsel->SetActive(false);
  add->SetActive(false);
  // The former item goes back before bagItem is overwritten.
  ClearItemInDatalist();
  bagItem = chosen;
  List<Ptr<BagItem>>& offered = MailMgr::Inst().Datalist();
  if (const Ptr<BagItem> source = MailMgr::Inst().GetItemByGid(chosen->gid)) {
    // Taking 4 of a stack of 10 leaves 6; taking all 10 removes the stack from the list.
    source->num -= chosen->num;
    if (source->num <= 0) offered.Remove(source);
  }
  item->BindData(Any(chosen));
  parent->OfferTitle(chosen->name());
  RefreshItemList();
  parent->AddItemIndex();
  // Comes after bagItem is set, as the search for an empty slot must find this one filled.
  parent->SetNextIndex(Ref<MailWriteItem>(this));
}

void MailWriteItem::ClearItemInDatalist() {
  if (!bagItem) return;
  if (const Ptr<BagItem> source = MailMgr::Inst().GetItemByGid(bagItem->gid)) {
    source->num += bagItem->num;
  } else {
    // With the whole stack taken, the slot's own object becomes the offered one, so the caller
    // must then let go of bagItem.
    MailMgr::Inst().Datalist().Add(bagItem);
  }
}

void MailWriteItem::DelItem() {
  ClearItemInDatalist();
  // DelItemIndex asks the slots whether one is still filled, so this one is emptied first.
  Empty();
  parent->DelItemIndex();
  RefreshItemList();
}

void MailWriteItem::ClearItem() { Empty(); }

void MailWriteItem::Empty() {
  bagItem = nullptr;
  item->BindData(Any());
  del->SetActive(false);
  bgsel->SetActive(false);
  add->SetActive(true);
}

void MailWriteItem::SetItem() { bgsel->SetActive(true); }

void MailWriteItem::UnselItem() { bgsel->SetActive(false); }

}  // namespace kelm
