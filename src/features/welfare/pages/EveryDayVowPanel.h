// The welfare window's page of the daily vow: a vow (free a number of times, then for diamonds) reveals three reward
// items, which the player later harvests. It shows the last vow state that the server pushed, and follows each push.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class Node;
class sp2dUILabel;

class EveryDayVowItem : public Component {
 public:
  // Shows the item, or the hidden reward's face with none.
  void Init(int index, const Ptr<BagItem>& item);
  void IsKnow();
  void IsUnknow();

 private:
  Ref<BaseItemUi> BItem;
  Ref<Node> Unknow;
  int mIndex = 0;
};

class EveryDayVowPanel : public SBasePanel {
 public:
  void IsFree();
  void NoFree();
  void Vow();
  void Get();
  void EveryDayVowNotify(const Any& payload);

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnShown() override;

  List<Ref<EveryDayVowItem>> Items;
  Ref<sp2dUILabel> LFreeCount;
  Ref<sp2dUILabel> hasVow;
  Ref<sp2dUILabel> LCost;
  Ref<Node> ImgDiamond;
  Ref<Button> BVow;
  Ref<Button> BGet;
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> cout;
  int vowCost = 5;
  int vowsOnTheWay = 0;  // vows sent since the last state came
};

}  // namespace kelm
