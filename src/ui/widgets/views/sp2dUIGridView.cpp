/*
 * Lays out a table of cell corners at each reload; on each scroll it looks up the lines that the
 * window covers, recycles cells outside them and fills the gaps. The table keeps its own counts,
 * so new public counts or sizes take effect at the next ReloadData. Suppliers and listeners run in
 * the middle of a fill and may scroll, resize or reload the grid: the layout number stops outdated
 * fills, and the fill depth stops endless ones. Touches arrive through the background item and
 * find their cell in the same table.
 */
#include "ui/widgets/views/sp2dUIGridView.h"

#include <ranges>

#include "base/Checked.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {
namespace {

constexpr float kUnloadedLength = 0.001f;
constexpr float kGradualFillWait = 0.01f;
constexpr float kClickTolerance = 4;
constexpr float kLongPressSeconds = 0.2f;
constexpr float kHintMargin = 0.01f;    // of the scroll value, at either end
constexpr float kHintedRange = 0.011f;  // just over that of a content that fits
constexpr int kMaxFillDepth = 6;
constexpr int kMaxFillPasses = 32;

}  // namespace

COMPONENT(sp2dUIGridView, CellView,
          FIELDS(numberOfRows, numberOfCols, cellSize, spacing, splitSpacing, showRowCount, showButtomSpacing,
                 isYRevertPos, updateMode, startReload, isClearAllOnDisable, isEdting),
          OPTIONAL(spacingTempObj, moreUp, moreDown));

void sp2dUIGridView::OnCreated() {
  FitToCellTemplate();
  OnScroll += {this, &sp2dUIGridView::ScrollViewDidScroll};
}

void sp2dUIGridView::OnStarted() {
  if (startReload) ReloadData();
}

void sp2dUIGridView::OnShown() {
  sp2dUIPageView::OnShown();
  if (!backgroundUIItem) return;
  backgroundUIItem->down += {this, &sp2dUIGridView::OnTouchDown};
  backgroundUIItem->clicked += {this, &sp2dUIGridView::OnTouchClick};
  backgroundUIItem->released += {this, &sp2dUIGridView::OnTouchRelease};
}

void sp2dUIGridView::OnHidden() {
  sp2dUIPageView::OnHidden();
  // Only the cells go. The table stays, so a later scroll can fill the view again without a
  // reload.
  if (isClearAllOnDisable) ClearAll();
  // The view may be hidden while a touch is down. As the release handler is detached below, the
  // move listener has to be removed here.
  InputManager::InputUpdated() -= {this, &sp2dUIGridView::OnTouchMoved};
  if (!backgroundUIItem) return;
  backgroundUIItem->down -= {this, &sp2dUIGridView::OnTouchDown};
  backgroundUIItem->clicked -= {this, &sp2dUIGridView::OnTouchClick};
  backgroundUIItem->released -= {this, &sp2dUIGridView::OnTouchRelease};
}

void sp2dUIGridView::FitToCellTemplate() {
  if (cellSize != Vec2(0)) return;
  const Rect cell = MeasureCell();
  cellSize = cell.Size();
  // Moves from the template's corner to its origin: with a rectangle from (-50, -20) to (50, 20),
  // the first cell's origin shifts by (50, 20). The shift is added once, since the size is no
  // longer zero the next time.
  firstPosition += Vec2(-cell.Min().x, cell.Max().y);
}

void sp2dUIGridView::ReloadData() {
  FitToCellTemplate();
  // The cells go first, because their positions belong to the old table. The length needs the new
  // table, and the fill needs both.
  FreeAllCells();
  UpdateGridItemPositions();
  UpdateContentLength();
  if (AxisOffset() == visibleAreaLength) SetValue(0);
  ScrollViewDidScroll();
  // Done after the fill, so that cells which were reused at once are not switched off and on
  // again.
  DeactivateFreeCells();
}

void sp2dUIGridView::Reset() {
  numberOfRows = 0;
  numberOfCols = 0;
  // Emptied first, or scrolling back would ask for the cells at the start of the old content.
  ReloadData();
  SetContentContainerOffset({0, 0, ContentContainerOffset().z});
  SetValue(0);
}

void sp2dUIGridView::ClearAll() { DestroyAllCells(); }

void sp2dUIGridView::HideAllFreed() { DeactivateFreeCells(); }

Ref<sp2dUIGridViewCell> sp2dUIGridView::DequeueCell() {
  return m_CellsFreed.IsEmpty() ? nullptr : m_CellsFreed.RemoveLast();
}

void sp2dUIGridView::ReloadUpdate() {
  Update();
  ScrollViewDidScroll();
}

// The table of positions.

Vec2& sp2dUIGridView::Corner(int row, int col) { return m_CellsPositions[row * (m_tableCols + 1LL) + col]; }

Vec2 sp2dUIGridView::Corner(int row, int col) const { return m_CellsPositions[row * (m_tableCols + 1LL) + col]; }

Vec2 sp2dUIGridView::GridCellSizeAtPos(int row, int col) {
  return cellSizeDelegate ? cellSizeDelegate(this, row, col) : cellSize;
}

void sp2dUIGridView::UpdateGridItemPositions() {
  m_tableRows = std::max(numberOfRows, 0);
  m_tableCols = std::max(numberOfCols, 0);
  // With 2 rows and 3 columns this makes 3 * 4 = 12 corners, and Corner(1, 2) is entry 1 * 4 + 2 =
  // 6.
  m_CellsPositions = List<Vec2>::Filled((m_tableRows + 1) * (m_tableCols + 1), Vec2(0));
  // Hidden until PlaceSeparator shows it again, which happens only if the split falls on a cell of
  // the new table.
  if (spacingObject) spacingObject->SetActive(false);
  if (IsVertical()) {
    LayOutRows();
  } else {
    LayOutColumns();
  }
}

sp2dUIGridPos sp2dUIGridView::Split() const {
  // Column 0 in the result tells LayOutRows and VisibleLines that no row is broken inside.
  if (newLineIndex < 1 || m_tableCols == 0) return {UI_INVALID_POS, 0};
  // With 3 columns, item 4 gives row 1, column 1.
  return {newLineIndex / m_tableCols, newLineIndex % m_tableCols};
}

// After a split in the middle of a row, the lines on screen break at that column in place of the row's end.
void sp2dUIGridView::LayOutRows() {
  const sp2dUIGridPos split = Split();
  Vec2 pen(0);
  float rowHeight = 0;
  for (int row = 0; row < m_tableRows; ++row) {
    const bool breaksInside = split.col != 0 && row >= split.row;
    rowHeight = 0;
    for (int col = 0; col < m_tableCols; ++col) {
      const Vec2 size = GridCellSizeAtPos(row, col);
      rowHeight = std::max(rowHeight, size.y);
      // With 3 columns, cells of 10 by 10, no spacing, a split at item 4 and a splitSpacing of 5,
      // item 3 lies at (0, 10). Item 4 breaks to y 20 and is pushed on to (0, 25). Items 5 and 6
      // follow at (10, 25) and (20, 25), although 6 belongs to the next row of the table, and item
      // 7 breaks again to (0, 35).
      if (breaksInside && col == split.col) pen = {0, pen.y + rowHeight + spacing};
      if (split == sp2dUIGridPos{row, col}) {
        pen.y += splitSpacing;
        PlaceSeparator(pen.y);
      }
      Corner(row, col) = pen;
      pen.x += size.x + spacing;
    }
    // The end corner of such a row stays zero. Only GridPosFromOffset reads it, and GetTouchedCell
    // does not call that for a split grid.
    if (breaksInside) continue;
    Corner(row, m_tableCols) = pen;
    pen = {0, pen.y + rowHeight + spacing};
  }
  // After a split inside a row, the pen may still stand at the top of an unfinished line. With 12
  // items, a split at item 4 and 3 columns, 8 items follow and 8 % 3 = 2, so the height of that
  // last line has to be added to the content.
  const bool endsMidLine =
      newLineIndex != 0 && maxNumber != 0 && m_tableCols != 0 && (maxNumber - newLineIndex) % m_tableCols != 0;
  if (showButtomSpacing || endsMidLine) pen.y += rowHeight;
  Corner(m_tableRows, 0) = pen;
}

void sp2dUIGridView::LayOutColumns() {
  Vec2 pen(0);
  for (int col = 0; col < m_tableCols; ++col) {
    float columnWidth = 0;
    for (int row = 0; row < m_tableRows; ++row) {
      const Vec2 size = GridCellSizeAtPos(row, col);
      columnWidth = std::max(columnWidth, size.x);
      Corner(row, col) = pen;
      pen.y += size.y + spacing;
    }
    Corner(m_tableRows, col) = pen;
    pen = {pen.x + columnWidth + spacing, 0};
  }
  Corner(0, m_tableCols) = pen;
}

void sp2dUIGridView::PlaceSeparator(float y) {
  if (!spacingTempObj) return;
  // One separator serves all reloads; it is made the first time a split needs it.
  if (!spacingObject) spacingObject = spacingTempObj->Instantiate(contentContainer);
  spacingObject->SetActive(true);
  spacingObject->SetLocalPosition({0, -y, 0});
}

float sp2dUIGridView::LineStart(int line) const { return IsVertical() ? Corner(line, 0).y : Corner(0, line).x; }

// An offset outside the content gives the nearest line.
int sp2dUIGridView::LineAt(float offset) const {
  const auto lines = std::views::iota(0, LineCount());
  const auto after = std::ranges::partition_point(lines, [&](int line) { return LineStart(line) <= offset; });
  return std::max(static_cast<int>(after - lines.begin()) - 1, 0);
}

sp2dUIGridPos sp2dUIGridView::GridPosFromOffset(Vec2 offset) const {
  if (LineCount() == 0) return {};
  const int line = LineAt(AxisOf(offset));
  const auto across = [&](int place) { return IsVertical() ? Corner(line, place).x : Corner(place, line).y; };
  const float wanted = IsVertical() ? offset.x : offset.y;
  for (int place = 0; place < LineWidth(); ++place) {
    // The start of a cell belongs to it and its end to the next one, so no point falls in two
    // cells. The spacing after a cell counts as part of it.
    if (across(place) <= wanted && wanted < across(place + 1)) return PositionIn(line, place);
  }
  return PositionIn(line, UI_INVALID_POS);
}

float sp2dUIGridView::RealContentLength() const {
  return m_CellsPositions.IsEmpty() ? kUnloadedLength : LineStart(LineCount());
}

void sp2dUIGridView::UpdateContentLength() {
  const float length = RealContentLength();
  // Even content that fits gets a little more length than the window, which leaves ScrollToLine a
  // range to divide by.
  SetContentLength(length > visibleAreaLength ? length : visibleAreaLength + kLeastRange);
}

void sp2dUIGridView::ModifyCellPositionByYAxisOneCol(Vec2 size, int row, int col) {
  if (!IsVertical()) return;
  // The present height is the distance to the next row's corner. If a row shrinks from 40 to 30,
  // growth is -10 and every row below moves up by 10, the closing one included, which holds the
  // content's length.
  const float growth = size.y - (Corner(row + 1, col).y - Corner(row, col).y);
  if (growth == 0) return;
  for (int below = row + 1; below <= m_tableRows; ++below) {
    for (int column = 0; column <= m_tableCols; ++column) Corner(below, column).y += growth;
  }
  // Tells the fill in ScrollViewDidScroll that its visible lines are out of date and another pass
  // is needed.
  m_rowsShrank |= growth < -kLeastRange;
  isNotScroll = true;
  UpdateContentLength();
  isNotScroll = false;
  UpdateItemsPos();
}

void sp2dUIGridView::UpdateItemsPos() {
  for (const auto& cell : m_CellsUsed) SetGridItemPosition(*cell);
}

void sp2dUIGridView::SetGridItemPosition(const sp2dUIGridViewCell& cell) const {
  const Vec2 corner =
      isYRevertPos ? Vec2(0, visibleAreaLength) - Corner(cell.Row() + 1, cell.Col()) : Corner(cell.Row(), cell.Col());
  const Vec2 place = firstPosition + corner;
  cell.GetNode()->SetLocalPosition({place.x, -place.y, 0});
}

// Scrolling and filling.

void sp2dUIGridView::ScrollToRow(int index) {
  // The index is that of an item: with 3 columns, item 7 is in row 2.
  if (m_tableCols > 0) ScrollToLine(index / m_tableCols);
}

void sp2dUIGridView::ScrollToCol(int index) {
  if (m_tableRows > 0) ScrollToLine(index / m_tableRows);
}

void sp2dUIGridView::ScrollToLine(int line) {
  if (line < 0 || line >= LineCount()) return;
  const float offset = LineStart(line);
  const bool fits = IsVertical() && ScrollRange() <= kLeastRange;
  SetValue(fits ? 1 : offset / ScrollRange());
  if (paged) mCurrPage = TruncateToInt(offset / visibleAreaLength);
}

void sp2dUIGridView::OnBackgroundButtonRelease() {
  const int index = TruncateToInt(AxisOffset() / AxisOf(cellSize));
  if (IsVertical()) {
    ScrollToRow(index);
  } else {
    ScrollToCol(index);
  }
  OnItemRelease();
}

void sp2dUIGridView::ScrollViewDidScroll() {
  if (m_CellsPositions.IsEmpty() || m_runaway) return;
  // Binding a cell can scroll the list and enter here again. Once six fills are nested, the next
  // is refused, and m_runaway turns away all others until the outermost has ended.
  if (m_fillDepth == kMaxFillDepth) {
    m_runaway = true;
    Log::Error("The list {0} is shown again and again by its own cells", GetNode()->Path());
    return;
  }
  ++m_fillDepth;
  Guarded("list", [this] {
    // Cells that shrink their rows as they are bound make room for further ones.
    int passes = 0;
    do {
      m_rowsShrank = false;
      m_visible = VisibleLines();
      ResetUnuseStartAndEnd();
      // Runs after the recycling, so that cells that just left the view can serve the lines that
      // came in. The passes are limited to 32, in case rows shrink each time.
      UpdateGridItemInRange();
    } while (m_rowsShrank && ++passes < kMaxFillPasses);
  });
  if (--m_fillDepth == 0) m_runaway = false;
  UpdateHint();
}

sp2dUIGridView::Lines sp2dUIGridView::VisibleLines() const {
  const float start = AxisOffset();
  const float end = start + visibleAreaLength;
  const int count = LineCount();
  // An empty range behind the last line: the fill loop has nothing to do, and without extra rows
  // the recycling lets every cell go.
  const Lines none{count, count - 1};
  if (count == 0 || end < 0) return none;
  if (start >= RealContentLength()) return !IsVertical() && start == visibleAreaLength ? Lines{0, count - 1} : none;

  Lines lines{LineAt(start), LineAt(end)};
  // Past a split in the middle of a row, the top line begins with the tail of the row before.
  const sp2dUIGridPos split = Split();
  // That tail lies in the table row before the one whose first corner was found, so this row has
  // to be filled too.
  if (IsVertical() && split.col != 0 && lines.first > split.row) --lines.first;
  return lines;
}

void sp2dUIGridView::ResetUnuseStartAndEnd() {
  const int extra = IsVertical() ? showRowCount : 0;
  while (!m_CellsUsed.IsEmpty() && LineOf(m_CellsUsed.First()->position) + extra < m_visible.first) {
    MoveCellOutOfSight(m_CellsUsed.First());
  }
  const auto isPastEnd = [&](int line) {
    return line > m_visible.last || (line + extra > m_visible.last && line + extra < LineCount());
  };
  while (!m_CellsUsed.IsEmpty() && isPastEnd(LineOf(m_CellsUsed.Last()->position))) {
    MoveCellOutOfSight(m_CellsUsed.Last());
  }
}

void sp2dUIGridView::UpdateGridItemInRange() {
  const bool gradual = updateMode == UpdateMode::Async || updateMode == UpdateMode::FirstOpenAsync;
  // The first fill uses this mode up, even if the view is not shown and the cells are therefore
  // made at once.
  if (updateMode == UpdateMode::FirstOpenAsync) updateMode = UpdateMode::FirstOpenAsyncEnd;
  // Copied, because a supplier that scrolls the grid changes m_visible during the loop; LacksCell
  // still tests against the current value.
  const Lines lines = m_visible;
  const int layout = Layout();
  if (gradual && IsShown()) {
    StartRoutine(FillGradually(lines, layout));
    return;
  }
  for (int line = lines.first; line <= lines.last; ++line) {
    for (int place = 0; place < LineWidth() && layout == Layout(); ++place) {
      UpdateGridItemAtPos(PositionIn(line, place));
    }
  }
}

Routine sp2dUIGridView::FillGradually(Lines lines, int layout) {
  for (int line = lines.first; line <= lines.last; ++line) {
    for (int place = 0; place < LineWidth(); ++place) {
      const sp2dUIGridPos position = PositionIn(line, place);
      // Skips the wait for places already filled. UpdateGridItemAtPos tests again after the wait,
      // since by then the line may have left the view or another routine may have filled it.
      if (!LacksCell(position)) continue;
      co_await WaitSeconds(kGradualFillWait);
      // A reload during the wait starts its own fill, so this one ends.
      if (layout != Layout()) co_return;
      UpdateGridItemAtPos(position);
    }
  }
}

bool sp2dUIGridView::LacksCell(sp2dUIGridPos position) const {
  const int line = LineOf(position);
  return line >= m_visible.first && line <= m_visible.last && !GridCellAtPosition(position.row, position.col);
}

void sp2dUIGridView::UpdateGridItemAtPos(sp2dUIGridPos position) {
  if (!LacksCell(position)) return;
  // Read before the supplier runs, so that Adopt can tell whether it reloaded the grid.
  const int layout = Layout();
  const auto supplied = cellDelegate ? cellDelegate(this, position.row, position.col) : DequeueCell();
  const auto cell = Adopt(supplied, position, layout);
  if (!cell) return;
  cell->GetNode()->SetLocalScale(kOne);
  SetGridItemPosition(*cell);
  // A free cell may have been switched off by DeactivateFreeCells. A delegate has to activate the
  // cell it gives.
  if (!cellDelegate) cell->SetActive(true);
  // Comes last, so that a listener which resizes the row finds the cell listed and has it moved
  // with the others.
  cellInitDelegate(this, cell, position.row, position.col);
}

void sp2dUIGridView::UpdateHint() {
  const bool scrolls = ScrollRange() > kHintedRange;
  if (moreUp) moreUp->SetActive(scrolls && Value() > kHintMargin);
  if (moreDown) moreDown->SetActive(scrolls && Value() < 1 - kHintMargin);
}

// Touches.

Vec2 sp2dUIGridView::TouchInContent() const { return backgroundUIItem->TouchIn(*contentContainer) * Vec2(1, -1); }

Vec2 sp2dUIGridView::TouchInView() const { return backgroundUIItem->TouchIn(OwnNode()); }

Vec3 sp2dUIGridView::GetTouchedPointInWorld() const { return {Vec2(GetNode()->ToWorld({TouchInView(), 0})), 0}; }

Ref<sp2dUIGridViewCell> sp2dUIGridView::GetTouchedCell() const {
  if (newLineIndex > 0) return nullptr;
  const sp2dUIGridPos position = GridPosFromOffset(TouchInContent());
  return GridCellAtPosition(position.row, position.col);
}

void sp2dUIGridView::OnTouchDown() {
  mTouchDownContentOffset = ContentContainerOffset();
  mSelectedCell = GetTouchedCell();
  if (!isEdting) return;
  InputManager::InputUpdated() += {this, &sp2dUIGridView::OnTouchMoved};
  // A second touch before the release would otherwise leave two timers running, with only the
  // newer one known to OnTouchRelease.
  StopRoutine(m_longPress);
  if (cellLongPressDelegate.HasListeners()) m_longPress = StartRoutine(AwaitLongPress(TouchInView()));
  cellTouchBeginDelegate(this, mSelectedCell);
}

void sp2dUIGridView::OnTouchMoved() { cellMovedDelegate(this, mSelectedCell); }

void sp2dUIGridView::OnTouchClick() {
  // LineAt gives the last line for any offset past the end, so without this a click below the
  // content would hit the last line's cell.
  if (AxisOf(TouchInContent()) > RealContentLength()) return;
  // Content that moved by 4 or more since the touch began was dragged, not clicked.
  if (Distance(Vec2(ContentContainerOffset()), mTouchDownContentOffset) >= kClickTolerance) return;
  const Ref<sp2dUIGridViewCell> cell = GetTouchedCell();
  if (cell && cell == mSelectedCell) cellClickedDelegate(this, cell);
}

void sp2dUIGridView::OnTouchRelease() {
  InputManager::InputUpdated() -= {this, &sp2dUIGridView::OnTouchMoved};
  StopRoutine(m_longPress);
  // Gives the cell under the touch now, while the begin and move signals give the one pressed
  // first, so a listener can tell where a dragged cell was dropped.
  if (isEdting) cellTouchEndDelegate(this, GetTouchedCell());
}

Routine sp2dUIGridView::AwaitLongPress(Vec2 pressedAt) {
  co_await WaitRealSeconds(kLongPressSeconds);
  // OnTouchRelease stops this routine, so getting here means the touch is still held; it must also
  // have stayed within 4 of where it began.
  if (Distance(TouchInView(), pressedAt) < kClickTolerance) cellLongPressDelegate(this, mSelectedCell);
}

}  // namespace kelm
