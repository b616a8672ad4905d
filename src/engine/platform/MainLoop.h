// The program's outer loop: pumps the window's events, steps a frame, presents it and waits for the next.
//
//   MainLoop loop(options);   // opens the window and the sound device, or throws
//   StartTheGame();
//   return loop.Run();
#pragma once

#include <chrono>

#include "engine/platform/HostWindow.h"

namespace kelm {

class MainLoop {
 public:
  explicit MainLoop(const WindowOptions& options);

  // Runs until Application::Quit, a closed window, SIGINT or SIGTERM, and gives the exit code.
  int Run();

 private:
  using Time = std::chrono::steady_clock::time_point;

  void RunFrame();
  void WaitForNextFrame();
  double FrameRate() const;

  HostWindow m_window;
  Time m_lastFrame;
  Time m_nextFrame;
  Time m_nextSave;
};

}  // namespace kelm
