// The week's calendar of the activity window: seven weekday columns, Monday to Sunday, each with its openings.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class GeneralActivityWeekInfoItem;
class ItemContainer;

class ActivityCalendarUI : public Component {
 public:
  void InitData();
  void SetEnabled(bool enabled);
  void BindData();
  void CloseCalendar();

 private:
  Ref<ItemContainer> normalContainer;
  List<Ptr<GeneralActivityWeekInfoItem>> list;  // a day without openings is nothing
};

}  // namespace kelm
