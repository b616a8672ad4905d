// Whatever can be pressed. Its hit area is the BoxCollider on its node; how it looks is up to that node's graphics.
//
// A press that ends over the button raises `down`, `up`, `clicked` and `released`, in that order. Sliding off raises
// `up` and gives up the click, and sliding back on takes it up again. `released` follows every `down`; the template's
// `release` handler only a release in sight.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"

namespace kelm {

class Camera;

// The mouse, or a finger.
struct Pointer {
  static constexpr int kMouse = -1;

  int fingerId = kMouse;
  Vec2 position{0, 0};  // in screen pixels
  Vec2 start{0, 0};     // where it came down
};

class Button : public Component {
 public:
  // From `down` to `up`.
  bool IsPressed() const { return m_pressed; }
  // From `down` to `released`, wherever the pointer has gone.
  bool IsHeld() const { return m_held; }
  // The pointer that holds the button, or that last did.
  const Pointer& Touch() const { return m_touch; }
  // Where that pointer is, in the space of a node.
  Vec2 TouchIn(const Node& space) const;

  // Switches the hit area. Looking grey is a separate matter, of the sprites.
  bool IsClickable() const;
  void SetClickable(bool clickable);

  // The nearest button above this one's node, or nothing.
  Ref<Button> ParentButton() const;
  // The camera through which it is pressed, or nothing.
  Ref<Camera> GetCamera() const;

  // Flips the node's toggle, if it has one, then raises `clicked` and calls the template's handler.
  void Click();

  Signal<Ref<Button>> down;
  Signal<Ref<Button>> up;
  Signal<Ref<Button>> clicked;
  Signal<Ref<Button>> released;
  // Notches away from the player. The wheel goes to the first button that listens, from the one under the mouse up.
  Signal<float> wheeled;

  // What a template binds. Each is called with the button, after the signal.
  Handler press;
  Handler click;
  Handler release;

  // Presses on the buttons below this one's node are also its own, except for their clicks.
  bool hearsChildren = false;
  // The button spends something (makes, buys, sells, sends): the second tap of a double tap, on it or at its place,
  // comes to nothing (the input manager's rule).
  bool spends = false;
  // A click may end the button's window (a talk paged to its end). The second tap of a double tap, which would land
  // on whatever the closing uncovered, comes to nothing; a double tap on a button that stays shown still acts twice.
  bool closes = false;
  static constexpr double kDoubleTapSeconds = 0.5;

 protected:
  void OnHidden() override;

 private:
  friend class Press;

  void Hold(const Pointer& pointer);
  void SetPressed(bool pressed);
  void Release(bool inSight = true);

  Pointer m_touch;
  bool m_pressed = false;
  bool m_held = false;
};

}  // namespace kelm
