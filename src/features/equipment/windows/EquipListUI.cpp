/*
 * Fills a list with the worn or carried pieces that pass a filter, sorts it and decides which row
 * is chosen. ShowData, a tab change and a bag change all end in ShowListData, which copies the
 * source into the list's own library before binding it to the container. The choice comes back
 * through EquipSelIndexRes, which remembers the piece and hands it to SelRetn. The remembered
 * piece and row then steer the next refill.
 */
#include "features/equipment/windows/EquipListUI.h"

#include <limits>

#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(EquipListUI, Component, FIELDS(listItemContainer), OPTIONAL(btnGroup, isRefreshList, isEquipment));
COMPONENT(EquipStrengthenListUI, EquipListUI, FIELDS(container1, container2));

namespace {

constexpr int kNoCell = std::numeric_limits<int>::max();
// Stands for a piece that is not in the list; negative, so it matches no row.
constexpr int kNoCellHere = -2;
constexpr int kOrdinary = 1;

Ptr<BagLibrary> Worn() { return GameData::playerProperty()->equipLib; }
Ptr<BagLibrary> Carried() { return BagMgr::Inst().EquipLibrary(); }

}  // namespace

EquipListUI::EquipListUI() : lib(New<BagLibrary>()) {}

void EquipListUI::OnShown() {
  if (btnGroup) WhileShown::Of(this).Listen(btnGroup->changed, {this, &EquipListUI::OnTabChanged});
  if (isRefreshList) WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &EquipListUI::OnBagChanged});
}

// Empties just the list's own library; mEquipItem and lastCount outlive the hiding.
void EquipListUI::OnHidden() { lib->ClearAll(); }

// Outside scrutiny mode this is the source itself and no copy, so changing the result would change
// the player's library.
Ptr<BagLibrary> EquipListUI::GetLib(const Ptr<BagLibrary>& source) const {
  if (!isEquipClear) return source;
  const Ptr<BagLibrary> better = New<BagLibrary>();
  better->AddItemEptWhiteFromLibrary(*source);
  return better;
}

Ptr<BagLibrary> EquipListUI::SourceOf(int tab) const { return GetLib(tab == kWornTab ? Worn() : Carried()); }

// With tabs, a piece found in neither library falls back to the worn tab. Without tabs, `tab` is
// left as the caller set it.
Ptr<BagLibrary> EquipListUI::SourceFor(const Ptr<EquipItem>& item, int& tab) const {
  if (btnGroup) {
    tab = kWornTab;
    Ptr<BagLibrary> source = SourceOf(kWornTab);
    if (item && source->GetItemIndex(item) < 0) {
      const Ptr<BagLibrary> carried = SourceOf(kCarriedTab);
      if (carried->GetItemIndex(item) >= 0) {
        tab = kCarriedTab;
        source = carried;
      }
    }
    return source;
  }
  if (isEquipment) return item && !item->isPlayerEquip ? Carried() : Worn();
  return Carried();
}

void EquipListUI::ShowData(const Ptr<EquipItem>& equipItem, bool isReset) {
  int tab = kWornTab;
  const Ptr<BagLibrary> source = SourceFor(equipItem, tab);
  if (btnGroup) {
    // Selecting the tab may announce a change; without the flag OnTabChanged would refill the list
    // with its first row chosen instead of equipItem.
    m_settingTab = true;
    btnGroup->SetSelectedIndex(tab);
    m_settingTab = false;
  }
  ShowListData(source, equipItem, true, false, isReset);
}

bool EquipListUI::Passes(const Ptr<BagItem>& item) const {
  if (!item) return false;
  if (btnGroup) return item->IsNormalIdentifyEquipItem();
  const auto piece = As<EquipItem>(item);
  if (!piece) return false;
  const auto config = piece->equipConfig();
  // Without tabs a piece needs something to decompose into or at least one refine level, and must
  // be ordinary and identified as well.
  return (config->decomposeID != 0 || piece->refinelev >= 1) && config->gold == kOrdinary && piece->identified;
}

void EquipListUI::ShowListData(const Ptr<BagLibrary>& libtmp, Ptr<EquipItem> item, bool isShowToSel, bool isToggle,
                               bool isReset) {
  const int lastSelected = listItemContainer->clickSelIndex;
  lib->ClearAll();
  // Counted before the filter, because OnBagChanged compares it with the unfiltered source.
  lastCount = libtmp->GetItemCount();
  for (const Ptr<BagItem>& entry : libtmp->mList) {
    if (Passes(entry)) lib->AddItem(entry);
  }
  if (btnGroup) {
    lib->SortEquip();
  } else {
    lib->SortEquipRecyle();
    lib->mList.Reverse();
  }
  // A toggle refill ignores the passed item: it takes the first row on a reset, otherwise the
  // remembered piece, and stores that in EquipMgr. isReset has no effect without isToggle.
  if (isToggle) {
    if (isReset) mEquipItem = As<EquipItem>(lib->GetItemAtIndex(0));
    EquipMgr::Inst().set_equipItem(mEquipItem);
    item = mEquipItem;
  }
  ItemContainer& container = *listItemContainer;
  const int count = lib->GetItemCount();
  if (item) {
    const int k = lib->GetItemIndex(item);
    if (isShowToSel) container.selIndex = k == -1 ? 0 : k;
    container.clickSelIndex = k != -1 ? k : (isEquipClear ? 0 : kNoCellHere);
  } else if (btnGroup) {
    container.selIndex = ItemContainer::kNone;
    container.clickSelIndex = kNoCell;
  } else {
    // Keeps the place of the last chosen row, moved up when that row has gone.
    int n = lastSelected < 1 ? 0 : lastSelected;
    // With row 4 chosen last, 4 rows left give row 3 for both indices. With 3 rows left, n is 3
    // and still too high, so selIndex becomes 2 while clickSelIndex stays 4.
    if (n >= count) n -= 1;
    if (n != 0 && n >= count) {
      container.selIndex = n - 1;
      container.clickSelIndex = lastSelected;
    } else {
      container.selIndex = n;
      container.clickSelIndex = n;
    }
  }
  container.m_selIndexRes += {this, &EquipListUI::EquipSelIndexRes};
  container.BindData(lib->mList);
  container.Show();
  // An empty list has no row to report, so the page is told here that no piece is chosen.
  if (count == 0) EquipSelIndexRes(-1, nullptr);
}

// Without a SelRetn nothing is remembered either. The index kept in clickSelIndex is what the next
// ShowListData reads as the last chosen row.
void EquipListUI::EquipSelIndexRes(int index, const Any& data) {
  if (!SelRetn) return;
  listItemContainer->clickSelIndex = index;
  mEquipItem = As<EquipItem>(data);
  SelRetn(mEquipItem);
}

void EquipListUI::OnTabChanged(const Ref<ToggleGroup>& group) {
  if (m_settingTab) return;
  ShowListData(SourceOf(group->SelectedIndex()), nullptr, true, true, true);
}

void EquipListUI::OnBagChanged(const Any&) {
  // Without tabs, the list follows the source that ShowData would choose.
  int tab = kWornTab;
  const Ptr<BagLibrary> source = btnGroup ? SourceOf(btnGroup->SelectedIndex()) : GetLib(SourceFor(mEquipItem, tab));
  // A change that leaves the count as it was causes no refill, so the rows and the choice stay.
  if (source->GetItemCount() == lastCount) return;
  ShowListData(source, nullptr, true, true, false);
}

// Has its own parameters and so does not override the base's ShowListData. Pointing
// listItemContainer at the shown container makes the inherited code, such as EquipSelIndexRes,
// work on that one.
void EquipStrengthenListUI::ShowListData(int type, const Ptr<EquipItem>&, bool) {
  const Ref<ItemContainer> shown = type == 0 ? container1 : container2;
  const Ref<ItemContainer> hidden = type == 0 ? container2 : container1;
  hidden->SetActive(false);
  shown->SetActive(true);
  listItemContainer = shown;
  shown->m_selIndexRes += {this, &EquipListUI::EquipSelIndexRes};
}

}  // namespace kelm
