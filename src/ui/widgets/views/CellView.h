// What the grid view and the scroll-select view share: the cells in view, and the free ones that wait to be reused.
#pragma once

#include "base/Geometry.h"
#include "ui/widgets/views/sp2dUIGridViewCell.h"
#include "ui/widgets/views/sp2dUIPageView.h"

namespace kelm {

class CellView : public sp2dUIPageView {
 public:
  // In the order of the scroll axis.
  const List<Ref<sp2dUIGridViewCell>>& CellsUsed() const { return m_CellsUsed; }
  // Nothing if that position is not in view.
  Ref<sp2dUIGridViewCell> GridCellAtPosition(int row, int col) const;

  // A free cell, or nothing.
  virtual Ref<sp2dUIGridViewCell> DequeueCell() = 0;
  Ref<sp2dUIGridViewCell> CreateNewCell();
  // An active cell for a supplier to fill in: a free one if there is any.
  Ref<sp2dUIGridViewCell> TakeCell();

  Ref<Node> cellTempObj;
  Vec2 firstPosition{0, 0};  // of the first cell's origin, rightwards and downwards from the content's

 protected:
  // A line is a row of a vertical view, and a column of a horizontal one.
  int LineOf(sp2dUIGridPos position) const { return IsVertical() ? position.row : position.col; }
  sp2dUIGridPos PositionIn(int line, int place) const;

  // The rectangle of the cell template: its own sprite's, or else that of all it shows.
  Rect MeasureCell() const;

  // Puts a supplier's cell in use at a position, and gives nothing if there was none. Suppliers run the game's code,
  // which may reload this view: the cell then belongs to a layout that is gone, and is freed.
  Ref<sp2dUIGridViewCell> Adopt(const Ref<sp2dUIGridViewCell>& cell, sp2dUIGridPos position, int layout);
  void MoveCellOutOfSight(Ref<sp2dUIGridViewCell> cell);
  // Changes whenever all cells are let go.
  int Layout() const { return m_layout; }
  void FreeAllCells();
  void DestroyAllCells();
  void DeactivateFreeCells();

  List<Ref<sp2dUIGridViewCell>> m_CellsUsed;
  List<Ref<sp2dUIGridViewCell>> m_CellsFreed;

 private:
  // Where a cell at that position is, or would go, among those in use.
  int PlaceInOrder(sp2dUIGridPos position) const;

  int m_layout = 0;
};

}  // namespace kelm
