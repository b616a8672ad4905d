// A row of the auction's category list: a main category, with its open or closed mark, or a sub-category below one.
// Which row is chosen is the buy view's; the row only shows it.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

// The look of a sub-category: its name and whether it is chosen.
class CategoriesItemMode2 : public Component {
 public:
  void SetText(std::string_view text);
  void DoSelected();
  void DoUnSelected();
  void Show();
  void Hide();

  Ref<Node> UnSelected;
  Ref<Node> Selected;
  Ref<sp2dUILabel> Txt;
};

// The look of a main category: a sub-category's, with its open or closed mark.
class CategoriesItemMode1 : public CategoriesItemMode2 {
 public:
  void DoOpen();
  void DoClose();
  void HideOpenAndClose();

  Ref<Node> UpArrow;
  Ref<Node> DownArrow;
};

class CategoriesItem : public BaseItem {
 public:
  using BaseItem::BindData;
  // The data is a CategoriesType.
  void BindData(const Any& data) override;

  Ref<CategoriesItemMode1> mode1;
  Ref<CategoriesItemMode2> mode2;
  int CurrentMode = 1;
};

}  // namespace kelm
