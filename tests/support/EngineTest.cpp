/*
 * Drives the headless engine frame by frame on a simulated clock, from a fixed date and random
 * seed.
 */
#include "tests/support/EngineTest.h"

#include <thread>

#include "engine/scene/Asset.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Random.h"

namespace kelm {

void SimulateEngine() {
  Clock::Simulate(DateTime(2024, 5, 15, 12));
  Random::Seed(1);
}

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) FrameLoop::Step(kTestFrameTime);
}

// Rounds up to whole frames: 0.05 s is 1.5 frames, so 2 run. The small subtraction keeps a float
// error just above a whole number from adding a frame.
void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds / kTestFrameTime - 0.001f))); }

bool RunUntil(const std::function<bool()>& done, float seconds) {
  for (const double end = Clock::UnscaledTime() + seconds; !done(); RunFrames()) {
    if (Clock::UnscaledTime() >= end) return false;
  }
  return true;
}

bool RunUntilReally(const std::function<bool()>& done, float seconds) {
  constexpr std::chrono::duration<float> kPause(0.002f);
  // Each step advances the clock by the length of the sleep, which may last longer but not
  // shorter.
  for (const double end = Clock::UnscaledTime() + seconds; !done(); FrameLoop::Step(kPause.count())) {
    if (Clock::UnscaledTime() >= end) return false;
    std::this_thread::sleep_for(kPause);
  }
  return true;
}

void MountSandboxAssets() { Assets::Mount(New<FolderSource>(BuildFolder() / "content/assets")); }

}  // namespace kelm
