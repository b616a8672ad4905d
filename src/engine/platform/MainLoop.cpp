#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/FrameLoop.h"

namespace kelm {
namespace {

using std::chrono::steady_clock;

constexpr int kPausedFrameRate = 10;
constexpr std::chrono::seconds kSaveInterval(10);
// An unpaced frame still leaves the processor for a moment, to the threads whose work it is waiting for.
constexpr std::chrono::milliseconds kUnpacedRest(1);

std::atomic<bool> interrupted = false;

// A second signal ends a program that is stuck.
void OnInterrupt(int signal) {
  interrupted = true;
  std::signal(signal, SIG_DFL);
}

}  // namespace

MainLoop::MainLoop(const WindowOptions& options) : m_window(options) {
  if (options.mode == DisplayMode::Windowed && !Application::IsIsolated()) Mixer::Open(Mixer::Output::Speakers);
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  std::signal(SIGPIPE, SIG_IGN);
}

int MainLoop::Run() {
  m_lastFrame = steady_clock::now();
  m_nextFrame = m_lastFrame;
  m_nextSave = m_lastFrame + kSaveInterval;
  while (!Application::IsQuitRequested() && !interrupted) {
    WaitForNextFrame();
    RunFrame();
  }
  Application::Quitting()();
  Preferences::Save();
  return Application::ExitCode();
}

void MainLoop::RunFrame() {
  m_window.PumpEvents();
  const Time now = steady_clock::now();
  FrameLoop::Step(std::chrono::duration<float>(now - m_lastFrame).count());
  m_lastFrame = now;
  if (!Application::IsPaused()) m_window.Present();
  if (now < m_nextSave) return;
  m_nextSave = now + kSaveInterval;
  Preferences::Save();
}

// Frames keep to a fixed beat, and a late one does not make the next ones hurry. Unpaced ones follow at once.
void MainLoop::WaitForNextFrame() {
  if (Application::IsUnpaced() && !Application::IsPaused()) {
    std::this_thread::sleep_for(kUnpacedRest);
    m_nextFrame = steady_clock::now();
    return;
  }
  const std::chrono::duration<double> period(1 / FrameRate());
  m_nextFrame = std::max(m_nextFrame + std::chrono::duration_cast<Time::duration>(period), steady_clock::now());
  std::this_thread::sleep_until(m_nextFrame);
}

double MainLoop::FrameRate() const {
  if (Application::IsPaused()) return kPausedFrameRate;
  // A little above the display's rate, so that where presenting waits for the display, that alone sets the pace.
  const double display = m_window.RefreshRate() * (m_window.Mode() == DisplayMode::Windowed ? 1.05 : 1);
  const int target = Application::TargetFrameRate();
  return target > 0 && target < m_window.RefreshRate() ? target : display;
}

}  // namespace kelm
