// One pointer's way from coming down to being lifted, and the buttons that it holds meanwhile.
#pragma once

#include "engine/toolkit/controls/Button.h"

namespace kelm {

class Press {
 public:
  // `at` is when it came down, in the real clock's seconds.
  Press(int fingerId, Vec2 position, double at);

  int FingerId() const { return m_pointer.fingerId; }
  Vec2 Position() const { return m_pointer.position; }
  Vec2 Start() const { return m_pointer.start; }
  double At() const { return m_at; }
  const Ref<Button>& Target() const { return m_target; }
  bool IsNew() const;
  bool Holds(const Button& button) const;

  void Begin();
  // Comes to nothing: neither a button nor the scene behind them hears it.
  void Drop();
  void MoveTo(Vec2 position);
  // Releases all but `dragged`, and gives up the click.
  void GiveTo(const Button& dragged);
  // Whether it clicked its target.
  bool End();
  void Cancel();

 private:
  bool IsOverTarget() const;
  void LetGo(const Ref<Button>& button);

  Pointer m_pointer;
  double m_at;
  int m_firstFrame;
  Ref<Button> m_target;
  List<Ref<Button>> m_held;  // the target, and those above it that hear their children
  bool m_isDrag = false;
};

}  // namespace kelm
