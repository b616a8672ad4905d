/*
 * Turns the scroll offset into the nearest line, frees the cells that lie too far from it, and
 * asks for cells for the lines around it. In a loop the pages run from a copy of the last item to
 * a copy of the first, and GridPageChg jumps from a copy to its original, so that the wheel seems
 * endless. ReloadData has to follow a change of the item count, because it resizes the content and
 * drops the old cells.
 */
#include "ui/widgets/views/sp2dScrollSelView.h"

#include "base/Checked.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

constexpr int kFirstRealPage = 1;  // of a loop
constexpr float kFarScale = 0.5f;

}  // namespace

COMPONENT(sp2dScrollSelView, CellView, FIELDS(isLoop, oneContent, TopShowCount, DownShowCount, isSetZAxis));

void sp2dScrollSelView::OnCreated() {
  FitToCellTemplate();
  OnScroll += {this, &sp2dScrollSelView::ScrollViewDidScroll};
  if (isLoop) OnPageChg += {this, &sp2dScrollSelView::GridPageChg};
}

void sp2dScrollSelView::FitToCellTemplate() {
  if (oneContent != Vec2(0)) return;
  oneContent = MeasureCell().Size();
  // The window becomes one item long, which makes a page of one item.
  visibleAreaLength = AxisOf(oneContent);
}

int sp2dScrollSelView::dataCount() const { return isLoop ? mDataCount + TopShowCount + DownShowCount : mDataCount; }

void sp2dScrollSelView::SetDataCount(int items) { mDataCount = items; }

int sp2dScrollSelView::ItemOfPage(int page) const {
  // With 3 items and one copy at each end there are 5 pages, and they show items 2, 0, 1, 2, 0.
  if (!isLoop || page < 0) return page;
  if (page == 0) return mDataCount - 1;
  return page == dataCount() - 1 ? 0 : page - 1;
}

void sp2dScrollSelView::ReloadData() {
  FitToCellTemplate();
  FreeAllCells();
  DeactivateFreeCells();
  if (isLoop) SetCurrentPage(kFirstRealPage, false);
  UpdateContentLength();
  ScrollViewDidScroll();
}

void sp2dScrollSelView::UpdateContentLength() { SetContentLength(AxisOf(oneContent) * dataCount()); }

Ref<sp2dUIGridViewCell> sp2dScrollSelView::DequeueCell() {
  return m_CellsFreed.IsEmpty() ? nullptr : m_CellsFreed.RemoveAt(0);
}

void sp2dScrollSelView::GridPageChg(int page) {
  // With no items the first page is also the last copy, and would jump to itself for ever.
  if (!isLoop || mDataCount < 1) return;
  // With those 5 pages, page 4 jumps to page 1, and page 0 to page 3.
  if (page == dataCount() - DownShowCount) SetCurrentPage(kFirstRealPage, false);
  if (page == 0) SetCurrentPage(mDataCount, false);
}

void sp2dScrollSelView::ScrollViewDidScroll() {
  const int current = RoundToInt(AxisOffset() / AxisOf(oneContent));
  // Freed before the filling, so that the new lines can reuse these cells.
  ResetUnusePos(current);
  const int layout = Layout();
  // A supplier that reloads the view has already had it filled anew, so this older round stops.
  for (int step = -TopShowCount; step <= DownShowCount && layout == Layout(); ++step) {
    UpdateGridItemAtPos(current + step);
  }
  if (isLoop) SetLoopScale();
}

void sp2dScrollSelView::ResetUnusePos(int current) {
  while (!m_CellsUsed.IsEmpty() && LineOf(m_CellsUsed.First()->position) < current - 1) {
    MoveCellOutOfSight(m_CellsUsed.First());
  }
  while (m_CellsUsed.Count() > 1 && LineOf(m_CellsUsed.Last()->position) > current + 1) {
    MoveCellOutOfSight(m_CellsUsed.Last());
  }
}

void sp2dScrollSelView::UpdateGridItemAtPos(int line) {
  const sp2dUIGridPos position = PositionIn(line, 0);
  if (line < 0 || line >= dataCount() || GridCellAtPosition(position.row, position.col)) return;
  if (isLoop && (!IsVertical() || mDataCount < 1)) return;

  const int layout = Layout();
  const auto supplied = cellDelegate ? cellDelegate(this, ItemOfPage(position.row), position.col) : DequeueCell();
  const auto cell = Adopt(supplied, position, layout);
  if (!cell) return;
  const Ref<Node> node = cell->GetNode();
  const Vec2 place = firstPosition + Vec2(position.col, position.row) * oneContent;
  // Rows count downwards while the node's y grows upwards, hence the minus.
  node->SetLocalPosition({place.x, -place.y, isSetZAxis ? 0 : node->LocalPosition().z});
  if (!cellDelegate) node->SetActive(true);
}

void sp2dScrollSelView::SetLoopScale() {
  for (const auto& cell : m_CellsUsed) {
    const Ref<Node> node = cell->GetNode();
    const float distance = std::abs(ContentContainerOffset().y + node->LocalPosition().y);
    // A cell half an item from the middle gets scale 0.75, and one a whole item away 0.5.
    const float scale = Lerp(1.0f, kFarScale, distance / oneContent.y);
    node->SetLocalScale({scale, scale, 1});
  }
}

}  // namespace kelm
