#include "tests/support/Isolation.h"

#include <cstdlib>

#include "engine/platform/Application.h"
#include "tests/support/Folders.h"

namespace kelm {

void IsolateFromUser() {
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
    setenv(folder, (ScratchFolder() / folder).c_str(), 1);
  }
  // Compiled shaders are worth keeping from one test to the next.
  setenv("MESA_SHADER_CACHE_DIR", (BuildFolder() / "shader-cache").c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  Application::Isolate(ScratchFolder());
}

}  // namespace kelm
