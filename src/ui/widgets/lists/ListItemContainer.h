// The usual list: a scrolling column, row or grid of cells, of which only those in view exist.
#pragma once

#include "ui/widgets/lists/GridItemContainer.h"

namespace kelm {

class Button;
class ScrollPointUI;
class Sprite;

class ListItemContainer : public GridItemContainer {
 public:
  void Show() override;
  Ref<BaseItem> getBaseItem(int index) override;
  List<Ref<BaseItem>> GetAllShow() const;

  // Gives a cell that was just bound the look of selected or not.
  virtual void SelItem(const Ref<BaseItem>& baseItem, int index);
  virtual void ClickSelItem(const Ref<sp2dUIGridViewCell>& cell);
  void cellClickedDelegate(const Ref<sp2dUIGridView>& view, const Ref<sp2dUIGridViewCell>& cell);
  void ClickCell(const Ref<BaseItem>& cell) override;

  void SetCurrentPage(int pageIndex, bool ani);
  void leftBtnClick();
  void rightBtnClick();
  void ResetContentContainerOffset();
  void GridViewButtom();
  void HideOutSignItems();

  // Resizes the window of the list along its axis: to a length, or to a number of lines.
  void SetViewLength(float length);
  void SetViewLength(int viewCount, int contentCount);
  void SetScrollbarLength();
  void SetBkgLength();
  void SetMaskPosition();

  Ref<Node> noContentObj;  // shown while there are no items
  Ref<Button> leftBtn;
  Ref<Button> rightBtn;
  Ref<ScrollPointUI> scrollPoint;
  Ref<Sprite> bkg;
  int bkgPadding = 10;

  // Without isAutoPlace, a horizontal list fills page after page, each in rows of rowItemCount.
  bool isAutoPlace = true;
  int rowItemCount = 5;

  // For the grid view of a vertical list.
  int newLineIndex = 0;
  int maxNumber = 0;

  // These need page buttons or page dots.
  Signal<float> mScrollRet;  // the scroll position, in pages
  Signal<int> SelPageRetn;   // the current page; only with dots
  Signal<> OnItemRelease;

 protected:
  void OnCreated() override;

  bool isFirstClickEnter = true;  // no cell has been selected since Show

 private:
  int shownTimes = 0;  // tells a click whether its window showed the list anew while it heard of it
  void ShowGrid();
  Ref<sp2dUIGridViewCell> GridCellForIndex(const Ref<sp2dUIGridView>& view, int row, int col);
  int ItemAt(int row, int col) const;
  sp2dUIGridPos PositionOf(int index) const;
  void ScrollViewDidScroll();
  void ReportPage();
  void OnItemReleaseRet();

  float page = 0;
};

}  // namespace kelm
