// A summary of an instance's end: the currencies gained and the reward items, or the mark of none.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
class BaseScrollUI;
class CommonRewardUI;
class InstanceResultData;
class ItemContainer;
class sp2dUILabel;

class InstanceResultBaseUI : public Component {
 public:
  void SetData(const Ptr<InstanceResultData>& result);

 private:
  Ref<sp2dUILabel> nameObj;  // these four are the template's to fill
  Ref<BaseScrollUI> monsterObj;
  Ref<BaseScrollUI> dieObj;
  Ref<BaseScrollUI> timeObj;
  Ref<ItemContainer> rewardList;
  Ref<CommonRewardUI> commonRewardObj;
  Ref<Node> noRewardObj;
};

// Experience, gold and items of a reward, with a close button; the items go back to the bag's cache when hidden.
class RewardUI : public Component {
 public:
  void Show(const List<ItemProtoInfo>& items, int exp, int gold);
  void closeBtn_OnClick();

 private:
  void OnHidden() override;

  Ref<ItemContainer> itemContainer;
  Ref<sp2dUILabel> expObj;
  Ref<sp2dUILabel> goldObj;
  List<Ptr<BagItem>> bagList;
};

}  // namespace kelm
