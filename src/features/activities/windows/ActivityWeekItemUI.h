// One weekday column of the activity calendar: the day's name, in the normal colour today, over its openings.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class sp2dUILabel;

class ActivityWeekItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

 private:
  Ref<ItemContainer> itemContainer;
  Ref<sp2dUILabel> titleObj;
};

}  // namespace kelm
