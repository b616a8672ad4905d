// The list half of the achievement page: the kind's achievements that the player may see, the kind's points against
// its next reward box, and that box's first reward, which opens the box once it is reached.
#pragma once

#include "engine/scene/Component.h"
#include "features/emblems/AchievementInfoItem.h"

namespace kelm {

class AchievementAssembleInfoItem;
class BaseItemUi;
class ItemContainer;
class UIEffect;
class sp2dUILabel;

class BindAchievementData : public Component {
 public:
  void BindData(AchievementModuleType kind);
  void SetUpdateUI(const Ptr<AchievementAssembleInfoItem>& group);
  void OnClickReward();
  // The achievements to list, in order.
  static List<Ptr<AchievementInfoItem>> Listed(const AchievementAssembleInfoItem& group);

  Ref<ItemContainer> container;
  Ptr<AchievementAssembleInfoItem> m_Data;
  Ref<sp2dUILabel> rewardDesc;
  Ref<BaseItemUi> rewardItem;
  Ref<UIEffect> effect;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnShown() override;
  void OnAchievementEvent(const Any& change);
};

// Opens a reward box of the player's, unless its rewards would not fit in the bag.
void RequestRewardBox(int boxId, const List<Ptr<class BagCommonItem>>& rewards);

}  // namespace kelm
