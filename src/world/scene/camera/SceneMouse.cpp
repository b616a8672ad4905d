/*
 * Follows one button from press to release by polling Input once a frame, and falls back to
 * Phase::Canceled in a frame that continues no press.
 */
#include "world/scene/camera/SceneMouse.h"

#include "engine/platform/Input.h"

namespace kelm {

void SceneMouse::onUpdate(float movesqr) {
  const auto button = static_cast<MouseButton>(id);
  const Vec2 pointer = Input::MousePosition();
  if (Input::MouseDown(button)) {
    Press(pointer);
  } else if (_down && Input::MouseHeld(button)) {
    TestMove(pointer - _mousePosition, movesqr);
    // Moves on even in a stationary frame, so slow drift never adds up: with `movesqr` 0.01, steps
    // of 0.05 end in a click.
    _mousePosition = pointer;
  } else if (_down && Input::MouseUp(button)) {
    Release(pointer, movesqr);
  } else {
    Clear();
  }
}

void SceneMouse::Clear() {
  _move = false;
  _down = false;
  _phase = Phase::Canceled;
  _deltaPosition = Vec2(0);
  _mousePosition = Vec2(0);
}

void SceneMouse::Press(Vec2 pointer) {
  Clear();
  _phase = Phase::Began;
  _mousePosition = pointer;
  _down = true;
  onMouseDown(*this);
}

void SceneMouse::Release(Vec2 pointer, float movesqr) {
  // A first movement on the release frame still makes a drag: TestMove sets `_move`, and no click
  // follows.
  if (!_move) TestMove(pointer - _mousePosition, movesqr);
  _phase = Phase::Ended;
  onMouseUp(*this);
  if (!_move) onMouseClick(*this);
}

void SceneMouse::TestMove(Vec2 moved, float movesqr) {
  if (SqrLength(moved) <= movesqr) {
    _phase = Phase::Stationary;
    return;
  }
  _phase = Phase::Moved;
  _deltaPosition = moved;
  _move = true;
  onMouseMove(*this);
}

}  // namespace kelm
