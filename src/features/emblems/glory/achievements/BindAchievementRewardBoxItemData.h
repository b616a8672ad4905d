// A reward box of an achievement kind as a cell: its first reward, the points that open it, and whether it is shut,
// ready or taken.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class AchievementRewarBoxInfoItem;
class BaseItemUi;
class Sprite;
class UIEffect;
class sp2dUILabel;

class BindAchievementRewardBoxItemData : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void Open();
  void Collect();

  Ref<BaseItemUi> rewardItem;
  Ref<sp2dUILabel> num;
  Ref<Node> lockedSprite;
  Ref<Node> unlockedSprite;
  Ref<Node> completeSprite;
  Ptr<AchievementRewarBoxInfoItem> m_data;
  Ref<UIEffect> effect;

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;
  void OnAchievementEvent(const Any& change);
  void ShowState();
};

}  // namespace kelm
