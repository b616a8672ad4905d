// One box of the cloud train's rewards: its level, its score range and the first item of its reward.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class sp2dUILabel;

class CloudTrainRewardItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void ClickSelItem() override;

  Ref<Node> ImgSelected;
  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LScore;
  Ref<BaseItemUi> BItem;
};

}  // namespace kelm
