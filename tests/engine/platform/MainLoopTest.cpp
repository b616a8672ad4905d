#include "engine/platform/MainLoop.h"

#include <csignal>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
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
