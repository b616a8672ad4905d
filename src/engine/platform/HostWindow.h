// The program's one desktop window with its OpenGL ES 3 context. It turns the desktop's events into Input events and
// Application notices. Game code uses Screen; only the outer loop and tests that draw open a HostWindow.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

union SDL_Event;

namespace kelm {

enum class DisplayMode {
  Windowed,
  OffScreen,  // a real context that needs no display
  Headless,   // no context: everything but drawing works
};

struct WindowOptions {
  DisplayMode mode = DisplayMode::Windowed;
  std::string title = "Kelm";
  glm::ivec2 size{1280, 720};
  // A window on the desktop is made no larger than the screen, so that none of it opens past the screen's edges. A
  // size the player asked for stands as asked.
  bool fitScreen = true;
};

class HostWindow {
 public:
  // Leaves the context current, with a 24-bit depth and an 8-bit stencil buffer. Throws std::runtime_error with a
  // message meant for the player when there is no display or no OpenGL ES 3.
  explicit HostWindow(const WindowOptions& options);
  ~HostWindow();

  // How many have been opened so far, which tells one context from the next.
  static int OpenedCount();
  static HostWindow* Current();    // null while none is open
  static HostWindow* OnDesktop();  // null unless it is a real window

  void PumpEvents();
  void Present();

  DisplayMode Mode() const { return m_mode; }
  glm::ivec2 PixelSize() const { return m_pixelSize; }
  float PixelDensity() const { return m_pixelDensity; }
  glm::ivec2 DisplaySize() const;
  int RefreshRate() const;
  std::string GraphicsName() const;
  void Resize(glm::ivec2 pixels);
  bool IsFullScreen() const;
  void SetFullScreen(bool fullScreen);

  // For a window on the desktop only.
  void KeepAwake(bool awake);
  void StartTextInput(glm::vec2 fieldLowerLeft, glm::vec2 fieldSize);
  void StopTextInput();
  // A press may be about to give a field the focus, and what is typed right after it must not lose its letters while
  // the press waits for its frame, so every press turns the text on at once. Input turns it off again once the press
  // is over and no field took the keyboard.
  bool IsTypingForPress() const { return m_typingForPress; }
  void KeepTypingForPress() { m_typingForPress = true; }
  std::string Clipboard() const;
  void SetClipboard(const std::string& text);
  // A message of the desktop's own that waits for the player to close it: for when the program cannot even show
  // its own windows.
  void ShowError(const std::string& title, const std::string& text);
  using ErrorShower = std::function<void(const std::string& title, const std::string& text)>;
  // Takes the place of the desktop's message; nothing puts the desktop's back.
  static void SetErrorShower(ErrorShower shower);

 private:
  struct Native;

  void MeasureSurface();
  static int WatchForPresses(void* window, SDL_Event* event);

  DisplayMode m_mode;
  bool m_typingForPress = false;
  glm::ivec2 m_pixelSize;
  float m_pixelDensity = 1;
  std::unique_ptr<Native> m_native;  // null when headless
};

}  // namespace kelm
