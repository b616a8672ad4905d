/*
 * Gives a key a readable name. KeyName works out letters, digits, keypad digits and function keys
 * from their distance to the first key of their run, and looks up the others in a table. A code
 * that is in neither becomes its decimal number, so the result is never empty.
 */
#include "engine/platform/Key.h"

#include <map>
#include <string_view>

namespace kelm {
namespace {

const std::map<Key, std::string_view>& SingularNames() {
  // Built on the first call, so it is ready even for code that runs while other globals are still
  // being set up. The views point at literals, which last as long as the program.
  static const std::map<Key, std::string_view> names = {
      {Key::None, "None"},
      {Key::Backspace, "Backspace"},
      {Key::Tab, "Tab"},
      {Key::Return, "Return"},
      {Key::Pause, "Pause"},
      {Key::Escape, "Escape"},
      {Key::Space, "Space"},
      {Key::Delete, "Delete"},
      {KeyOf('\''), "Quote"},
      {KeyOf(','), "Comma"},
      {KeyOf('-'), "Minus"},
      {KeyOf('.'), "Period"},
      {KeyOf('/'), "Slash"},
      {KeyOf(';'), "Semicolon"},
      {KeyOf('='), "Equals"},
      {KeyOf('['), "LeftBracket"},
      {KeyOf('\\'), "Backslash"},
      {KeyOf(']'), "RightBracket"},
      {KeyOf('`'), "BackQuote"},
      {Key::KeypadPeriod, "KeypadPeriod"},
      {Key::KeypadDivide, "KeypadDivide"},
      {Key::KeypadMultiply, "KeypadMultiply"},
      {Key::KeypadMinus, "KeypadMinus"},
      {Key::KeypadPlus, "KeypadPlus"},
      {Key::KeypadEnter, "KeypadEnter"},
      {Key::KeypadEquals, "KeypadEquals"},
      {Key::UpArrow, "UpArrow"},
      {Key::DownArrow, "DownArrow"},
      {Key::RightArrow, "RightArrow"},
      {Key::LeftArrow, "LeftArrow"},
      {Key::Insert, "Insert"},
      {Key::Home, "Home"},
      {Key::End, "End"},
      {Key::PageUp, "PageUp"},
      {Key::PageDown, "PageDown"},
      {Key::RightShift, "RightShift"},
      {Key::LeftShift, "LeftShift"},
      {Key::RightControl, "RightControl"},
      {Key::LeftControl, "LeftControl"},
      {Key::RightAlt, "RightAlt"},
      {Key::LeftAlt, "LeftAlt"},
  };
  return names;
}

// Meaningful only inside a run of consecutive codes: F5 is 286 and F1 is 282, so 4 steps.
int StepsFrom(Key first, Key key) { return static_cast<int>(key) - static_cast<int>(first); }

}  // namespace

std::string KeyName(Key key) {
  // Codes are those of lower-case letters, the name is upper-case: 'w' is 22 steps from 'a', and
  // 'A' + 22 is 'W'.
  if (key >= KeyOf('a') && key <= KeyOf('z')) return {static_cast<char>('A' + StepsFrom(KeyOf('a'), key))};
  if (key >= KeyOf('0') && key <= KeyOf('9')) return "Alpha" + std::to_string(StepsFrom(KeyOf('0'), key));
  if (key >= Key::Keypad0 && key <= Key::Keypad9) return "Keypad" + std::to_string(StepsFrom(Key::Keypad0, key));
  // F1 is zero steps from itself, hence the 1 added: 293 is 11 steps on and gives "F12".
  if (key >= Key::F1 && key <= Key::F12) return "F" + std::to_string(StepsFrom(Key::F1, key) + 1);
  const auto named = SingularNames().find(key);
  return named != SingularNames().end() ? std::string(named->second) : std::to_string(static_cast<int>(key));
}

}  // namespace kelm
