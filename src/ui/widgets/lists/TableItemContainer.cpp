/*
 * Supplies a grid view with cells of differing sizes through separate callbacks: one gives the
 * size, one takes a cell for an index that has an item, and one names and binds that cell once it
 * is placed. Show prepares the grid, connects the callbacks and reloads before it chooses the
 * scroll position.
 */
#include "ui/widgets/lists/TableItemContainer.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(TableItemContainer, GridItemContainer, FIELDS(isClearAllOnDisable));

void TableItemContainer::OnCreated() {
  GridItemContainer::OnCreated();
  gridView()->cellSizeDelegate = {this, &TableItemContainer::GridViewCellSizeDelegate};
}

void TableItemContainer::OnHidden() {
  const Ref<sp2dUIGridView> view = gridView();
  if (view && isClearAllOnDisable) view->ClearAll();
}

void TableItemContainer::Show() {
  if (!HasData()) return;
  const Ref<sp2dUIGridView> view = gridView();
  // Taken before the reload, so that RestoreScroll can go back to it.
  const ScrollPlace before = PrepareGrid();
  view->cellDelegate = {this, &TableItemContainer::GridCellForIndex};
  view->cellInitDelegate += {this, &TableItemContainer::GridCellInitForIndex};
  view->cellClickedDelegate += {this, &TableItemContainer::cellClickedDelegate};
  view->ReloadData();

  // The end wins over selIndex, and the earlier place is restored if neither is asked for.
  if (isScrollToEnd) {
    view->SetValue(1);
  } else if (selIndex != kNone) {
    ScrollToSelIndex();
  } else {
    RestoreScroll(before);
  }
  // A request lasts for one Show, even if isScrollToEnd overrode it: selIndex 8 does not scroll
  // the next Show to item 8.
  selIndex = kNone;
  view->ScrollViewDidScroll();
}

Ref<BaseItem> TableItemContainer::getBaseItem(int /*index*/) {
  Log::Error("GridViewItemContainer is no getBaseItem");
  return nullptr;
}

// Other cells are not unselected and no index is stored.
void TableItemContainer::ClickCell(const Ref<BaseItem>& cell) { cell->SetSelected(); }

Vec2 TableItemContainer::GridViewCellSizeDelegate(const Ref<sp2dUIGridView>& view, int row, int col) {
  return tableItemSizeDelegate ? tableItemSizeDelegate(this, IndexAt(row, col)) : view->cellSize;
}

Ref<sp2dUIGridViewCell> TableItemContainer::GridCellForIndex(const Ref<sp2dUIGridView>& view, int row, int col) {
  // The cell goes out unbound; GridCellInitForIndex fills it.
  return m_ItemDatas.HasIndex(IndexAt(row, col)) ? view->TakeCell() : nullptr;
}

// Cells are bound once they are in place, so that they can measure themselves and resize their row.
void TableItemContainer::GridCellInitForIndex(const Ref<sp2dUIGridView>& /*view*/, const Ref<sp2dUIGridViewCell>& cell,
                                              int row, int col) {
  // Not tested again, since GridCellForIndex gives no cell for an index outside the data. The
  // items must not shrink between the two calls.
  const int index = IndexAt(row, col);
  NameCell(*cell, index);
  BindCell(Cast<BaseItem>(cell), m_ItemDatas[index], index);
}

void TableItemContainer::cellClickedDelegate(const Ref<sp2dUIGridView>& /*view*/, const Ref<sp2dUIGridViewCell>& cell) {
  ClickCell(Cast<BaseItem>(cell));
}

}  // namespace kelm
