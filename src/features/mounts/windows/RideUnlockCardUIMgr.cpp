/*
 * Lets the player choose among several unlock cards and sends the unlock request.
 * ShowRideUnloclCards chooses the first card and binds the list; each cell finds the panel among
 * its parents and writes a click back into the panel's selectedBagitem, which OnUnlockButton
 * reads. That shared pointer is the only link between cells and button.
 */
#include "features/mounts/windows/RideUnlockCardUIMgr.h"

#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/mounts/RideMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(RideUnlockCardUIMgr, Component, FIELDS(m_listItemContainer, m_unlockBtn), HANDLERS(OnUnlockButton));
COMPONENT(UnlockCardUIItem, BaseItem,
          FIELDS(m_name, m_bindWord, m_unbindWord, m_icon, m_iconBg, m_selectedIcon, m_unselectedIcon),
          OPTIONAL(m_rideUnlockCardUIMgr));

void RideUnlockCardUIMgr::ShowRideUnloclCards(const List<Ptr<BagItem>>& cards) {
  // A card is chosen beforehand so that the button works without a click on a cell, and before the
  // binding because the cells read the choice to draw their marks.
  if (!cards.IsEmpty()) selectedBagitem = cards.First();
  m_listItemContainer->BindData(cards);
  m_listItemContainer->Show();
  GetNode()->SetActive(true);
}

// The panel's own button unlocks with the chosen card, without asking.
void RideUnlockCardUIMgr::OnUnlockButton() {
  if (selectedBagitem) RideMgr::Inst().RequestUnlockRide(selectedBagitem->gid, selectedBagitem->id());
}

void UnlockCardUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  bagItem = As<BagItem>(data);
  if (!m_rideUnlockCardUIMgr) m_rideUnlockCardUIMgr = GetNode()->GetComponentInParent<RideUnlockCardUIMgr>();
  if (!bagItem) return;
  const auto item = ConfigMgr::GetItemItemCfg(bagItem->id());
  if (!item) return;
  m_name->SetText(item->name);
  m_bindWord->SetActive(bagItem->bind);
  m_unbindWord->SetActive(!bagItem->bind);
  UIUtility::SetItemIcon(m_icon, item->icon);
  UIUtility::SetCommonIcon(m_iconBg, UIUtility::GetQuilityBorder(item->itemQuality));
  // Compares the item objects and not their ids, so of two cards of the same kind only one is
  // marked.
  const bool chosen = m_rideUnlockCardUIMgr && m_rideUnlockCardUIMgr->selectedBagitem == bagItem;
  m_selectedIcon->SetActive(chosen);
  m_unselectedIcon->SetActive(!chosen);
}

void UnlockCardUIItem::SetSelected() {
  BaseItem::SetSelected();
  m_selectedIcon->SetActive(true);
  m_unselectedIcon->SetActive(false);
  // This makes the click count for the button; the icons alone change nothing in the panel.
  if (m_rideUnlockCardUIMgr && bagItem) m_rideUnlockCardUIMgr->selectedBagitem = bagItem;
}

void UnlockCardUIItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  m_selectedIcon->SetActive(false);
  m_unselectedIcon->SetActive(true);
}

}  // namespace kelm
