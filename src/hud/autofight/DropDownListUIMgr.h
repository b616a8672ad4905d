// A button that shows the chosen option, and opens the list of all options below itself. In a template it is
// <dropdown>.
#pragma once

#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

struct DropDownOpParam {
  List<std::string> list;
  Delegate<void(int)> opRetn;       // The player has chosen that option.
  Delegate<void(int)> closeAllBtn;  // The list of that m_Index is about to open or close.
};

class DropDownListUIMgr : public Component {
 public:
  void BindData(const DropDownOpParam& param);
  // Closes the list.
  void Reset();
  // An index without an option shows nothing.
  void SetSelectedItem(int index);
  void SetSelectedItemMsg(const std::string& text);
  void BasicButtonClick();

  int m_Index = 0;  // Its number among the lists of its window.

 private:
  void SelRetn(int index, const Any& data);
  void SetOpen(bool open);
  void ChangeZ(bool inFront);

  Ref<sp2dUILabel> basicButtionText;
  Ref<ItemContainer> itemContainer;
  Ref<Sprite> buttonBg;
  Ref<Node> clickBg;  // Takes the presses beside the open list.
  int m_btnYsize = 40;

  DropDownOpParam m_options;
  bool dropDown = false;
};

// A row of the open list.
class DropDownCell : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> m_text;
};

}  // namespace kelm
