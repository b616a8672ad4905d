// The orbit controller of a map. It decides which input is the camera's rather than the interface's, and turns a click
// on the scene into selecting an actor or walking there.
#pragma once

#include <optional>

#include "world/scene/camera/SceneLookData.h"

namespace kelm {

class Actor;
class Button;
struct RayHit;

class SceneLookAction : public SceneLookData {
 public:
  static constexpr float kUsualMaxDistance = 15;

  // With `canMove` an actor is acted on and not only selected. The ground is walked to with either flag.
  bool clickSceneObject(bool canMove, bool pclogic);
  // No window keeps the input from the scene.
  bool canAction() const;
  // The text of the developer's readout.
  std::string OnGUIself() const;

  Ref<Button> m_box;      // Lies behind all windows and takes the presses on the scene. Without it nothing moves.
  float oladtargetY = 0;  // `targetY` as the scene set it.

 protected:
  void OnCreated() override;
  void OnUpdteLogic() override;
  void onMouseClick(const SceneMouse& mouse) override;
  // The ground or the actor under that point of the screen.
  static std::optional<RayHit> Pick(Vec2 screenPoint);

 private:
  using Buttons = List<Ref<Button>>;

  static Buttons getsp2dPressList();
  void ReadDesktop(const Buttons& pressed);
  void ReadTouches(const Buttons& pressed);
  void _onmousewheel(const Buttons& pressed);
  void RunWithBothButtons();
  void TurnByFinger();
  static float _execRotation(float v);
  // Notes a click, and tells whether it came within that many seconds of the last.
  bool IsSecondClick(float within, double at);
  static bool ClickActor(const Ref<Actor>& actor, bool act);

  bool _isdown = false;  // The left button went down on the scene.
  double _lastdown = 0;
  bool ismouse2move = false;
};

}  // namespace kelm
