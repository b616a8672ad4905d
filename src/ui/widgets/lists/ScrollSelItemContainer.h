// A wheel of items: the one that comes to rest in the middle is selected.
#pragma once

#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/views/sp2dScrollSelView.h"

namespace kelm {

class Button;

class ScrollSelItemContainer : public ItemContainer {
 public:
  Ref<sp2dScrollSelView> scrollSelView() const;

  void Show() override;
  // A cell that is not in view is an error, unless the caller says otherwise.
  Ref<BaseItem> getBaseItem(int index) override;
  Ref<BaseItem> getBaseItem(int index, bool isShowError);

  void leftBtnClick();
  void rightBtnClick();

  Ref<Button> leftBtn;
  Ref<Button> rightBtn;

 protected:
  void OnCreated() override;

 private:
  Ref<sp2dUIGridViewCell> GridCellForIndex(const Ref<sp2dScrollSelView>& view, int row, int col);
  void GridPageChg();

  int page = 0;  // the last that the buttons asked for
};

}  // namespace kelm
