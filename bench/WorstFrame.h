// The dearest of a run of frames. Logic is measured in the main thread's processor time, which neither a busy
// machine nor the simulated clock's waits for the loading threads can inflate; the wall time is kept beside it.
#pragma once

#include <algorithm>

#include "bench/Probe.h"
#include "tests/support/EngineTest.h"

namespace kelm {

struct WorstFrame {
  double logicMs = 0;
  double wallMs = 0;
  int frames = 0;

  void RunFrame() {
    const double wallFrom = Probe::SteadySeconds();
    const double logicFrom = Probe::ThreadSeconds();
    RunFrames();
    const double ms = (Probe::ThreadSeconds() - logicFrom) * 1000;
    logicMs = std::max(logicMs, ms);
    wallMs = std::max(wallMs, (Probe::SteadySeconds() - wallFrom) * 1000);
    ++frames;
  }

  // Runs frames until `done` holds, or `seconds` of game time have passed. Says whether it held.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int left = static_cast<int>(seconds / kTestFrameTime); !done(); RunFrame()) {
      if (left-- <= 0) return false;
    }
    return true;
  }

  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kTestFrameTime); ++i) RunFrame();
  }
};

}  // namespace kelm
