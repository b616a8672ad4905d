// The events page of the event's special drops: each item that drops, how many the player holds, and a button that
// follows the item's link. It needs no answer of its own.
#pragma once

#include <string>

#include "base/Dict.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class ListItemContainer;
class sp2dUILabel;

class SpecialDropPanel : public SBasePanel {
 public:
  // By item: how many the player held when the page was last shown.
  static inline Dict<int, int> ItemCountDict;
  int CurrentId = 0;

 protected:
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LTime;
  Ref<ListItemContainer> LI;
};

class SpecialDropItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void GetEvent();

 private:
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LHave;
  Ref<Button> BGet;
  Ref<BaseItemUi> BItem;
  std::string LHaveStr;
  int mLinkId = 0;
};

}  // namespace kelm
