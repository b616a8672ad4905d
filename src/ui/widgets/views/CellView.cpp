/*
 * Keeps two lists of cells, those in use and the free ones, and moves cells between them. The list
 * in use is sorted by line and then by place in the line, so that a cell is found by binary search
 * and the cells to recycle stand at the ends. Derived views decide which positions need a cell,
 * and hand what their supplier gave to Adopt together with the layout number from before the call.
 * FreeAllCells raises that number, which marks every such call still under way as outdated.
 */
#include "ui/widgets/views/CellView.h"

#include "core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {
namespace {

// So that a search by name never finds a cell that shows nothing any more.
constexpr const char* kFreeCellName = "outsignItemTmp";

}  // namespace

COMPONENT(CellView, sp2dUIPageView, FIELDS(firstPosition), OPTIONAL(cellTempObj));

Ref<sp2dUIGridViewCell> CellView::GridCellAtPosition(int row, int col) const {
  const sp2dUIGridPos position{row, col};
  const Ref<sp2dUIGridViewCell> cell = m_CellsUsed.GetOr(PlaceInOrder(position));
  // PlaceInOrder also gives an index for a position that has no cell, so the position found there
  // has to be compared.
  return cell && cell->position == position ? cell : nullptr;
}

int CellView::PlaceInOrder(sp2dUIGridPos position) const {
  // In a vertical view (1, 0) ranks after (0, 5); in a horizontal one it ranks before, since there
  // the column counts first.
  const auto rank = [this](sp2dUIGridPos of) { return std::pair(LineOf(of), IsVertical() ? of.col : of.row); };
  const auto isBefore = [&](const Ref<sp2dUIGridViewCell>& cell) { return rank(cell->position) < rank(position); };
  const auto& cells = m_CellsUsed.View();
  return static_cast<int>(std::partition_point(cells.begin(), cells.end(), isBefore) - cells.begin());
}

sp2dUIGridPos CellView::PositionIn(int line, int place) const {
  return IsVertical() ? sp2dUIGridPos{line, place} : sp2dUIGridPos{place, line};
}

Ref<sp2dUIGridViewCell> CellView::CreateNewCell() {
  if (!cellTempObj) {
    Log::Error("Set Cell Template!!!");
    return nullptr;
  }
  return cellTempObj->Instantiate(contentContainer)->GetComponent<sp2dUIGridViewCell>();
}

Ref<sp2dUIGridViewCell> CellView::TakeCell() {
  Ref<sp2dUIGridViewCell> cell = DequeueCell();
  if (!cell) cell = CreateNewCell();
  if (cell) cell->SetActive(true);
  return cell;
}

Rect CellView::MeasureCell() const {
  if (!cellTempObj) return {};
  if (const Ref<Sprite> face = cellTempObj->GetComponent<Sprite>()) return face->LocalRect();
  const Bounds bounds = SubtreeBounds(*cellTempObj, Inactive::Include);
  return Rect::FromMinMax(bounds.Min(), bounds.Max());
}

Ref<sp2dUIGridViewCell> CellView::Adopt(const Ref<sp2dUIGridViewCell>& cell, sp2dUIGridPos position, int layout) {
  if (!cell) return nullptr;
  if (cell->Parent() != contentContainer) cell->GetNode()->SetParent(contentContainer);
  if (layout != m_layout) {
    m_CellsFreed.Add(cell);
    cell->SetActive(false);
    return nullptr;
  }
  // Keeps one cell to a position, which the search relies on; the supplier may have filled this
  // place itself meanwhile.
  if (const auto rival = GridCellAtPosition(position.row, position.col)) MoveCellOutOfSight(rival);
  cell->SetPosition(position.row, position.col);
  m_CellsUsed.Insert(PlaceInOrder(position), cell);
  return cell;
}

// The cell stays active, since the next line to come into view is about to need it.
void CellView::MoveCellOutOfSight(Ref<sp2dUIGridViewCell> cell) {
  // The cell is passed by value, so it outlives its removal even if the caller named it through
  // this list.
  m_CellsUsed.Remove(cell);
  m_CellsFreed.Add(cell);
  cell->ResetRowAndCol();
  cell->GetNode()->SetLocalPosition({0, 2 * Screen::Height(), 0});
}

void CellView::FreeAllCells() {
  ++m_layout;
  // Backwards, so that a view that takes the newest first gives each position its old cell.
  while (!m_CellsUsed.IsEmpty()) {
    const Ref<sp2dUIGridViewCell> cell = m_CellsUsed.RemoveLast();
    if (!cell) continue;
    cell->ResetRowAndCol();
    cell->GetNode()->SetName(kFreeCellName);
    m_CellsFreed.Add(cell);
  }
}

void CellView::DestroyAllCells() {
  FreeAllCells();
  // The list is emptied before the first node goes, so nothing that runs meanwhile can change what
  // the loop walks.
  for (const auto& cell : std::exchange(m_CellsFreed, {})) {
    if (cell) cell->GetNode()->Destroy();
  }
}

void CellView::DeactivateFreeCells() {
  for (const auto& cell : m_CellsFreed) {
    if (!cell) continue;
    cell->GetNode()->SetName(kFreeCellName);
    cell->SetActive(false);
  }
}

}  // namespace kelm
