// What the list and the table container share: the grid view on their node, and how items fill its lines.
#pragma once

#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/views/sp2dUIGridView.h"

namespace kelm {

class GridItemContainer : public ItemContainer {
 public:
  Ref<sp2dUIGridView> gridView() const;

  // Empties the view and scrolls it to the start.
  void Reset();
  // Glides to page 1, which is the second.
  void GridViewTop();

  int maxPerLine = 1;          // the columns of a vertical list, the rows of a horizontal one
  bool isScrollToEnd = false;  // every Show goes to the end

 protected:
  struct ScrollPlace {
    float value;
    float contentLength;
    float offset;
  };

  void OnCreated() override;
  void ShowChanged(List<Any> items) override;
  // A plain Show keeps its place only roughly when the length changes; this one keeps it exactly.
  void ShowInPlace();

  // The first steps of a Show: gives the grid its rows and columns. Tells where the list stood before.
  ScrollPlace PrepareGrid();
  void ScrollToSelIndex();
  // After a refresh, which is a Show without isReset and selIndex.
  void RestoreScroll(ScrollPlace before);
  // Counted line by line.
  int IndexAt(int row, int col) const;

 private:
  bool m_holdsOffset = false;
};

}  // namespace kelm
