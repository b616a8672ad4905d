// One piece of work on a thread of its own, whose result the main thread polls for. Dropping it waits for the work.
#pragma once

#include <future>

#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"

namespace kelm {

struct BackgroundThreads {
  // On a simulated clock the work is done by whoever takes the result, unless this is set. What times the main
  // thread's frames sets it, so that the work that the real program does on its workers is not counted as theirs;
  // the number of frames stays the same, as the result is still taken at once.
  static inline bool onSimulatedClock = false;
};

template <class Result>
class Background {
 public:
  // Without `threaded` the work is done by whoever takes the result. So it is on a simulated clock too: there the
  // result is ready at once (see IsDone), so a thread of its own would only be waited for.
  template <class Work>
  Background(bool threaded, Work work)
      : m_result(std::async(OnAThread(threaded) ? std::launch::async : std::launch::deferred, std::move(work))) {}

  bool IsDone() const {
    // On a simulated clock, the number of frames that something takes must not depend on the machine.
    if (Clock::IsSimulated()) return true;
    return m_result.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  }
  Routine Finish() const {
    while (!IsDone()) co_await WaitFrame();
  }
  // Passes on what the work threw.
  Result Take() { return m_result.get(); }

 private:
  static bool OnAThread(bool threaded) {
    return threaded && (!Clock::IsSimulated() || BackgroundThreads::onSimulatedClock);
  }

  std::future<Result> m_result;
};

}  // namespace kelm
