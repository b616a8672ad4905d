/*
 * Sorts SDL's events by type: keys, text, pointer and fingers go to Input, while quitting, pausing
 * and focus go to Application. Positions leave here in pixels counted from the lower left. Forward
 * takes one event at a time, and Read belongs after the last event of a frame, because the time it
 * notes dates the buttons of the next frame. The finger table lives on between frames, so one
 * DesktopEvents must see a touch from start to end.
 */
#include "engine/platform/DesktopEvents.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"

namespace kelm {
namespace {

// Holds only for runs of keys whose values follow one another without a gap, in the same order as
// SDL's.
Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

Key ToKey(const SDL_Keysym& key) {
  static const std::map<SDL_Keycode, Key> special = {
      {SDLK_PAUSE, Key::Pause},
      {SDLK_AC_BACK, Key::Escape},
      {SDLK_KP_0, Key::Keypad0},
      {SDLK_KP_PERIOD, Key::KeypadPeriod},
      {SDLK_KP_DIVIDE, Key::KeypadDivide},
      {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
      {SDLK_KP_MINUS, Key::KeypadMinus},
      {SDLK_KP_PLUS, Key::KeypadPlus},
      {SDLK_KP_ENTER, Key::KeypadEnter},
      {SDLK_KP_EQUALS, Key::KeypadEquals},
      {SDLK_UP, Key::UpArrow},
      {SDLK_DOWN, Key::DownArrow},
      {SDLK_RIGHT, Key::RightArrow},
      {SDLK_LEFT, Key::LeftArrow},
      {SDLK_INSERT, Key::Insert},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown},
      {SDLK_RSHIFT, Key::RightShift},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RCTRL, Key::RightControl},
      {SDLK_LCTRL, Key::LeftControl},
      {SDLK_RALT, Key::RightAlt},
      {SDLK_LALT, Key::LeftAlt},
  };
  // The digit row goes by place, since some layouts print its digits only with Shift.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
    return After(KeyOf('1'), key.scancode - SDL_SCANCODE_1);
  // SDL places 0 after 9 in its scancodes, so it cannot join the run above.
  if (key.scancode == SDL_SCANCODE_0) return KeyOf('0');
  // Up to Delete, SDL's key codes are ASCII, and Key has to use the same numbers for the cast to
  // hold. Latin letters thus follow the layout: the key a French keyboard marks A gives 'a',
  // though it sits where Q is on an American one. A Cyrillic letter's code is too high for this
  // test and goes on to the next.
  if (key.sym > 0 && key.sym <= SDLK_DELETE) return static_cast<Key>(key.sym);
  // So do the letters of a layout that has no Latin ones.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return After(KeyOf('a'), key.scancode - SDL_SCANCODE_A);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return After(Key::F1, key.sym - SDLK_F1);
  // SDL's keypad run starts at 1, ours at Keypad0, hence the added 1: SDLK_KP_3 lands three steps
  // after Keypad0. The keypad's 0 is in the table.
  if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9) return After(Key::Keypad0, key.sym - SDLK_KP_1 + 1);
  const auto found = special.find(key.sym);
  return found != special.end() ? found->second : Key::None;
}

void ForwardKey(const SDL_KeyboardEvent& event) {
  const Key key = ToKey(event.keysym);
  if (key != Key::None) Input::Post(KeyEvent{key, event.state == SDL_PRESSED});
}

// SDL counts desktop points from the upper left.
void ForwardPointer(int x, int y) {
  const float density = Screen::PixelDensity();
  // The top row must come out as the highest: with a height of 1080 and a density of 1, y = 0
  // gives 1079 and y = 1079 gives 0.
  Input::Post(MouseMoveEvent{{x * density, Screen::Height() - 1 - y * density}});
}

// SDL stamps an event as it reads it from the desktop, which it does at the start of a frame: the event came at some
// moment since the reading before. It is given the earliest of those moments (or its stamp, where a desktop stamps
// earlier still), so that a quick double tap read across a slow frame is not taken for two taps far apart.
void ForwardButton(const SDL_MouseButtonEvent& event, double lastRead) {
  const bool down = event.state == SDL_PRESSED;
  // The position goes first, so that the press or release counts where it happened even if no
  // motion event came before it.
  ForwardPointer(event.x, event.y);
  const double ago = static_cast<double>(SDL_GetTicks() - std::min(event.timestamp, SDL_GetTicks())) / 1000;
  const double stamped = Clock::RealTime() - ago;
  // If the last reading was at 10.00 s and a press is stamped 10.28 s, it is dated 10.00 s. Before
  // the first reading lastRead is negative and the stamp stands.
  const double at = lastRead >= 0 ? std::min(stamped, lastRead) : stamped;
  if (event.button == SDL_BUTTON_LEFT) Input::Post(MouseButtonEvent{MouseButton::Left, down, at});
  if (event.button == SDL_BUTTON_RIGHT) Input::Post(MouseButtonEvent{MouseButton::Right, down, at});
  if (event.button == SDL_BUTTON_MIDDLE) Input::Post(MouseButtonEvent{MouseButton::Middle, down, at});
}

void ForwardWindowChange(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Application::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Focus ends a pause too, so a window that gains it without a restore event does not stay
      // paused. When both events come, SetPaused ignores the second.
      Application::SetPaused(false);
      return Application::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Once the focus is gone, key releases go to another window, and keys held at that moment
      // would otherwise seem down for good.
      Input::Post(ReleaseAllEvent{});
      return Application::SetFocus(false);
  }
}

}  // namespace

void DesktopEvents::Forward(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return Application::SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return Application::SetPaused(false);
    case SDL_WINDOWEVENT:
      return ForwardWindowChange(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ForwardKey(event.key);
    case SDL_TEXTINPUT:
      return Input::PostText(event.text.text);
    case SDL_TEXTEDITING:
      return Input::Post(CompositionEvent{event.edit.text});
    case SDL_TEXTEDITING_EXT:
      // SDL allocates this longer text and leaves it to the receiver to free, which must wait
      // until the event is posted. The plain editing event carries its text inside itself.
      Input::Post(CompositionEvent{event.editExt.text});
      return SDL_free(event.editExt.text);
    case SDL_MOUSEMOTION:
      return ForwardPointer(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ForwardButton(event.button, m_readAt);
    case SDL_MOUSEWHEEL:
      return Input::Post(WheelEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return ForwardFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return ForwardFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return ForwardFinger(event.tfinger, TouchPhase::Ended);
  }
}

void DesktopEvents::Read() { m_readAt = Clock::RealTime(); }

// Gives each finger the lowest free index and keeps it until the finger lifts. If fingers 70 and
// 71 hold 0 and 1 and 70 lifts, a new finger 93 gets 0 while 71 stays 1.
void DesktopEvents::ForwardFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  auto finger = std::ranges::find(m_fingers, std::optional<int64_t>(event.fingerId));
  if (finger == m_fingers.end()) {
    // A move or lift without a known start has no index to report and is dropped.
    if (phase != TouchPhase::Began) return;
    finger = std::ranges::find(m_fingers, std::optional<int64_t>());
    // Growing the vector may move it, so the iterator has to be taken anew from emplace.
    if (finger == m_fingers.end()) finger = m_fingers.emplace(finger);
    *finger = event.fingerId;
  }
  // SDL gives touches as fractions of the window from its top: y = 0.25 in a height of 1000
  // becomes 750.
  const glm::vec2 position{event.x * Screen::Width(), (1 - event.y) * Screen::Height()};
  Input::Post(TouchEvent{static_cast<int>(finger - m_fingers.begin()), phase, position});
  // The slot is emptied, not removed, since removing it would shift the indices of the fingers
  // after it.
  if (phase == TouchPhase::Ended) finger->reset();
}

}  // namespace kelm
