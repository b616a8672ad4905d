// The fixture for whatever needs frames: a headless engine on a simulated clock, with repeatable random numbers.
#pragma once

#include <functional>

#include "tests/support/Errors.h"
#include "tests/support/Folders.h"

namespace kelm {

inline constexpr float kTestFrameTime = 1.0f / 30;

// Simulates the clock and seeds the random numbers.
void SimulateEngine();

void RunFrames(int count = 1);
void RunSeconds(float seconds);
// Runs frames until `done` holds, and says whether it did within `seconds` of simulated time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);
// The same for work on other threads, which takes real time: the clock runs no faster than the real one.
[[nodiscard]] bool RunUntilReally(const std::function<bool()>& done, float seconds = 60);

// Lets Assets::Load find the sandbox's content, straight from the packer's loose files.
void MountSandboxAssets();

class EngineTest : public testing::Test {
 protected:
  EngineTest() { SimulateEngine(); }
};

}  // namespace kelm
