/*
 * Feeds cells to a scrolling wheel and keeps the selection on the wheel's current page. Show hands
 * over the item count and the cell callback, reloads, and turns to the wanted page.
 * GridCellForIndex binds the cells the view asks for, and GridPageChg moves the selected look when
 * the page changes. Both rely on clickSelIndex, which follows the page.
 */
#include "ui/widgets/lists/ScrollSelItemContainer.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"

namespace kelm {

COMPONENT(ScrollSelItemContainer, ItemContainer, OPTIONAL(leftBtn, rightBtn));

Ref<sp2dScrollSelView> ScrollSelItemContainer::scrollSelView() const { return GetComponent<sp2dScrollSelView>(); }

void ScrollSelItemContainer::OnCreated() {
  const Ref<sp2dScrollSelView> view = scrollSelView();
  if (view->cellTempObj) view->cellTempObj->SetActive(false);
  view->OnPageChg += {this, &ScrollSelItemContainer::GridPageChg};
  if (leftBtn) leftBtn->clicked += {this, &ScrollSelItemContainer::leftBtnClick};
  if (rightBtn) rightBtn->clicked += {this, &ScrollSelItemContainer::rightBtnClick};
}

void ScrollSelItemContainer::Show() {
  const Ref<sp2dScrollSelView> view = scrollSelView();
  // Each turn of the view overwrites clickSelIndex.
  const int wanted = clickSelIndex >= 0 ? clickSelIndex : selIndex;
  view->SetDataCount(m_ItemDatas.Count());
  // Set before ReloadData so that the reload can use it, and assigned rather than added so that
  // repeated calls of Show do not stack it.
  view->cellDelegate = {this, &ScrollSelItemContainer::GridCellForIndex};
  view->ReloadData();
  if (wanted != kNone) view->SetCurrentPage(wanted, false);
}

Ref<BaseItem> ScrollSelItemContainer::getBaseItem(int index) { return getBaseItem(index, true); }

Ref<BaseItem> ScrollSelItemContainer::getBaseItem(int index, bool isShowError) {
  const Ref<sp2dScrollSelView> view = scrollSelView();
  const auto cell = view->IsVertical() ? view->GridCellAtPosition(index, 0) : view->GridCellAtPosition(0, index);
  if (!cell && isShowError) Log::Error("GridViewItemContainer dont support get hide Item");
  return As<BaseItem>(cell);
}

Ref<sp2dUIGridViewCell> ScrollSelItemContainer::GridCellForIndex(const Ref<sp2dScrollSelView>& view, int row, int col) {
  // The wheel is a single line, so either row or col is 0 and the sum is the index: row 4, col 0
  // gives 4. The range is tested before a cell is taken.
  const int index = row + col;
  if (!m_ItemDatas.HasIndex(index)) return nullptr;
  const Ref<sp2dUIGridViewCell> cell = view->TakeCell();
  if (!cell) return nullptr;
  const Ref<BaseItem> item = Cast<BaseItem>(cell);
  item->GetNode()->SetLocalPosition(kZero);
  item->GetNode()->SetLocalScale(kOne);
  BindCell(item, m_ItemDatas[index], index);
  if (!item || clickSelIndex == kNone) return cell;
  // clickSelIndex holds a page here, so it is turned into an item before the comparison.
  if (index == view->ItemOfPage(clickSelIndex)) {
    item->SetSelected();
  } else {
    item->SetUnSelected();
  }
  return cell;
}

// The page is asked for, since a loop may have jumped on from the one that was announced.
void ScrollSelItemContainer::GridPageChg() {
  const Ref<sp2dScrollSelView> view = scrollSelView();
  const int current = view->CurrentPage();
  // The cell of the current page may not exist yet, which is no error here.
  const Ref<BaseItem> selected = getBaseItem(current, false);
  if (selected) selected->SetSelected();
  // Stored even without a cell, so that GridCellForIndex can select the cell when it is made.
  clickSelIndex = current;
  for (const auto& cell : view->CellsUsed()) {
    if (cell != selected) Cast<BaseItem>(cell)->SetUnSelected();
  }
}

void ScrollSelItemContainer::leftBtnClick() {
  if (page > 0) scrollSelView()->SetCurrentPage(--page, true);
}

void ScrollSelItemContainer::rightBtnClick() {
  // MaxPage can itself be reached: if it is 4, page 3 still moves on to 4, and page 4 stays.
  if (page < scrollSelView()->MaxPage()) scrollSelView()->SetCurrentPage(++page, true);
}

}  // namespace kelm
