// A repeating timer of the GameTimer. It fires when its delay has run out, and from then on whenever its interval has
// gathered, at most once a tick; an interval of 0 fires on every tick, the first included.
#pragma once

#include "base/Delegate.h"
#include "core/pools/IPoolObject.h"

namespace kelm {

using GameTimerCallBack = Delegate<void()>;

class TimeUnit : public IPoolObject {
 public:
  enum class State { Running, Pause };

  void Pause();
  void Resume();
  // Runs, and fires on the next tick.
  void Immediate();
  // Runs, and fires after one whole interval.
  void Interval();
  void SetInterval(float seconds);

  State state() const { return m_state; }

  void ReSet() override;
  void UnInit() override;

 private:
  friend class GameTimer;

  void Restart(float delay, bool fireFirst);
  void Advance(float seconds);

  GameTimerCallBack m_callback;
  State m_state = State::Pause;
  float m_delay = 0;
  float m_interval = 0;
  float m_gathered = 0;
  bool m_fireFirst = false;
};

}  // namespace kelm
