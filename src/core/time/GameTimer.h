// Delayed and repeated calls on game time. It ticks whenever 0.02 s of frames have gathered. Whatever is bound to an
// object ends with that object, and every call runs inside the guard.
//
//   m_timer = GameTimer::Inst().CreateTimer({this, &BuffUI::CountDown}, 0, 1);
//   GameTimer::Inst().AddCallBack({this, &Skill::Hit}, 0.25f);
#pragma once

#include <deque>
#include <vector>

#include "base/List.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/pools/ObjectPool.h"
#include "core/time/TimeUnit.h"

namespace kelm {

class GameTimer : public ISingleton<GameTimer>, public IModule {
 public:
  Ref<TimeUnit> CreateTimer(GameTimerCallBack callback, float delay, float interval);
  // Stops the timer and empties the handle. An empty handle is fine.
  void FreeTimer(Ref<TimeUnit>& timer);

  // Mind the type: a float is seconds, an int is frames. Every call adds an entry of its own.
  void AddCallBack(GameTimerCallBack callback, float seconds);
  // Lets that many updates pass, and runs in the next.
  void AddCallBack(GameTimerCallBack callback, int frames);
  // Cancels the first equal callback that waits for seconds, even if it is due in this tick.
  bool DelCallBack(const GameTimerCallBack& callback);

  // One frame of the given length.
  void Advance(float seconds);

  // How many timers and callbacks are still to run, not counting those whose object is gone.
  int PendingCount() const;

  void Update() override;
  bool UnInit() override;

 private:
  template <class Unit>
  struct Waiting {
    GameTimerCallBack callback;
    Unit left;
  };

  void AdvanceTimers(float seconds);

  float m_gathered = 0;
  ObjectPool<TimeUnit> m_pool;
  List<Ptr<TimeUnit>> m_timers;
  std::vector<Waiting<float>> m_timed;
  std::vector<Waiting<int>> m_framed;
  std::deque<GameTimerCallBack> m_dueTimed;
  std::deque<GameTimerCallBack> m_dueFramed;
};

}  // namespace kelm
