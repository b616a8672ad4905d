// The seven-day window (40): a tab for each of the event's days, the targets of the chosen day, the page of the chosen
// target, the days left and the progress boxes. Looking at a target puts its red dots out.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ItemContainer;
class SevenDaysActivityItem;
class SevenDaysType1;
class SevenDaysType2;
class SevenDaysType3;
class SevenDaysType4;
class Sprite;
class sp2dUILabel;

class SevenDaysActivityUI : public IWin {
 public:
  bool Init() override { return true; }
  bool UnInit() override { return true; }
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void Register() override;

  void CloseBtn();
  void TopSel(int index, const Any& data);
  void LeftSel(int index, const Any& target);
  // Shows again the target at the chosen place of the chosen day, if there is one.
  void EnableSel();
  void RefreshData(const Any& obj);
  void RefreshTitle();

  int selCurData = 0;     // the day's tab, from 0
  int selCurActivty = 0;  // the target's place in that day's list
  bool isOpen = false;

 private:
  void ShowTarget(const Ptr<SevenDaysActivityItem>& target);
  void ShowOnly(const Ref<Component>& page);

  Ref<ItemContainer> topContainer;
  Ref<ItemContainer> leftContainer;
  Ref<SevenDaysType1> type1;
  Ref<SevenDaysType2> type2;
  Ref<SevenDaysType3> type3;
  Ref<SevenDaysType4> type4;
  Ref<sp2dUILabel> timeLabel;
};

// A day's tab, with a red dot while one of the day's rewards is ready.
class SevenDaysTitleItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void RefreshItem();

 private:
  void OnCreated() override;

  Ref<sp2dUILabel> titleName;
  Ref<sp2dUILabel> titleName1;  // the unselected look's
  Ref<Node> sel;
  Ref<Node> unSel;
  Ref<Button> button;
  Ref<Node> tips;
};

// A target in the day's list: its name, its picture and a red dot while its reward is ready.
class SevenDaysLeftItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  void OnCreated() override;

  Ref<sp2dUILabel> titleName;
  Ref<sp2dUILabel> titleName1;  // the unselected look's
  Ref<Node> sel;
  Ref<Node> unSel;
  Ref<Sprite> icon;
  Ref<Node> tips;
};

}  // namespace kelm
