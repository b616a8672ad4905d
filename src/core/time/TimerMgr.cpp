/*
 * Rings alarms at a time of day on the server's clock. Update tests them against the current time,
 * and OnPauseChanged makes up for those with catchUp that came due during a pause. Both go through
 * Ring, which notes the time that later checks compare with.
 */
#include "core/time/TimerMgr.h"

#include "core/time/ServerClock.h"
#include "engine/platform/Application.h"

namespace kelm {
namespace {

constexpr TimeSpan kMinute(0, 1, 0);
constexpr TimeSpan kQuietAfterRinging(0, 0, 30);

}  // namespace

bool TimerMgr::Alarm::RingsOn(DateTime date) const {
  if (dayOfMonth != kAnyDay) return date.Day() == dayOfMonth;
  return weekday == kAnyDay || static_cast<int>(date.DayOfWeek()) == weekday;
}

bool TimerMgr::Alarm::WasMissed(DateTime from, DateTime now) const {
  // Walks back to the latest date on which the alarm was due by now, and that one alone decides.
  // After a pause from 23:00 to 09:00 a daily 08:00 alarm was missed; if the pause ends at 07:00,
  // the latest is yesterday's 08:00, before the pause.
  for (DateTime date = now.Date(); date >= from.Date(); date = date.AddDays(-1)) {
    const DateTime due = date + timeOfDay;
    if (RingsOn(date) && due <= now) return due > from && due > lastRung;
  }
  return false;
}

void TimerMgr::Alarm::Ring(DateTime now) {
  lastRung = now;
  Guarded("alarm", listener);
}

TimerMgr::TimerMgr() { Application::PauseChanged() += {this, &TimerMgr::OnPauseChanged}; }

void TimerMgr::AddTimer(int dayOfMonth, int weekday, int hour, int minute, TimerLsn listener, bool catchUp) {
  m_alarms.Add(New<Alarm>(Alarm{dayOfMonth, weekday, TimeSpan(hour, minute, 0), std::move(listener), catchUp, {}}));
}

void TimerMgr::Update() {
  if (m_alarms.IsEmpty()) return;
  const DateTime now = ServerClock::CurDateTime();
  for (const Ptr<Alarm>& alarm : m_alarms) {
    const TimeSpan late = now.TimeOfDay() - alarm->timeOfDay;
    // Either way round, because a server may set the clock back.
    const bool quiet = std::max(now - alarm->lastRung, alarm->lastRung - now) < kQuietAfterRinging;
    if (late >= TimeSpan() && late < kMinute && !quiet && alarm->RingsOn(now)) alarm->Ring(now);
  }
}

void TimerMgr::OnPauseChanged(bool paused) {
  const DateTime now = ServerClock::CurDateTime();
  // A pause stores its time and a resume takes it out, so a resume with no pause before it does
  // nothing.
  const auto pausedAt = std::exchange(m_pausedAt, paused ? std::optional(now) : std::nullopt);
  if (!pausedAt) return;
  for (const Ptr<Alarm>& alarm : m_alarms) {
    if (alarm->catchUp && alarm->WasMissed(*pausedAt, now)) alarm->Ring(now);
  }
}

}  // namespace kelm
