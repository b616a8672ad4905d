// An X server of the test's own, on which a real window gets real mouse and key events.
#pragma once

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace kelm {

// Make it before the window, so that it also outlasts it.
class VirtualDesktop {
 public:
  // A server with only its built-in fonts is a bare one, as a desktop of the fewest packages would have.
  enum class Fonts { Installed, BuiltInOnly };

  explicit VirtualDesktop(Fonts fonts = Fonts::Installed, glm::ivec2 screen = {1600, 900});
  VirtualDesktop(const VirtualDesktop&) = delete;
  ~VirtualDesktop();

  // Runs xdotool's commands: "mousemove 10 20 click 1". Positions count from the upper left.
  void Do(const std::string& commands) const;
  // What the screen shows at that point, counted from the upper left: red, green and blue.
  std::array<uint8_t, 3> PixelAt(int x, int y) const;

  // The mouse pointer's picture as the server shows it: the rows from the top, each pixel 0xAARRGGBB.
  struct Picture {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint32_t> pixels;
  };
  Picture PointerPicture() const;

 private:
  pid_t m_server = 0;
  std::filesystem::path m_screenFolder;  // where the server keeps its screen, as a dump file
};

}  // namespace kelm
