// One piece of work on a thread of its own, whose result the main thread polls for. Dropping it waits for the work.
#pragma once

#include <future>

#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"

namespace kelm {

template <class Result>
class Background {
 public:
  // Without `threaded` the work is done by whoever takes the result. So it is on a simulated clock too: there the
  // result is ready at once (see IsDone), so a thread of its own would only be waited for.
  template <class Work>
  Background(bool threaded, Work work)
      : m_result(std::async(threaded && !Clock::IsSimulated() ? std::launch::async : std::launch::deferred,
                            std::move(work))) {}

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
  std::future<Result> m_result;
};

}  // namespace kelm
