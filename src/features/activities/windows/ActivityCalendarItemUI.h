// One opening in the activity calendar: the activity's name and its hours, marked when it is today's and while it
// runs.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class GeneralActivityCalenderInfoItem;
class sp2dUILabel;

class ActivityCalendarItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  // A slot is not chosen: the marks show the day and the running slot instead.
  void SetSelected() override {}
  void SetUnSelected() override {}

 private:
  Ref<Node> select;
  Ref<Node> select2;
  Ref<sp2dUILabel> sName;
  Ref<sp2dUILabel> time;
  Ptr<GeneralActivityCalenderInfoItem> mCalenderData;
};

}  // namespace kelm
