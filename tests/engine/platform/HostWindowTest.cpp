#include "engine/platform/HostWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <thread>

#include "base/Text.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "tests/support/Errors.h"
#include "tests/support/VirtualDesktop.h"

namespace kelm {
namespace {

using testing::HasSubstr;

sighandler_t HandlerOf(int signal) {
  struct sigaction action{};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

TEST(HostWindow, OffScreenReallyDrawsAlsoAfterGrowing) {
  const sighandler_t interrupt = HandlerOf(SIGINT);
  const sighandler_t terminate = HandlerOf(SIGTERM);
  HostWindow window({.mode = DisplayMode::OffScreen, .size = {64, 32}});
  EXPECT_EQ(HandlerOf(SIGINT), interrupt) << "the driver leaves the signals to the program";
  EXPECT_EQ(HandlerOf(SIGTERM), terminate);
  ASSERT_TRUE(Screen::HasGraphics());
  EXPECT_EQ(HostWindow::Current(), &window);
  EXPECT_FALSE(HostWindow::OnDesktop()) << "a window drawn off the screen is none on the desktop";
  EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), HasSubstr("OpenGL ES 3"));
  glClearColor(1, 0, 1, 1);

  Screen::Resize(200, 100);
  EXPECT_EQ(Screen::Size(), glm::ivec2(200, 100));
  glClear(GL_COLOR_BUFFER_BIT);
  std::array<uint8_t, 4> corner{};
  glReadPixels(199, 99, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
  EXPECT_THAT(corner, testing::ElementsAre(255, 0, 255, 255));
}

TEST(HostWindow, WithNoDisplayTheErrorNamesTheWayOut) {
  EXPECT_FALSE(HostWindow::OnDesktop());
  EXPECT_THAT([] { HostWindow window({}); }, testing::ThrowsMessage<std::runtime_error>(
                                                 testing::AllOf(HasSubstr("no display"), HasSubstr("--headless"))));
  {
    const HostWindow offScreen({.mode = DisplayMode::OffScreen, .size = {8, 8}});
  }
  EXPECT_EQ(SDL_WasInit(0), 0u) << "a closed window leaves nothing of the driver running";
  EXPECT_TRUE(dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD)) << "but its graphics driver stays loaded for the next";

  const HostWindow headless({.mode = DisplayMode::Headless, .size = {800, 600}});
  EXPECT_FALSE(Screen::HasGraphics());
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Device::GraphicsName(), "None");
  EXPECT_FALSE(HostWindow::OnDesktop());
  EXPECT_EQ(headless.RefreshRate(), 60);
  Screen::SetFullScreen(true);
  EXPECT_FALSE(Screen::IsFullScreen());
  EXPECT_THROW(HostWindow({.mode = DisplayMode::Headless}), std::logic_error) << "one window at a time";
  EXPECT_EQ(HostWindow::Current(), &headless);
}

// Without a desktop the pointer's picture is only noted, and a picture that does not fit its size is refused.
// A desktop whose X server has no fonts but its built-in ones cannot open the usual message box: an error still shows
// in a box of its own, under its title, until the player answers it.
TEST(HostWindow, AnErrorShowsOnADesktopWithOnlyTheBuiltInFonts) {
  const VirtualDesktop desktop(VirtualDesktop::Fonts::BuiltInOnly);
  HostWindow window({.size = {400, 300}});
  std::atomic<bool> answered = false;
  std::thread asking([&] {
    window.ShowError("Kelm cannot start", "The list of the game's files is damaged.\n\nPlease install the game again.");
    answered = true;
  });
  // The box's window, once it is there: the last of that name, since the usual box may have opened one and given up.
  const auto boxWindow = [] {
    const std::unique_ptr<FILE, int (*)(FILE*)> found(popen("xdotool search --name '^Kelm cannot start$'", "r"),
                                                      pclose);
    std::string last;
    for (char line[64]; found && std::fgets(line, sizeof line, found.get());) last = line;
    return Trim(last);
  };
  bool shown = false;
  for (int look = 0; look < 500 && !shown && !answered; ++look) {
    const std::string box = boxWindow();
    std::string geometry;
    if (!box.empty()) {
      const std::unique_ptr<FILE, int (*)(FILE*)> asked(
          popen(("xdotool getwindowgeometry --shell " + box).c_str(), "r"), pclose);
      for (char line[64]; asked && std::fgets(line, sizeof line, asked.get());) geometry += line;
    }
    const auto value = [&](std::string_view name) {
      const size_t at = geometry.find(std::string(name) + "=");
      return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + name.size() + 1);
    };
    // Its button is at the middle of its foot, as a player sees it.
    shown = value("WIDTH") > 0 && std::system(fmt::format("xdotool mousemove --window {} {} {} click 1", box,
                                                          value("WIDTH") / 2, value("HEIGHT") - 29)
                                                  .c_str()) == 0;
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (int wait = 0; wait < 500 && !answered; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(shown) << "no box came";
  EXPECT_TRUE(answered) << "the box did not close at its button";
  answered ? asking.join() : asking.detach();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST(HostWindow, ThePointerIsTheSystemsUntilItGetsAPicture) {
  EXPECT_FALSE(Cursor::HasPicture());
  EXPECT_TRUE(Cursor::IsVisible());
  EXPECT_THROW(Cursor::SetPicture(std::vector<uint8_t>(4 * 2 * 3 - 1), {2, 3}), std::invalid_argument);
  for (const glm::ivec2& size : {glm::ivec2(0, 3), glm::ivec2(2, 0), glm::ivec2(-2, -3)})
    EXPECT_THROW(Cursor::SetPicture({}, size), std::invalid_argument) << size.x << " by " << size.y;
  EXPECT_FALSE(Cursor::HasPicture());
  Cursor::SetPicture(std::vector<uint8_t>(4 * 2 * 3), {2, 3});
  EXPECT_TRUE(Cursor::HasPicture());
  Cursor::UseSystemPicture();
  EXPECT_FALSE(Cursor::HasPicture());
}

// Without a window the screen is the size it is given, of at least a pixel each way.
TEST(HostWindow, WithoutOneTheScreenIsTheSizeItIsGiven) {
  Screen::Resize(0, -3);
  EXPECT_EQ(Screen::Size(), glm::ivec2(1, 1));
  Screen::Resize(640, 480);
  EXPECT_EQ(Screen::Width(), 640);
  EXPECT_EQ(Screen::Height(), 480);
  EXPECT_EQ(Screen::DisplaySize(), glm::ivec2(640, 480));
  EXPECT_EQ(Screen::PixelDensity(), 1);
  EXPECT_FALSE(Screen::HasGraphics());
}

TEST(HostWindow, AWindowTheDriverRefusesIsNamedAsSuch) {
  EXPECT_THAT([] { HostWindow window({.mode = DisplayMode::OffScreen, .size = {20000, 8}}); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::AllOf(HasSubstr("Cannot open a window"), HasSubstr("too large"), HasSubstr("--headless"))));
  EXPECT_EQ(SDL_WasInit(0), 0u);
}

// Without a window manager a window stays where it opens, so one larger than the screen would open past its edges.
TEST(HostWindow, AWindowLargerThanTheScreenOpensFittedToIt) {
  const VirtualDesktop desktop(VirtualDesktop::Fonts::Installed, {854, 480});
  struct Case {
    WindowOptions options;
    glm::ivec2 size;
    glm::ivec2 position;
  };
  for (const Case& each : {
           Case{{}, {854, 480}, {0, 0}}, Case{{.size = {1280, 400}}, {854, 400}, {0, 40}},
           Case{{.size = {600, 300}}, {600, 300}, {127, 90}},
           Case{{.size = {1280, 720}, .fitScreen = false}, {1280, 720}, {-213, -120}},  // as the player asked
       }) {
    const HostWindow window(each.options);
    SDL_Window* const native = SDL_GL_GetCurrentWindow();
    ASSERT_TRUE(native);
    glm::ivec2 size;
    glm::ivec2 position;
    SDL_GetWindowSize(native, &size.x, &size.y);
    SDL_GetWindowPosition(native, &position.x, &position.y);
    EXPECT_EQ(size, each.size) << each.options.size.x << " by " << each.options.size.y;
    EXPECT_EQ(position, each.position) << each.options.size.x << " by " << each.options.size.y;
    EXPECT_EQ(window.PixelSize(), each.size);
  }
}

class RealWindow : public testing::Test {
 protected:
  RealWindow() { Do("windowmove %1 0 0 windowfocus --sync %1"); }

  void Do(const std::string& commands) { desktop.Do("search --sync --name Kelm " + commands); }

  bool Eventually(const std::function<bool()>& happened) {
    for (int frame = 0; frame < 3000; ++frame) {
      window.PumpEvents();
      Input::BeginFrame();
      if (happened()) return true;
      window.Present();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  VirtualDesktop desktop;
  HostWindow window{{.size = {400, 300}}};
};

TEST_F(RealWindow, TakesTheMouseAndKeysAndFollowsAResize) {
  EXPECT_EQ(HostWindow::OnDesktop(), &window);
  EXPECT_EQ(SDL_GL_GetSwapInterval(), 1) << "frames wait for the display";
  EXPECT_TRUE(dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD)) << "the window draws through the OpenGL ES driver";
  Cursor::SetPicture(std::vector<uint8_t>(4 * 8 * 8, 255), {8, 8}, {20, -1});
  EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor()) << "the picture shows, its hot spot moved inside it";
  // Until a field takes the keyboard, a key is no text.
  desktop.Do("key q");
  std::string stray;
  ASSERT_TRUE(Eventually([&] {
    for (const Keystroke& stroke : Input::Keystrokes()) stray += stroke.text;
    return Input::KeyUp(KeyOf('q'));
  }));
  EXPECT_EQ(stray, "");
  Do("mousemove 30 40 click 3");
  ASSERT_TRUE(Eventually([] { return Input::MouseDown(MouseButton::Right); }));
  EXPECT_EQ(Input::MousePosition(), glm::vec2(30, 259));
  Do("click 4");
  ASSERT_TRUE(Eventually([] { return Input::Wheel() > 0; }));
  desktop.Do("key w");
  ASSERT_TRUE(Eventually([] { return Input::KeyUp(KeyOf('w')); }));

  Input::StartTyping({10, 10}, {100, 20});
  desktop.Do("type Hi!");
  std::string typed;
  Eventually([&] {
    for (const Keystroke& stroke : Input::Keystrokes()) typed += stroke.text;
    return typed.size() >= 3;
  });
  EXPECT_EQ(typed, "Hi!");
  Input::SetClipboard("晨曦");
  EXPECT_EQ(Input::Clipboard(), "晨曦");

  Do("windowsize %1 640 200");
  EXPECT_TRUE(Eventually([] { return Screen::Size() == glm::ivec2(640, 200); }));
  Screen::Resize(854, 480);
  EXPECT_TRUE(Eventually([] { return Screen::Size() == glm::ivec2(854, 480); }));
  EXPECT_EQ(Screen::DisplaySize(), glm::ivec2(1600, 900));
  Screen::SetFullScreen(true);
  EXPECT_TRUE(Screen::IsFullScreen());
  Screen::SetFullScreen(false);
  EXPECT_FALSE(Screen::IsFullScreen());
}

// The letters typed right after a click on a field are read before the frame that hands the field the focus.
// The window does not ask the desktop's compositor to stand aside for it: the desktop draws it as any other window.
TEST_F(RealWindow, TheDesktopsCompositorKeepsDrawingTheWindow) {
  const std::unique_ptr<FILE, decltype(&pclose)> answer(popen("xprop -name Kelm _NET_WM_BYPASS_COMPOSITOR", "r"),
                                                        pclose);
  ASSERT_TRUE(answer);
  std::string said;
  for (int letter; (letter = fgetc(answer.get())) != EOF;) said += static_cast<char>(letter);
  EXPECT_THAT(said, testing::AnyOf(HasSubstr("no such atom"), HasSubstr("= 0")));
}

// What is drawn reaches the desktop's screen once the frame is presented.
TEST_F(RealWindow, APresentedFrameIsShownOnTheDesktop) {
  const std::array<uint8_t, 3> magenta{255, 0, 255};
  EXPECT_TRUE(Eventually([&] {
    const bool shown = desktop.PixelAt(200, 150) == magenta;
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return shown;
  }));
}

// The picture comes the bottom row first, as a texture does; the desktop shows it the right way up, its hot spot kept
// inside it.
TEST_F(RealWindow, ThePointerShowsItsPictureTheRightWayUp) {
  constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kWhite = 0xffffffff;
  // Two pixels a row: red and white at the bottom, then green, then blue at the top.
  const std::vector<uint8_t> rgba = {255, 0,   0,   255, 255, 255, 255, 255, 0,   255, 0,   255,
                                     255, 255, 255, 255, 0,   0,   255, 255, 255, 255, 255, 255};
  Cursor::SetPicture(rgba, {2, 3}, {1, 7});
  Do("mousemove 30 40");
  VirtualDesktop::Picture shown;
  ASSERT_TRUE(Eventually([&] {
    shown = desktop.PointerPicture();
    return shown.width == 2 && shown.height == 3;
  })) << shown.width
      << " x " << shown.height;
  EXPECT_EQ(shown.pixels, (std::vector<uint32_t>{kBlue, kWhite, kGreen, kWhite, kRed, kWhite}));
  EXPECT_EQ(shown.hotX, 1);
  EXPECT_EQ(shown.hotY, 2);

  // Hidden and shown again on the desktop, then the system's own.
  Cursor::SetVisible(false);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  Cursor::SetVisible(true);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  Cursor::UseSystemPicture();
  EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

TEST_F(RealWindow, WhatIsTypedRightAfterAClickReachesTheFieldThatItFocuses) {
  Input::StopTyping();
  Do("mousemove 30 40 click 1 type --delay 1 wanderer2");
  std::string typed;
  ASSERT_TRUE(Eventually([&] {
    if (Input::MouseUp()) Input::StartTyping({10, 10}, {100, 20});
    for (const Keystroke& stroke : Input::Keystrokes()) typed += stroke.text;
    return typed.size() >= 9;
  })) << typed;
  EXPECT_EQ(typed, "wanderer2");
  Input::StopTyping();

  // A click that gives no field the focus leaves the keys to the game.
  Do("click 1");
  ASSERT_TRUE(Eventually([] { return Input::MouseUp(); }));
  Eventually([] { return !Input::IsTyping() && !HostWindow::Current()->IsTypingForPress(); });
  EXPECT_FALSE(SDL_IsTextInputActive());
  // Nor is a key then any text.
  desktop.Do("key w");
  std::string stray;
  ASSERT_TRUE(Eventually([&] {
    for (const Keystroke& stroke : Input::Keystrokes()) stray += stroke.text;
    return Input::KeyUp(KeyOf('w'));
  }));
  EXPECT_EQ(stray, "");
}

}  // namespace
}  // namespace kelm
