// Turns one mouse button, or a single finger, into presses, drags, releases and clicks.
#pragma once

#include "base/Delegate.h"
#include "base/Math.h"

namespace kelm {

class SceneMouse {
 public:
  using MouseCallBack = Delegate<void(const SceneMouse&)>;
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  explicit SceneMouse(int cid) : id(cid) {}

  // Once a frame. A frame's movement counts as a drag if its square exceeds `movesqr`.
  void onUpdate(float movesqr);
  void Clear();

  Phase phase() const { return _phase; }
  Vec2 mousePosition() const { return _mousePosition; }
  Vec2 deltaPosition() const { return _deltaPosition; }
  bool hasMove() const { return _move; }

  MouseCallBack onMouseDown;
  MouseCallBack onMouseUp;
  MouseCallBack onMouseMove;
  MouseCallBack onMouseClick;

 private:
  void Press(Vec2 pointer);
  void Release(Vec2 pointer, float movesqr);
  void TestMove(Vec2 moved, float movesqr);

  int id;
  Phase _phase = Phase::Canceled;
  Vec2 _mousePosition{0};
  Vec2 _deltaPosition{0};
  bool _move = false;
  bool _down = false;
};

}  // namespace kelm
