// The mouse, keyboard and touch screen as they stand in this frame. Positions are screen pixels with the origin at the
// lower left. Nothing here changes during a frame.
#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/InputEvent.h"

namespace kelm {

struct TouchPoint {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{};
  glm::vec2 delta{};  // since the last frame

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// One step of typing: either text to insert, or a key (Backspace, LeftArrow, Return, ...) with its auto-repeats.
struct Keystroke {
  std::string text;
  Key key = Key::None;
  bool control = false;
  bool shift = false;
};

namespace Input {

// Down and Up are true for the one frame in which the change happened. While a text field has the keyboard, the keys
// are its own: in any frame in which one had it, and for a key held then until it is released, these answer as if
// the key were up, so that nothing else acts on what is typed.
bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
Key FirstKeyDown();  // None when no key went down

// The first finger on the screen also acts as the left button. The mouse never shows as a touch.
bool MouseDown(MouseButton button = MouseButton::Left);
bool MouseHeld(MouseButton button = MouseButton::Left);
bool MouseUp(MouseButton button = MouseButton::Left);
// When the button last went down or up, as it happened rather than as it was read: a double click is told by this.
double MouseChangedAt(MouseButton button = MouseButton::Left);
glm::vec2 MousePosition();
glm::vec2 MouseDelta();
// The movement as a steering axis. Divided by the frame time it is the distance in desktop points, so steering feels
// the same at every frame rate and pixel density.
glm::vec2 MouseAxis();
float Wheel();  // notches, positive away from the player

// In the order the fingers came down. A lifted finger stays listed for the frame in which it ended.
std::span<const TouchPoint> Touches();
int TouchCount();
const TouchPoint& TouchAt(int index);  // throws when there is no such touch

// A text field calls StartTyping while it has the focus; the input method opens its list beside the given rectangle.
void StartTyping(glm::vec2 fieldLowerLeft, glm::vec2 fieldSize);
void StopTyping();
bool IsTyping();
std::span<const Keystroke> Keystrokes();
const std::string& Composition();  // to be shown at the caret, not yet part of the text

std::string Clipboard();
void SetClipboard(const std::string& text);

// Queues an event for the coming frames. A press and its release never fall into the same frame, and the pointer stays
// where it was pressed or released for that frame, so a whole gesture may be posted at once.
void Post(InputEvent event);
void PostClick(glm::vec2 position, MouseButton button = MouseButton::Left);  // takes two frames
void PostKeyPress(Key key);                                                  // takes two frames
void PostText(std::string_view text);
bool HasQueuedEvents();

// Takes in the queued events. The frame loop calls this first in every frame.
void BeginFrame();

}  // namespace Input
}  // namespace kelm
