// An X server of the test's own, on which a real window gets real mouse and key events.
#pragma once

#include <sys/types.h>

#include <string>

namespace kelm {

// Make it before the window, so that it also outlasts it.
class VirtualDesktop {
 public:
  VirtualDesktop();
  VirtualDesktop(const VirtualDesktop&) = delete;
  ~VirtualDesktop();

  // Runs xdotool's commands: "mousemove 10 20 click 1". Positions count from the upper left.
  void Do(const std::string& commands) const;

 private:
  pid_t m_server = 0;
};

}  // namespace kelm
