#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <csignal>
#include <filesystem>

#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/Errors.h"
#include "tests/support/VirtualDesktop.h"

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

// How long the loop takes to reach its `frames`th frame. A beat is a least time between frames, so a loaded machine
// only makes it longer.
double SecondsToFrame(int frames) {
  MainLoop loop({.mode = DisplayMode::Headless});
  int frame = 0;
  double took = 0;
  const auto start = std::chrono::steady_clock::now();
  FrameLoop::At(FramePhase::Update) += [&] {
    if (++frame < frames) return;
    took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Application::Quit();
  };
  loop.Run();
  return took;
}

TEST(MainLoop, FramesKeepToATargetRateBelowTheDisplays) {
  Application::SetTargetFrameRate(20);
  EXPECT_GE(SecondsToFrame(5), 5 / 20.0);
}

// Also in a loop that would otherwise run unpaced.
TEST(MainLoop, FramesWhilePausedComeSlowly) {
  Application::SetUnpaced(true);
  Application::SetPaused(true);
  EXPECT_GE(SecondsToFrame(3), 3 / 10.0);
}

// In a real window the loop takes in the desktop's events: its close ends the loop. A run kept away from the user's
// things (as every test's is) plays no sound on the speakers.
TEST(MainLoop, AWindowedRunTakesTheDesktopsEventsAndAnIsolatedOneNoSpeakers) {
  const VirtualDesktop desktop;
  MainLoop loop({.size = {200, 100}});
  EXPECT_FALSE(Mixer::Current());
  int frames = 0;
  FrameLoop::At(FramePhase::Update) += [&] {
    SDL_Event close{.type = SDL_QUIT};
    if (++frames == 1) SDL_PushEvent(&close);
    if (frames == 100) Application::Quit(7);
  };
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_LT(frames, 100);
}

// The settings are saved every ten seconds and as the loop ends, not in its first frames.
TEST(MainLoop, SavesTheSettingsNowAndThenAndAsItEnds) {
  MainLoop loop({.mode = DisplayMode::Headless});
  Application::SetUnpaced(true);
  Preferences::SetInt("level", 3);
  const std::string file = Application::ConfigFolder() + "/preferences.json";
  int frames = 0;
  bool savedEarly = false;
  FrameLoop::At(FramePhase::Update) += [&] {
    if (++frames < 3) return;
    savedEarly = std::filesystem::exists(file);
    Application::Quit();
  };
  loop.Run();
  EXPECT_FALSE(savedEarly);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
}

// A run that goes on saves its settings now and then, about every ten seconds, in case it is ended without a word.
TEST(MainLoop, ARunThatGoesOnSavesItsSettingsNowAndThen) {
  MainLoop loop({.mode = DisplayMode::Headless});
  Preferences::SetInt("level", 3);
  const std::string file = Application::ConfigFolder() + "/preferences.json";
  const auto start = std::chrono::steady_clock::now();
  bool saved = false;
  int framesAfter = 0;
  bool savedAgain = false;
  FrameLoop::At(FramePhase::Update) += [&] {
    if (!saved) {
      saved = std::filesystem::exists(file);
      if (saved) Preferences::SetInt("level", 4);
    } else if (++framesAfter == 3) {
      Preferences::Reload();
      savedAgain = Preferences::GetInt("level") != 3;
      Application::Quit();
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) Application::Quit();
  };
  loop.Run();
  EXPECT_TRUE(saved);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_FALSE(savedAgain) << "the next save is ten seconds later";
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
