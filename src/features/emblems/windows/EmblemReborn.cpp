/*
 * Lists the emblems that can be reset, previews what the chosen ones give back and cost, and sends
 * the request. BindData rebuilds the entries from EmblemMgr; a choice made in a cell changes the
 * entry's sel flag, and the container's selection event leads to ShowRebornMaterial, which sums
 * the preview anew from those flags. Reborn merges the chosen entries into a request, and the
 * answer arrives as an Emblem event in Refresh, which plays the effects and schedules the next
 * BindData.
 */
#include "features/emblems/windows/EmblemReborn.h"

#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EmblemSelectItemData.h"
#include "features/emblems/windows/EmblemSelectItemUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EmblemReborn, Component, FIELDS(rebornContainer, getContainer, countEmblem, diamond, empty, emptyList),
          HANDLERS(Reborn));

namespace {

constexpr int kTextChosen = 1;
constexpr int kMsgNothingChosen = 100934;

std::string EmblemText(int id) {
  const auto row = ConfigMgr::GetUiEmblemUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

void EmblemReborn::OnCreated() { rebornContainer->m_selIndexRes += {this, &EmblemReborn::OnSelected}; }

void EmblemReborn::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Emblem, {this, &EmblemReborn::Refresh});
  BindData();
}

// A rebuild that waits is dropped with the page.
void EmblemReborn::OnHidden() { CancelCall({this, &EmblemReborn::BindData}); }

void EmblemReborn::ShowCost(int count, int diamonds) {
  diamond->BindData(CurrencyType::Diamond, diamonds, true);
  countEmblem->SetText(Utility::changeEnterString(Utility::getContentFromString(EmblemText(kTextChosen), count)));
}

void EmblemReborn::ShowEmptyRebornMaterial() {
  getItemList.Clear();
  getContainer->ShowNewItems(getItemList);
  empty->SetActive(true);
  ShowCost(0, 0);
}

void EmblemReborn::ShowRebornMaterial() {
  getItemList.Clear();
  int count = 0;
  int diamonds = 0;
  for (const Ptr<EmblemSelectItemData>& entry : datalist) {
    if (!entry->sel) continue;
    const auto row = ConfigMgr::GetEmblemEmblemCfg(entry->itemdata->emblemID);
    // An entry without a table row adds nothing to the returned items, the cost or the count.
    if (!row) continue;
    if (auto back = BagMgr::Inst().NewBagItemFromId(row->resetReturnEmblem, 0, ItemBindType::OutBind)) {
      getItemList.Add(back);
    }
    // Two chosen emblems costing 20 and 30 give a count of 2 and 50 diamonds, even if no item
    // could be made to show for one of them.
    diamonds += row->resetCostDiam;
    ++count;
  }
  empty->SetActive(getItemList.IsEmpty());
  getContainer->SetActive(true);
  getContainer->ShowNewItems(getItemList);
  ShowCost(count, diamonds);
}

void EmblemReborn::BindData() {
  // A direct call replaces a rebuild that still waits, which would otherwise run a second time and
  // drop choices made since.
  CancelCall({this, &EmblemReborn::BindData});
  ShowEmptyRebornMaterial();
  datalist.Clear();
  const Ptr<EmblemLibrary> singles = EmblemMgr::Inst().GetAllEmblemToReborn();
  for (const Ptr<EmblemItemData>& single : *singles) {
    // The new entries start with sel false, so a rebuild forgets what was chosen.
    datalist.Add(New<EmblemSelectItemData>())->itemdata = single;
  }
  ShowRebornMaterial();
  RefreshData();
}

void EmblemReborn::RefreshData() {
  const bool any = !datalist.IsEmpty();
  emptyList->SetActive(!any);
  rebornContainer->SetActive(any);
  if (any) rebornContainer->ShowNewItems(datalist, ItemContainer::kNone);
  ShowRebornMaterial();
}

bool EmblemReborn::RebuildWaits() { return IsCallPending({this, &EmblemReborn::BindData}); }

void EmblemReborn::OnSelected(int, const Any&) { ShowRebornMaterial(); }

void EmblemReborn::Reborn() {
  const List<Ptr<EmblemItemData>> request = MergeChosen(datalist);
  if (request.IsEmpty()) return AlertMgr::Inst().Show(AlertType::MSG, kMsgNothingChosen);
  EmblemMgr::Inst().RequestEmblemReset(request);
}

void EmblemReborn::Refresh(const Any& param) {
  // The same event reports other emblem changes too; rebuilding for those would cost the player
  // his choices.
  if (Cast<EmblemMgr::EmblemRetnObj>(param)->type != EmblemMgr::EmblemRetnType::Reset) return;
  for (int i = 0; i < datalist.Count(); ++i) {
    // The list still holds the entries from before the reset, so the sel flags tell which cells
    // play the effect. An index may have no cell.
    const Ref<EmblemSelectItemUI> cell = rebornContainer->CellAt<EmblemSelectItemUI>(i);
    if (cell && datalist[i]->sel) cell->ShowEffect();
  }
  // Cancelling first restarts the delay, so two answers in quick succession lead to one rebuild,
  // timed from the later one.
  CancelCall({this, &EmblemReborn::BindData});
  CallAfter(kRebuildDelay, {this, &EmblemReborn::BindData});
}

}  // namespace kelm
