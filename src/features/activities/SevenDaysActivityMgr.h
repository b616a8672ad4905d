// The goals of the first seven days.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

// One target of a day.
class SevenDaysActivityItem : public Object {
 public:
  // Whether a goal of it is complete and has not been looked at yet.
  bool canfetch() const;
};

// Every target of the seven days, in the order of the tables.
class SevenDaysActivityLibrary : public Object {
 public:
  List<Ptr<SevenDaysActivityItem>> GetItemByDay(int day);
};

class SevenDaysActivityMgr : public ISingleton<SevenDaysActivityMgr> {
 public:
  enum class SevenDaysRetnType { Refresh = 0, Count = 1 };
  // The argument of UI_SevenDays.
  class SevenDaysRetnObj : public Object {
   public:
    SevenDaysRetnType type = SevenDaysRetnType::Refresh;
    Any obj;
  };

  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void RequestDaysInfo();
  bool isOverdue() const;
  SevenDaysActivityLibrary& Lib();

  int currentDay = 1;
};

}  // namespace kelm
