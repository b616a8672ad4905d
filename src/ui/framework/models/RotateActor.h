// Turns a model in a window while the player drags across a button.
#pragma once

#include <optional>
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class GameSprite;

class RotateActor : public Component {
 public:
  Ref<GameSprite> actor() const;
  void set_actor(const Ref<GameSprite>& actor);
  void Reset();

  Ref<Button> roateBgBtn;
  bool canRotate = true;
  float sensitivityX = 1;  // Degrees for each unit dragged.
  Ref<Node> rotateTran;    // Turns with the model: its platform.

 private:
  void OnStarted() override;
  void OnHidden() override;
  void OnPress();
  void OnRelease();
  void BackgroundOverUpdate();
  void Rotate();
  Vec3 CalculateClickWorldPos() const;

  Ref<GameSprite> mActor;
  float rotationX = 0;
  std::optional<Vec3> vOrign;  // Where the drag last was.
};

}  // namespace kelm
