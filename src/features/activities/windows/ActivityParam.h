// What the activity window is opened with: the tab, the entry to select in it, and whether to show the calendar.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class ActivityParam : public IWinParam {
 public:
  static constexpr int kDailyPage = 1;  // ActivityUI::ModuleType::Daily, for callers outside the window

  int m_Type = 0;  // an ActivityUI::ModuleType
  bool isShowCalendar = false;
  int id = 0;  // a row of the activity list, or an instance, to select
};

}  // namespace kelm
