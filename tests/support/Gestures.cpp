/*
 * Turns gestures into events posted to Input, and runs frames after them so that the client takes
 * them in. TapAt and DragAcross are put together from the mouse steps, so frames pass between a
 * press and its release.
 */
#include "tests/support/Gestures.h"

#include <cctype>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace kelm {

Vec2 ScreenPointOf(const Node& node, Vec2 offset) {
  return Camera::ForLayer(node.GetLayer())->WorldToScreenPoint(node.ToWorld({offset, 0}));
}

void MouseDownAt(Vec2 screenPoint) {
  // The move goes first, so that the press finds the pointer already at the point.
  Input::Post(MouseMoveEvent{screenPoint});
  Input::Post(MouseButtonEvent{MouseButton::Left, true});
  RunFrames();
}

void MoveMouseTo(Vec2 screenPoint, int frames) {
  // Read once, before the first move, so that the steps are even: from 0 to 100 in 5 frames gives
  // 20, 40, 60, 80 and 100.
  const Vec2 from = Input::MousePosition();
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Post(MouseMoveEvent{Lerp(from, screenPoint, static_cast<float>(frame) / static_cast<float>(frames))});
    RunFrames();
  }
}

void ReleaseMouse() {
  Input::Post(MouseButtonEvent{MouseButton::Left, false});
  RunFrames();
}

void TapAt(Vec2 screenPoint) {
  MouseDownAt(screenPoint);
  ReleaseMouse();
}

void DragAcross(Vec2 from, Vec2 to) {
  MouseDownAt(from);
  MoveMouseTo(to, 5);
  RunFrames(6);
  ReleaseMouse();
}

void TypeText(std::string_view text) {
  Input::PostText(text);
  RunFrames();
}

void TypeOnKeyboard(std::string_view text) {
  for (const char character : text) {
    // The key is looked up in lower case while the text keeps its case: 'A' presses the key of 'a'
    // and brings "A". std::tolower is undefined for a negative char, hence the cast.
    const Key key = KeyOf(static_cast<char>(std::tolower(static_cast<unsigned char>(character))));
    Input::Post(KeyEvent{key, true});
    Input::PostText(std::string(1, character));
    Input::Post(KeyEvent{key, false});
  }
  while (Input::HasQueuedEvents()) RunFrames();
  RunFrames();
}

}  // namespace kelm
