// Plans the device's notifications for the coming week from the notice table. A row without an end day repeats every
// week; one with an end day is announced only for the days that it has left.
#pragma once

#include "base/DateTime.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

struct NoticeNoticeConfig;

class LocalPushMgr : public ISingleton<LocalPushMgr>, public IModule {
 public:
  // Plans, if the player allows notifications.
  void PushNotice();
  void AllNoticeConfig();

  // False from ten in the evening until eight in the morning.
  static bool GetTimeSpan(TimeSpan pushTime);
  // The table counts Sunday as 7.
  static int weekToSystem(int weekday);

  bool isHightPush = true;  // Notifications are allowed at night.

 private:
  using Notice = NoticeNoticeConfig;

  void TraverseNoticeTable(const Notice& row);
  void NoHaveEndDate(const Notice& row);
  void BaseNotice(const Notice& row);
  void HaveEndDate(const Notice& row);
  void ActivityStared(const Notice& row, DateTime end);
  void PlanActivityDay(const Notice& row, DateTime day, DateTime end);
  void TargetEqualityCur(const Notice& row, DateTime day, TimeSpan pushTime);

  DateTime nowDate;
};

}  // namespace kelm
