// One piece of work on a thread of its own, whose result the main thread polls for. Dropping it waits for the work.
#pragma once

#include <chrono>
#include <future>
#include <memory>

#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"

namespace kelm {

struct BackgroundThreads {
  // On a simulated clock the work is done by whoever takes the result, unless this is set. What times the main
  // thread's frames sets it, so that the work that the real program does on its workers is not counted as theirs;
  // the number of frames stays the same, as the result is still taken at once.
  static inline bool onSimulatedClock = false;

  // Until no work is left on a thread of its own, or `patience` has passed: false then. The program's end waits so,
  // since what such work uses (the digests' library among others) is torn down once the program returns, and a
  // load that the end cut short would otherwise go on using it.
  static bool AwaitAll(std::chrono::milliseconds patience);

  // Counts a piece of work from before its thread starts to the end of its work, however that ends.
  class Running {
   public:
    Running();
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  };
};

template <class Result>
class Background {
 public:
  // Without `threaded` the work is done by whoever takes the result. So it is on a simulated clock too: there the
  // result is ready at once (see IsDone), so a thread of its own would only be waited for.
  template <class Work>
  Background(bool threaded, Work work) : m_result(Start(OnAThread(threaded), std::move(work))) {}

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
  template <class Work>
  static std::future<Result> Start(bool onAThread, Work work) {
    if (!onAThread) return std::async(std::launch::deferred, std::move(work));
    return std::async(std::launch::async,
                      [running = std::make_unique<BackgroundThreads::Running>(), work = std::move(work)]() mutable {
                        const auto counted = std::move(running);
                        return work();
                      });
  }

  static bool OnAThread(bool threaded) {
    return threaded && (!Clock::IsSimulated() || BackgroundThreads::onSimulatedClock);
  }

  std::future<Result> m_result;
};

}  // namespace kelm
