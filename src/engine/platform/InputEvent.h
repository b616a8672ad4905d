// What can happen to the mouse, the keyboard and the touch screen. The window and the tests post the same events.
// Positions are screen pixels with the origin at the lower left.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <variant>

#include "engine/platform/Key.h"

namespace kelm {

enum class MouseButton { Left, Right, Middle, Count };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct MouseMoveEvent {
  glm::vec2 position;
};

struct MouseButtonEvent {
  MouseButton button;
  bool down;
  // When it happened, in the clock's real seconds; left negative, it is the moment it is posted. A button's changes
  // are read one a frame, so in slow frames they are read well after they happened. The desktop gives the earliest
  // moment it may have happened: that of its reading before.
  double at = -1;
};

struct WheelEvent {
  float notches;  // positive away from the player
};

// A second "down" for a held key is an auto-repeat: text fields see it, KeyDown does not.
struct KeyEvent {
  Key key;
  bool down;
};

struct TouchEvent {
  int fingerId;
  TouchPhase phase;
  glm::vec2 position;
};

// Finished text. It ends a composition.
struct TextEvent {
  std::string text;
};

// What an input method has put together so far; empty when it gives up.
struct CompositionEvent {
  std::string text;
};

// The window lost the keyboard, so the releases of whatever is held will never come.
struct ReleaseAllEvent {};

using InputEvent = std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TouchEvent, TextEvent,
                                CompositionEvent, ReleaseAllEvent>;

}  // namespace kelm
