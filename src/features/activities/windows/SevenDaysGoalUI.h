// The progress bar of the seven-day window, with the progress reward boxes placed along it by their share.
#pragma once

#include "base/Any.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class ItemContainer;
class PathMove;
class SevenDaysGoalItem;
class Sprite;
class UIEffect;
class sp2dUILabel;

class SevenDaysGoalUI : public Component {
 public:
  static constexpr int barLengh = 900;

  void BindData();
  void Refresh(const Any& obj);

 private:
  void OnShown() override;

  Ref<Sprite> bar;
  Ref<sp2dUILabel> title;
  Ref<ItemContainer> container;
};

// A progress box: locked, ready with its glow and a light going round it, or taken.
class SevenDaysGoalItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void set_state(int value);
  int state() const { return mState; }
  void OnClickBox();

  int barLength = 900;

 private:
  void OnCreated() override;
  void ShowReward(int rewardId);

  Ref<Node> recvedObj;
  Ref<sp2dUILabel> num;
  Ref<Button> uiItem;
  Ref<BaseItemUi> rewardItem;
  Ref<PathMove> PathMoveEFF;
  Ref<UIEffect> effect;
  Ptr<SevenDaysGoalItem> m_boxItem;
  Ptr<BagItem> mItem;
  int mState = 0;
};

}  // namespace kelm
