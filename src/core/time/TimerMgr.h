// Alarms by the server's wall clock: daily, weekly or monthly.
#pragma once

#include <optional>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/List.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

using TimerLsn = Delegate<void()>;

class TimerMgr : public ISingleton<TimerMgr>, public IModule {
 public:
  static constexpr int kAnyDay = -1;

  TimerMgr();

  // The day of the month counts if it is given, else the weekday (0 is Sunday). The alarm rings as its minute begins
  // and once more half a minute later. With `catchUp`, one that was missed in the background rings on return.
  void AddTimer(int dayOfMonth, int weekday, int hour, int minute, TimerLsn listener, bool catchUp);

  void Update() override;

 private:
  struct Alarm {
    int dayOfMonth;
    int weekday;
    TimeSpan timeOfDay;
    TimerLsn listener;
    bool catchUp;
    DateTime lastRung;

    bool RingsOn(DateTime date) const;
    bool WasMissed(DateTime from, DateTime now) const;
    void Ring(DateTime now);
  };

  void OnPauseChanged(bool paused);

  List<Ptr<Alarm>> m_alarms;
  std::optional<DateTime> m_pausedAt;
};

}  // namespace kelm
