/*
 * Counts a delay down, then gathers ticks toward each interval, while the callback itself may
 * pause or restart the timer.
 */
#include "core/time/TimeUnit.h"

namespace kelm {

void TimeUnit::Pause() { m_state = State::Pause; }

void TimeUnit::Resume() { m_state = State::Running; }

void TimeUnit::Immediate() { Restart(0, true); }

void TimeUnit::Interval() { Restart(0, false); }

void TimeUnit::SetInterval(float seconds) { m_interval = seconds; }

void TimeUnit::ReSet() {
  m_callback = nullptr;
  Pause();
}

void TimeUnit::UnInit() { ReSet(); }

void TimeUnit::Restart(float delay, bool fireFirst) {
  m_state = State::Running;
  m_delay = delay;
  m_gathered = 0;
  m_fireFirst = fireFirst;
}

void TimeUnit::Advance(float seconds) {
  if (m_state != State::Running) return;
  m_delay -= seconds;
  if (m_delay > 0) return;

  // Cleared before the call, so that a callback that restarts its timer can set it again.
  if (std::exchange(m_fireFirst, false)) m_callback();
  if (m_state != State::Running) return;  // The callback paused or freed its timer.

  m_gathered += seconds;
  if (m_gathered < m_interval) return;
  // The excess is kept so that late ticks do not add up: 1.01 s gathered at an interval of 1
  // leaves 0.01.
  m_gathered -= m_interval;
  m_callback();
}

}  // namespace kelm
