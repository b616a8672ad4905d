// A tip's bar of operations: a button for the first, and one for the second or for a drop-down of all the rest.
#pragma once

#include "base/Dict.h"
#include "engine/scene/Component.h"
#include "ui/framework/tips/ItemTipsParam.h"

namespace kelm {

class Button;
class ItemContainer;
class Sprite;
class UIGrid;

class TipsButton : public Component {
 public:
  // Takes an ItemOpParam, and sorts its operations into the order of the tips text table.
  void BindData(const Any& param);
  void MoreButtonClick();
  void CloseBtns();
  static std::string GetButtonOrderName(ItemOpType opType);

  // What the window carries out itself. The button is missing for a choice from the drop-down.
  Dict<ItemOpType, Delegate<void(Ref<Button>)>> buttonEventDict;
  // Called after an operation has gone to the caller.
  Delegate<void()> Close;
  // What the bar needs of the tip's height beyond the usual margin.
  float extraHeight = 0;

 private:
  void ShowButtons();
  void OnMainClick();
  void OnSecondClick();
  void SelRetn(int index, const Any& obj);
  void Perform(int index, const Ref<Button>& sender);

  Ref<Button> button;
  Ref<Button> more;
  Ref<Node> moreObj;
  Ref<Sprite> moreArrow;
  Ref<ItemContainer> itemContainer;
  Ref<Sprite> bg;
  Ref<Node> clickBg;
  Ref<UIGrid> uigrid;
  Ptr<ItemOpParam> opParam;
  bool hasClick = false;  // The drop-down is open.
};

}  // namespace kelm
