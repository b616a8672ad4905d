// The list panel of the activity window: one row per deed of the daily tab or per event of the timed tab, the points
// bar with a box cell per reward box, the points over the total, and the button of the calendar.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class ActivityCalendarUI;
class Button;
class ActivityTipsUI;
class ItemContainer;
class ProgressBar;
class sp2dUILabel;

class DailyActivityUI : public Component {
 public:
  // Shows the daily or the timed list; a row id opens its tips at once.
  void InitData(bool isDaily, int id);
  void SetEnabled(bool enabled);
  void BindData(bool isReset, int id);
  void OpenCalendar();

  Ref<ActivityCalendarUI> calendarUI;
  Ref<ActivityTipsUI> tipsUI;
  bool mIsDaily = true;
  Ref<ItemContainer> container;  // the rows

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  void ActivityCallback(const Any& obj);

  Ref<ItemContainer> normalContainer;
  Ref<ProgressBar> bar;
  Ref<Button> calendarBtn;
  Ref<sp2dUILabel> activityNum;
};

}  // namespace kelm
