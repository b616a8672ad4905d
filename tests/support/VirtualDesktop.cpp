#include "tests/support/VirtualDesktop.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "base/Fault.h"
#include "base/Files.h"
#include "tests/support/Folders.h"

// After our own headers: the desktop's define words such as None and Status.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace kelm {

VirtualDesktop::VirtualDesktop(Fonts fonts, glm::ivec2 screen) {
  // The server picks a free display, and writes its number to the pipe once it is ready.
  int ends[2];
  if (pipe(ends) != 0) Fail("cannot make a pipe");
  const std::string writeEnd = std::to_string(ends[1]);
  m_screenFolder = ScratchFolder() / "desktop";
  std::filesystem::create_directories(m_screenFolder);
  const std::string screenFolder = m_screenFolder.string();
  const std::string screenSize = std::to_string(screen.x) + "x" + std::to_string(screen.y) + "x24";
  m_server = fork();
  if (m_server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::vector<const char*> arguments = {"Xvfb",    "-displayfd",       writeEnd.c_str(), "-screen",
                                          "0",       screenSize.c_str(), "-fbdir",         screenFolder.c_str(),
                                          "-noreset"};
    if (fonts == Fonts::BuiltInOnly) arguments.insert(arguments.end(), {"-fp", "built-ins"});
    arguments.push_back(nullptr);
    execvp("Xvfb", const_cast<char* const*>(arguments.data()));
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

// The dump is a header of big-endian words, the colour map, and then the rows of pixels, each pixel a word in the
// order that the header names.
std::array<uint8_t, 3> VirtualDesktop::PixelAt(int x, int y) const {
  const std::string dump = Files::ReadText(m_screenFolder / "Xvfb_screen0");
  const auto word = [&](size_t index) {
    if (dump.size() < 4 * (index + 1)) Fail("the screen's dump is cut short");
    const auto* bytes = reinterpret_cast<const uint8_t*>(dump.data()) + 4 * index;
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
  };
  constexpr size_t kHeaderSize = 0, kWidth = 4, kHeight = 5, kByteOrder = 7, kBitsPerPixel = 11, kBytesPerLine = 12,
                   kColours = 19;
  constexpr size_t kColourSize = 12;
  if (word(kBitsPerPixel) != 32) Fail("the screen's dump has {} bits a pixel", word(kBitsPerPixel));
  if (x < 0 || y < 0 || static_cast<uint32_t>(x) >= word(kWidth) || static_cast<uint32_t>(y) >= word(kHeight)) {
    Fail("{} {} lies outside the screen", x, y);
  }
  const size_t at = word(kHeaderSize) + word(kColours) * kColourSize + y * size_t{word(kBytesPerLine)} + 4 * size_t(x);
  if (dump.size() < at + 4) Fail("the screen's dump is cut short");
  const auto* pixel = reinterpret_cast<const uint8_t*>(dump.data()) + at;
  // Least significant byte first: blue, green, red.
  if (word(kByteOrder) == 0) return {pixel[2], pixel[1], pixel[0]};
  return {pixel[1], pixel[2], pixel[3]};
}

VirtualDesktop::Picture VirtualDesktop::PointerPicture() const {
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) Fail("cannot reach the desktop");
  const std::unique_ptr<XFixesCursorImage, decltype(&XFree)> image(XFixesGetCursorImage(display.get()), XFree);
  if (!image) Fail("the desktop gives no picture of its pointer");
  Picture picture{.width = image->width, .height = image->height, .hotX = image->xhot, .hotY = image->yhot};
  // A pixel to a long, whatever the long's size.
  for (size_t i = 0; i < size_t{image->width} * image->height; ++i) {
    picture.pixels.push_back(static_cast<uint32_t>(image->pixels[i]));
  }
  return picture;
}

void VirtualDesktop::Do(const std::string& commands) const {
  if (std::system(("LC_ALL=C.UTF-8 xdotool " + commands).c_str()) != 0) Fail("xdotool {} failed", commands);
}

}  // namespace kelm
