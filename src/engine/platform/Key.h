// The keyboard's keys. The numbers are stored in players' key bindings, so they never change.
#pragma once

#include <string>

namespace kelm {

// A key that prints a character has that character's lower-case ASCII code: KeyOf('w').
enum class Key : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Pause = 19,
  Escape = 27,  // also a phone's back key
  Space = 32,
  Delete = 127,
  Keypad0 = 256,
  Keypad9 = 265,
  KeypadPeriod,
  KeypadDivide,
  KeypadMultiply,
  KeypadMinus,
  KeypadPlus,
  KeypadEnter,
  KeypadEquals,
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  RightShift = 303,
  LeftShift,
  RightControl,
  LeftControl,
  RightAlt,
  LeftAlt,
  Count
};

constexpr Key KeyOf(char lowerCase) { return static_cast<Key>(lowerCase); }

// "W", "Alpha1", "Space", "UpArrow", "F1"; the decimal code for a key without a name.
std::string KeyName(Key key);

}  // namespace kelm
