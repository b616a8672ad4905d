// A reward row of the event pages: the row's condition, with its bounds filled in, over the strip of its rewards.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class CommonRewardLine;
class sp2dUILabel;

class CommonOperateItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  // A row is not chosen: a tap on it tells nobody.
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<sp2dUILabel> LDes;
  Ref<CommonRewardLine> Line;
};

}  // namespace kelm
