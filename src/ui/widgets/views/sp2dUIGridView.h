// A scrolling grid that knows where every cell lies, but keeps alive only those in view. What a cell shows is up to
// whoever supplies it: usually an ItemContainer on the same node.
#pragma once

#include "ui/widgets/views/CellView.h"

namespace kelm {

class Sprite;
class sp2dUIGridView;

using sp2dUIGridViewCellSizeDelegate = Delegate<Vec2(Ref<sp2dUIGridView> view, int row, int col)>;
using sp2dUIGridViewCellDelegate = Delegate<Ref<sp2dUIGridViewCell>(Ref<sp2dUIGridView> view, int row, int col)>;

// Whether missing cells are made at once, or one by one over the frames.
enum class UpdateMode { Normal, Async, FirstOpenAsync, FirstOpenAsyncEnd };

class sp2dUIGridView : public CellView {
 public:
  using CellSignal = Signal<Ref<sp2dUIGridView>, Ref<sp2dUIGridViewCell>>;

  // Lays out from the counts and sizes as they are now, and asks again for every cell in view.
  void ReloadData();
  // No rows and no columns, scrolled to the start.
  void Reset();
  // Destroys all cells.
  void ClearAll();
  void HideAllFreed();
  // The one freed last.
  Ref<sp2dUIGridViewCell> DequeueCell() override;

  // These take the index of an item, and bring its line to the start.
  void ScrollToRow(int index);
  void ScrollToCol(int index);
  // Recycles the cells that have left the view, and asks for those that have come in.
  void ScrollViewDidScroll();
  void ReloadUpdate();

  float RealContentLength() const;
  void UpdateContentLength();
  void UpdateItemsPos();
  // Gives a row of a vertical grid the height `size.y`, spacing included, and moves the rows below it.
  void ModifyCellPositionByYAxisOneCol(Vec2 size, int row, int col);
  Vec2 GridCellSizeAtPos(int row, int col);

  Vec3 GetTouchedPointInWorld() const;
  // Always nothing in a grid that is split.
  Ref<sp2dUIGridViewCell> GetTouchedCell() const;

  // For a cell size of zero: takes the size, and the place of the first cell, from the cell template.
  void FitToCellTemplate();

  int numberOfRows = 0;
  int numberOfCols = 0;
  Vec2 cellSize{0, 0};
  int spacing = 0;       // after every cell
  int showRowCount = 0;  // rows kept alive before those in view
  bool showButtomSpacing = false;
  bool isYRevertPos = false;  // rows go up from the bottom of the window

  // A split of a vertical grid: the item that starts a new line, after a separator.
  int newLineIndex = 0;
  int maxNumber = 0;  // the number of items
  int splitSpacing = 0;
  Ref<Node> spacingTempObj;

  Ref<Sprite> moreUp;  // hints that there is more before, and after, what is in view
  Ref<Sprite> moreDown;
  UpdateMode updateMode = UpdateMode::Normal;
  bool startReload = false;
  bool isClearAllOnDisable = true;
  bool isEdting = false;

  sp2dUIGridViewCellSizeDelegate cellSizeDelegate;
  sp2dUIGridViewCellDelegate cellDelegate;  // gives an active cell, or nothing to leave the position empty
  Signal<Ref<sp2dUIGridView>, Ref<sp2dUIGridViewCell>, int, int> cellInitDelegate;  // the cell is in its place
  CellSignal cellClickedDelegate;
  Signal<> OnItemRelease;  // after the snap that `allowScrollMiddle` asks for

  // Only with `isEdting`. The cell may be nothing.
  CellSignal cellTouchBeginDelegate;
  CellSignal cellMovedDelegate;
  CellSignal cellLongPressDelegate;
  CellSignal cellTouchEndDelegate;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;
  void OnBackgroundButtonRelease() override;

 private:
  struct Lines {
    int first = 0;
    int last = -1;
  };

  // The top left corner of a cell, with y downwards. One more row and one more column hold where the cells end.
  Vec2& Corner(int row, int col);
  Vec2 Corner(int row, int col) const;
  int LineCount() const { return IsVertical() ? m_tableRows : m_tableCols; }
  int LineWidth() const { return IsVertical() ? m_tableCols : m_tableRows; }
  float LineStart(int line) const;
  int LineAt(float offset) const;
  sp2dUIGridPos GridPosFromOffset(Vec2 offset) const;

  void UpdateGridItemPositions();
  void LayOutRows();
  void LayOutColumns();
  sp2dUIGridPos Split() const;
  void PlaceSeparator(float y);

  Lines VisibleLines() const;
  void ResetUnuseStartAndEnd();
  void UpdateGridItemInRange();
  Routine FillGradually(Lines lines, int layout);
  bool LacksCell(sp2dUIGridPos position) const;
  void UpdateGridItemAtPos(sp2dUIGridPos position);
  void SetGridItemPosition(const sp2dUIGridViewCell& cell) const;
  void UpdateHint();
  void ScrollToLine(int line);

  Vec2 TouchInContent() const;
  Vec2 TouchInView() const;
  void OnTouchDown();
  void OnTouchMoved();
  void OnTouchClick();
  void OnTouchRelease();
  Routine AwaitLongPress(Vec2 pressedAt);

  // The counts are kept with the table, since the public ones may change before the next reload.
  List<Vec2> m_CellsPositions;
  int m_tableRows = 0;
  int m_tableCols = 0;
  Lines m_visible;
  bool m_rowsShrank = false;
  int m_fillDepth = 0;
  bool m_runaway = false;  // nested fills went too deep, and are unwinding
  Ref<Node> spacingObject;

  Ref<sp2dUIGridViewCell> mSelectedCell;
  Vec2 mTouchDownContentOffset{0, 0};
  Ref<RunningRoutine> m_longPress;
};

}  // namespace kelm
