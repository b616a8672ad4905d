#include "engine/platform/MainLoop.h"

#include <csignal>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

TEST(MainLoop, GoesOnWhilePausedAndEndsWithTheFirstExitCode) {
  MainLoop loop({.mode = DisplayMode::Headless});
  std::vector<bool> pauses;
  Application::PauseChanged() += [&](bool paused) { pauses.push_back(paused); };
  FrameLoop::At(FramePhase::Update) += [] {
    if (Input::KeyDown(Key::Escape)) Application::SetPaused(true);
    if (!Input::KeyUp(Key::Escape)) return;
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::Quit(3);
    Application::Quit();
  };
  Input::PostKeyPress(Key::Escape);
  EXPECT_EQ(loop.Run(), 3);
  EXPECT_THAT(pauses, testing::ElementsAre(true, false));
}

// Each frame is given the time since the one before, so that the frames' times add up to the time that passed.
TEST(MainLoop, TheFramesTimesAddUpToTheTimeThatPassed) {
  MainLoop loop({.mode = DisplayMode::Headless});
  Application::SetUnpaced(true);
  int frames = 0;
  FrameLoop::At(FramePhase::Update) += [&] {
    if (++frames == 12) Application::Quit();
  };
  const double before = Clock::UnscaledTime();
  const auto start = std::chrono::steady_clock::now();
  loop.Run();
  const double passed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(Clock::UnscaledTime(), before);
  EXPECT_LE(Clock::UnscaledTime() - before, passed + 1e-4);
}

TEST(MainLoop, ATerminationSignalStillSavesWhatQuittingWrote) {
  MainLoop loop({.mode = DisplayMode::Headless});
  Application::Quitting() += [] { Preferences::SetInt("goodbye", 1); };
  FrameLoop::At(FramePhase::Update) += [] { std::raise(SIGTERM); };
  EXPECT_EQ(loop.Run(), 0);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("goodbye"), 1);
}

}  // namespace
}  // namespace kelm
