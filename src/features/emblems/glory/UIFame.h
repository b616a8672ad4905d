// The fame page of the glory window: the player's fame and the rewards it fetches, each once its fame is reached.
#pragma once

#include "ui/framework/items/CommonItemUi.h"

namespace kelm {

class FameRewardData;
class ItemContainer;
class PicLoadUI;
class sp2dUILabel;
enum class FameRewardState;

class UIFame : public Component {
 public:
  void GotoTask();

  Ref<ItemContainer> container;
  Ref<sp2dUILabel> famepoint;

 private:
  void OnShown() override;
};

// One reward: its item, the fame it needs, and whether it is out of reach, to fetch, or fetched.
class UIFameItem : public CommonItemUi {
 public:
  using CommonItemUi::BindData;
  void BindData(const Any& data) override;
  void SetState(FameRewardState state);
  void ClaimItem();
  void ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& param) override;

  Ref<sp2dUILabel> itemName;
  Ref<PicLoadUI> icon;
  List<Ref<Node>> states;
  Ref<sp2dUILabel> famePoint;
  Ref<Node> claimBtn;
  Ptr<FameRewardData> fdata;

 private:
  void OnHidden() override;
  void Follow(bool follow);
};

}  // namespace kelm
