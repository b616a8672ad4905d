// What the activity window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class ActivityParam : public IWinParam {
 public:
  static constexpr int kDailyPage = 1;

  int m_Type = 0;
  bool isShowCalendar = false;
  int id = 0;  // the activity or instance to show
};

}  // namespace kelm
