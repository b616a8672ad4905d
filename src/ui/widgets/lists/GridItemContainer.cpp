#include "ui/widgets/lists/GridItemContainer.h"

#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/ControlExtensions.h"

namespace kelm {

COMPONENT(GridItemContainer, ItemContainer, FIELDS(maxPerLine, isScrollToEnd));

Ref<sp2dUIGridView> GridItemContainer::gridView() const { return GetComponent<sp2dUIGridView>(); }

void GridItemContainer::OnCreated() {
  const Ref<sp2dUIGridView> view = gridView();
  view->FitToCellTemplate();
  if (view->cellTempObj) view->cellTempObj->SetActive(false);
}

void GridItemContainer::Reset() { gridView()->Reset(); }

void GridItemContainer::GridViewTop() { gridView()->SetCurrentPage(1, true); }

void GridItemContainer::ShowChanged(List<Any> items) {
  BindData(std::move(items));
  ShowInPlace();
}

void GridItemContainer::ShowInPlace() {
  isReset = false;
  m_holdsOffset = true;
  Show();
  m_holdsOffset = false;
}

GridItemContainer::ScrollPlace GridItemContainer::PrepareGrid() {
  const Ref<sp2dUIGridView> view = gridView();
  const ScrollPlace before{view->Value(), view->ContentLength(), view->AxisOffset()};
  if (isReset) {
    view->ClearAll();
    view->Reset();
  }
  if (m_ItemDatas.IsEmpty()) {
    sp2dUIScrollableAreaExtensions::DisableScroll(*view);
  } else {
    sp2dUIScrollableAreaExtensions::EnableScroll(*view);
  }
  if (maxPerLine == 0) {
    Log::Error("GridViewItemContainer perLine == 0");
    return before;
  }
  const int lines = (m_ItemDatas.Count() + maxPerLine - 1) / maxPerLine;
  view->numberOfRows = view->IsVertical() ? lines : maxPerLine;
  view->numberOfCols = view->IsVertical() ? maxPerLine : lines;
  return before;
}

void GridItemContainer::ScrollToSelIndex() {
  const Ref<sp2dUIGridView> view = gridView();
  // A swipe that is still running would carry the item away again.
  if (view->isSwipeScrollingInProgress) view->RemoveBackgroundOverUpdate();
  if (view->IsVertical()) {
    view->ScrollToRow(selIndex);
  } else {
    view->ScrollToCol(selIndex);
  }
  view->ScrollViewDidScroll();
}

void GridItemContainer::RestoreScroll(ScrollPlace before) {
  const Ref<sp2dUIGridView> view = gridView();
  if (isReset || selIndex != kNone || view->ContentLength() == 0) return;
  const float rescaled = before.value * (before.contentLength / view->ContentLength());
  view->SetValue(m_holdsOffset ? before.offset / view->ScrollRange() : rescaled);
}

int GridItemContainer::IndexAt(int row, int col) const {
  const Ref<sp2dUIGridView> view = gridView();
  return view->IsVertical() ? row * view->numberOfCols + col : row + col * view->numberOfRows;
}

}  // namespace kelm
