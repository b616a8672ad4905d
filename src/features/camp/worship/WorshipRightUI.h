// The offerings' side of the worship window: the normal and the senior offering with their costs, what the player
// holds, and the worship button. Once another god has been worshipped today, it counts down to the daily refresh.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class ShopTimerCount;
class Sprite;
class ToggleGroup;
class sp2dUILabel;

class WorshipRightUI : public Component {
 public:
  static constexpr int kRefreshData = 130100143;

  void BindData(int npcId);
  void BagRefresh(const Any& obj);
  void CallBackByTime();
  void ButtonClicked();

 private:
  void OnShown() override;
  void BindData();
  void OnPlayerChanged(const Any& obj);

  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> normal;
  Ref<Sprite> normalIcon;
  Ref<sp2dUILabel> highNum;
  Ref<Sprite> highIcon;
  Ref<sp2dUILabel> highDiamond;
  Ref<sp2dUILabel> currentNum;
  Ref<Sprite> currentIcon;
  Ref<sp2dUILabel> currentDiamond;
  Ref<Node> empty;
  Ref<Node> buttonInfo;
  Ref<ToggleGroup> group;
  Ref<Button> button;
  Ref<ShopTimerCount> refreshTime;
  int npcID = 0;
};

}  // namespace kelm
