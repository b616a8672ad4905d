#include "tests/support/VirtualDesktop.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "base/Fault.h"

namespace kelm {

VirtualDesktop::VirtualDesktop() {
  // The server picks a free display, and writes its number to the pipe once it is ready.
  int ends[2];
  if (pipe(ends) != 0) Fail("cannot make a pipe");
  const std::string writeEnd = std::to_string(ends[1]);
  m_server = fork();
  if (m_server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1600x900x24", "-noreset", nullptr);
    _exit(EXIT_FAILURE);
  }
  close(ends[1]);
  std::string display = ":";
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") Fail("cannot start Xvfb");
  setenv("DISPLAY", display.c_str(), 1);
}

VirtualDesktop::~VirtualDesktop() {
  unsetenv("DISPLAY");
  kill(m_server, SIGTERM);
  waitpid(m_server, nullptr, 0);
}

void VirtualDesktop::Do(const std::string& commands) const {
  if (std::system(("LC_ALL=C.UTF-8 xdotool " + commands).c_str()) != 0) Fail("xdotool {} failed", commands);
}

}  // namespace kelm
