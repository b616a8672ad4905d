// One kind of envelope in the choice dialog: its name, what it holds and costs, the sender's rewards and its button.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Sprite;
class sp2dUILabel;

class GuildSuppliesPresentItem : public BaseItem {
 public:
  static constexpr int kRewardSlots = 3;

  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void PresentGold();
  void PresentDiamonds();
  // Sends this envelope; a click elsewhere on the row does nothing.
  void PresentEvent();
  void ClickSelItem() override;

  Ref<sp2dUILabel> LName;
  Ref<Sprite> IMGPresentTotal;
  Ref<sp2dUILabel> LPresentTotalNum;
  Ref<Node> IMGPresentGold;
  Ref<Node> IMGPresentDiamonds;
  Ref<sp2dUILabel> LPresentCostNum;
  List<Ref<BaseItemUi>> LIItem;
};

}  // namespace kelm
