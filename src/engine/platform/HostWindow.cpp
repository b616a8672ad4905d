#include "engine/platform/HostWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <atomic>
#include <glm/common.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/Fault.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/platform/PlainMessageBox.h"

namespace kelm {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr glm::ivec2 kSmallestWindow{320, 180};

// Atomic, since loading asks from its workers whether there is a screen to draw on.
std::atomic<HostWindow*> current = nullptr;
int openedCount = 0;
HostWindow::ErrorShower errorShower;  // in the desktop's place

[[noreturn]] void Refuse(std::string_view problem, std::string_view detail) {
  throw std::runtime_error(std::string(problem) + " (" + std::string(detail) +
                           "). To run without a picture, use --headless.");
}

// Keeps SDL's video driver running.
class VideoDriver {
 public:
  explicit VideoDriver(DisplayMode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Input lets the first finger point
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (mode == DisplayMode::OffScreen) {
      if (SDL_VideoInit("offscreen") != 0) Refuse("Cannot draw off screen", SDL_GetError());
      return;
    }
    // Left to itself, SDL would settle for a driver that shows nothing. Wayland comes first because a window that goes
    // through its X11 layer is blurred on a scaled display.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    const char* usual = SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
    if (SDL_VideoInit(chosen ? chosen : usual) != 0) Refuse("There is no display to open a window on", SDL_GetError());
  }

  VideoDriver(const VideoDriver&) = delete;

  ~VideoDriver() {
    SDL_VideoQuit();
    SDL_Quit();
  }
};

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

WindowHandle OpenWindow(const std::string& title, glm::ivec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Refuse("Cannot open a window for OpenGL ES 3", SDL_GetError());
  return {window, SDL_DestroyWindow};
}

// The size within the part of the first screen that windows may take, where a centred window opens.
glm::ivec2 SizeOnScreen(const WindowOptions& options) {
  if (options.mode != DisplayMode::Windowed || !options.fitScreen) return options.size;
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return options.size;
  return glm::min(options.size, glm::max(glm::ivec2(room.w, room.h), kSmallestWindow));
}

// A graphics driver that is unloaded leaves its memory behind, and it comes in parts whose names we cannot know.
void KeepLibrariesLoaded() {
  std::vector<std::string> paths;
  const auto collect = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(collect, &paths);
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

ContextHandle CreateContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Refuse("The graphics driver does not offer OpenGL ES 3", SDL_GetError());
  KeepLibrariesLoaded();
  return {context, SDL_GL_DeleteContext};
}

}  // namespace

struct HostWindow::Native {
  explicit Native(const WindowOptions& options)
      : driver(options.mode),
        window(OpenWindow(options.title, SizeOnScreen(options))),
        context(CreateContext(window.get())) {}

  SDL_DisplayMode Monitor() const {
    SDL_DisplayMode monitor{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &monitor);
    return monitor;
  }

  VideoDriver driver;
  WindowHandle window;
  ContextHandle context;
  DesktopEvents events;
};

HostWindow::HostWindow(const WindowOptions& options) : m_mode(options.mode), m_pixelSize(options.size) {
  if (current) throw std::logic_error("a window is already open");
  if (m_mode != DisplayMode::Headless) m_native = std::make_unique<Native>(options);
  if (m_mode == DisplayMode::Windowed) {
    SDL_SetWindowMinimumSize(m_native->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    StopTextInput();  // or an input method would swallow the movement keys
    MeasureSurface();
    SDL_AddEventWatch(&HostWindow::WatchForPresses, this);
  }
  current = this;
  ++openedCount;
}

HostWindow::~HostWindow() {
  if (m_mode == DisplayMode::Windowed) SDL_DelEventWatch(&HostWindow::WatchForPresses, this);
  Cursor::UseSystemPicture();
  current = nullptr;
}

int HostWindow::OpenedCount() { return openedCount; }
HostWindow* HostWindow::Current() { return current; }
HostWindow* HostWindow::OnDesktop() {
  HostWindow* const window = current;
  return window && window->m_mode == DisplayMode::Windowed ? window : nullptr;
}

void HostWindow::PumpEvents() {
  if (m_mode != DisplayMode::Windowed) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT) MeasureSurface();
    m_native->events.Forward(event);
  }
  m_native->events.Read();
}

void HostWindow::Present() {
  if (m_mode == DisplayMode::Windowed) SDL_GL_SwapWindow(m_native->window.get());
  if (m_mode == DisplayMode::OffScreen) glFlush();
}

void HostWindow::MeasureSurface() {
  glm::ivec2 points;
  glm::ivec2 pixels;
  SDL_GetWindowSize(m_native->window.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(m_native->window.get(), &pixels.x, &pixels.y);
  if (points.x <= 0 || pixels.x <= 0 || pixels.y <= 0) return;
  m_pixelSize = pixels;
  m_pixelDensity = static_cast<float>(pixels.x) / points.x;
}

glm::ivec2 HostWindow::DisplaySize() const {
  if (m_mode != DisplayMode::Windowed) return m_pixelSize;
  const SDL_DisplayMode monitor = m_native->Monitor();
  return glm::vec2(monitor.w, monitor.h) * m_pixelDensity;
}

int HostWindow::RefreshRate() const {
  const int rate = m_mode == DisplayMode::Windowed ? m_native->Monitor().refresh_rate : 0;
  return rate > 0 ? rate : kUsualRefreshRate;
}

std::string HostWindow::GraphicsName() const {
  const GLubyte* name = m_native ? glGetString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "None";
}

void HostWindow::Resize(glm::ivec2 pixels) {
  if (pixels == m_pixelSize) return;
  if (m_mode == DisplayMode::Windowed) {
    const glm::ivec2 points = glm::vec2(pixels) / m_pixelDensity + 0.5f;
    SDL_SetWindowSize(m_native->window.get(), points.x, points.y);
    return;
  }
  if (m_mode == DisplayMode::OffScreen) {
    // An off-screen surface keeps the size it was made with, so the context moves to a new one.
    WindowHandle resized = OpenWindow({}, pixels);
    if (SDL_GL_MakeCurrent(resized.get(), m_native->context.get()) != 0) Refuse("Cannot resize", SDL_GetError());
    m_native->window = std::move(resized);
  }
  m_pixelSize = pixels;
}

bool HostWindow::IsFullScreen() const {
  return m_mode == DisplayMode::Windowed && (SDL_GetWindowFlags(m_native->window.get()) & SDL_WINDOW_FULLSCREEN);
}

void HostWindow::SetFullScreen(bool fullScreen) {
  if (m_mode != DisplayMode::Windowed) return;
  SDL_SetWindowFullscreen(m_native->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void HostWindow::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void HostWindow::StartTextInput(glm::vec2 fieldLowerLeft, glm::vec2 fieldSize) {
  const glm::vec2 upperLeft{fieldLowerLeft.x, m_pixelSize.y - fieldLowerLeft.y - fieldSize.y};
  const glm::ivec2 corner = upperLeft / m_pixelDensity;
  const glm::ivec2 size = fieldSize / m_pixelDensity;
  const SDL_Rect field{corner.x, corner.y, size.x, size.y};
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  m_typingForPress = false;
  SDL_SetTextInputRect(&field);
}

void HostWindow::StopTextInput() {
  m_typingForPress = false;
  SDL_StopTextInput();
}

// SDL calls this as it reads each event from the desktop, and decides whether a key brings text as it reads the key.
int HostWindow::WatchForPresses(void* window, SDL_Event* event) {
  if (event->type != SDL_MOUSEBUTTONDOWN && event->type != SDL_FINGERDOWN) return 0;
  if (SDL_IsTextInputActive()) return 0;
  SDL_StartTextInput();
  static_cast<HostWindow*>(window)->m_typingForPress = true;
  return 0;
}

std::string HostWindow::Clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void HostWindow::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void HostWindow::ShowError(const std::string& title, const std::string& text) {
  if (errorShower) return errorShower(title, text);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), m_native->window.get()) == 0) return;
  // An X server with none of the fonts that the usual box asks for cannot open it; the plain one needs none.
  const std::string why = SDL_GetError();
  if (!ShowPlainMessageBox(title, text)) LogError("\"{}\" cannot be shown in a window: {}", title, why);
}

void HostWindow::SetErrorShower(ErrorShower shower) { errorShower = std::move(shower); }

}  // namespace kelm

#if __has_feature(address_sanitizer)
// When SDL looks for the desktop's message bus, libdbus allocates a block that nothing of ours can free. Without this
// the leak checker would turn every clean exit from a real window into a failure.
// SDL's own message box, giving up on an X server without the fonts that it asks for, leaks what it had made.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libSDL2-2.0.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
