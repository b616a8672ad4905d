// A reward box on the bar of the day's activity points. Its data is a BoxInfoItem.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class BoxInfoItem;
class Button;
class UIEffect;
class sp2dUILabel;

class UIBoxItem : public BaseItem {
 public:
  enum State { kLocked = 1, kClaimable, kReceived };

  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void set_state(int state);
  void OnClickBox();

 private:
  void OnCreated() override;
  void ShowReward(int rewardId);

  Ref<Node> fullObj;
  Ref<Node> emptyObj;
  Ref<Node> recvedObj;
  Ref<sp2dUILabel> num;
  Ref<Button> uiItem;
  Ref<BaseItemUi> rewardItem;
  int barLength = 950;
  Ptr<BoxInfoItem> m_boxItem;
  int _state = 0;
  Ref<UIEffect> effect;
};

}  // namespace kelm
