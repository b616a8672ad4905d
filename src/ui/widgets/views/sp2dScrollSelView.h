// A wheel: a paged view with one item to a page, of which only the current one and its neighbours have cells.
#pragma once

#include "ui/widgets/views/CellView.h"

namespace kelm {

class sp2dScrollSelView;

using sp2dScrollSelViewCellDelegate = Delegate<Ref<sp2dUIGridViewCell>(Ref<sp2dScrollSelView> view, int row, int col)>;

class sp2dScrollSelView : public CellView {
 public:
  // The number of pages: in a loop, the items and the copies at both ends.
  int dataCount() const;
  void SetDataCount(int items);
  // The item that a page shows. In a loop, page 0 is a copy of the last item and the last page one of the first.
  int ItemOfPage(int page) const;

  void ReloadData();
  void UpdateContentLength();
  void ScrollViewDidScroll();
  // The one freed first.
  Ref<sp2dUIGridViewCell> DequeueCell() override;
  // Jumps from a copy to the real item.
  void GridPageChg(int page);

  sp2dScrollSelViewCellDelegate cellDelegate;  // in a loop, it is given the item for the row
  bool isLoop = false;                         // for vertical views
  Vec2 oneContent{0, 0};                       // the size of an item; zero takes it from the cell template
  int TopShowCount = 1;
  int DownShowCount = 1;
  bool isSetZAxis = false;  // whether cells are put at depth 0

 protected:
  void OnCreated() override;

 private:
  void FitToCellTemplate();
  void ResetUnusePos(int current);
  void UpdateGridItemAtPos(int line);
  void SetLoopScale();

  int mDataCount = 0;
};

}  // namespace kelm
