/*
 * Drives pooled repeating timers and one-shot callbacks from the frame update. One-shots move from
 * a waiting list to a due queue and are called from there, so a callback may add or cancel others
 * meanwhile. Advance counts frame callbacks down on each call, but timers and callbacks in seconds
 * only once a tick has gathered. Then the timers run first, the timed callbacks next and the frame
 * callbacks last.
 */
#include "core/time/GameTimer.h"

#include <algorithm>

#include "engine/scene/Clock.h"

namespace kelm {
namespace {

constexpr float kTickSeconds = 0.02f;

// Moves the callbacks of the entries that `countDown` finds due, in order.
template <class Entry, class CountDown>
void CollectDue(std::vector<Entry>& waiting, std::deque<GameTimerCallBack>& due, CountDown countDown) {
  for (Entry& entry : waiting) {
    if (countDown(entry.left)) due.push_back(std::exchange(entry.callback, nullptr));
  }
  // Drops the entries just moved, and also those whose object is gone, since their callback is
  // empty too.
  std::erase_if(waiting, [](const Entry& entry) { return !entry.callback; });
}

void CallAll(std::deque<GameTimerCallBack>& due) {
  while (!due.empty()) {
    const GameTimerCallBack callback = std::move(due.front());
    due.pop_front();
    Guarded("timer callback", callback);
  }
}

template <class Items, class Projection = std::identity>
bool EraseFirst(Items& items, const GameTimerCallBack& callback, Projection projection = {}) {
  const auto found = std::ranges::find(items, callback, projection);
  if (found == items.end()) return false;
  items.erase(found);
  return true;
}

}  // namespace

Ref<TimeUnit> GameTimer::CreateTimer(GameTimerCallBack callback, float delay, float interval) {
  const Ptr<TimeUnit> timer = m_timers.Add(m_pool.Malloc());
  timer->m_callback = std::move(callback);
  timer->SetInterval(interval);
  timer->Restart(delay, true);
  return timer;
}

void GameTimer::FreeTimer(Ref<TimeUnit>& timer) {
  // The Ptr keeps the timer alive after the caller's handle is emptied. Remove succeeds only for a
  // timer still listed, so none goes back to the pool twice.
  const Ptr<TimeUnit> freed = Share(std::exchange(timer, nullptr).Get());
  if (freed && m_timers.Remove(freed)) m_pool.Free(freed);
}

void GameTimer::AddCallBack(GameTimerCallBack callback, float seconds) {
  m_timed.push_back({std::move(callback), seconds});
}

void GameTimer::AddCallBack(GameTimerCallBack callback, int frames) {
  // With 2, left goes 1, 0, -1, so the callback runs in the third Advance.
  m_framed.push_back({std::move(callback), frames});
}

bool GameTimer::DelCallBack(const GameTimerCallBack& callback) {
  return EraseFirst(m_timed, callback, &Waiting<float>::callback) || EraseFirst(m_dueTimed, callback);
}

void GameTimer::Advance(float seconds) {
  // Everything is counted down before anything is called, so what a callback adds is not charged for time gone by.
  CollectDue(m_framed, m_dueFramed, [](int& left) { return --left < 0; });
  m_gathered += seconds;
  if (m_gathered >= kTickSeconds) {
    // A tick takes all the time gathered: two frames of 0.016 s give one tick of 0.032 s, with
    // nothing carried over.
    const float elapsed = std::exchange(m_gathered, 0);
    CollectDue(m_timed, m_dueTimed, [elapsed](float& left) { return (left -= elapsed) <= 0; });
    AdvanceTimers(elapsed);
    CallAll(m_dueTimed);
  }
  CallAll(m_dueFramed);
}

void GameTimer::AdvanceTimers(float seconds) {
  for (const Ptr<TimeUnit>& timer : m_timers) {
    if (timer->m_callback) {
      Guarded("timer", [&] { timer->Advance(seconds); });
    } else {
      // FreeTimer empties the handle that it is given, so it gets one of its own.
      Ref<TimeUnit> orphan = timer;
      FreeTimer(orphan);
    }
  }
}

int GameTimer::PendingCount() const {
  const auto live = [](const GameTimerCallBack& callback) { return static_cast<bool>(callback); };
  const auto count = [&](const auto& entries, auto projection) {
    return static_cast<int>(std::ranges::count_if(entries, live, projection));
  };
  // The due queues count for a caller inside a callback, and paused timers count as well.
  return count(m_timed, &Waiting<float>::callback) + count(m_framed, &Waiting<int>::callback) +
         count(m_dueTimed, std::identity{}) + count(m_dueFramed, std::identity{}) +
         m_timers.Where([](const Ptr<TimeUnit>& timer) { return static_cast<bool>(timer->m_callback); }).Count();
}

void GameTimer::Update() { Advance(Clock::DeltaTime()); }

bool GameTimer::UnInit() {
  for (const Ptr<TimeUnit>& timer : std::exchange(m_timers, {})) m_pool.Free(timer);
  m_pool.Clear();
  m_timed.clear();
  m_framed.clear();
  m_dueTimed.clear();
  m_dueFramed.clear();
  return true;
}

}  // namespace kelm
