// Keeps a camera on an orbit round a target. Rotation, distance and focus are eased, and scenery in the way pulls the
// camera in. Drags turn it; the wheel and pinches zoom.
#pragma once

#include <optional>

#include "base/Signal.h"
#include "core/motion/TweenRotation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "world/scene/camera/SceneMouse.h"

namespace kelm {

class Camera;

class SceneLookData : public Component {
 public:
  // A number that moves to its target at an even pace.
  class tween_float {
   public:
    // Unless the target is within `checkDistance` of `v` already.
    bool TryStartTween(float v, float checkDistance);
    float tween(float time, float mult);
    void Set(float v);

    float delta() const { return r - start; }
    bool canTween() const { return t > 0; }
    float now() const { return temp; }
    float res() const { return r; }

   private:
    float r = 0;
    float start = 0;
    float t = 0;
    float temp = 0;
  };

  SceneLookData();

  void SetTransformLook(const Ref<Camera>& camera);
  bool CanLogic() const;
  // One frame's step.
  void onFollow();
  // These two end every ease at once. The second disregards the scenery.
  void validateNow();
  void renderNowTarget();

  // Turns about one axis only: that of the larger movement.
  void onRotation(float tx, float ty);
  void onRotationByMouseMove(float ratio);
  virtual void addRotationY(float y);
  void addRotationX(float x);
  void addDistance(float d);
  void SetRotationX(float minx, float maxx);
  void SetRotate(float x, float y, float z);
  void SetRotate(Vec3 rotation);
  // Where the rotation is heading.
  Vec3 getRotate() const { return _rotate2.res(); }

  // Auto-follow: after a delay the camera swings behind the target.
  void setTweenFollow(bool follow, bool restart);
  void checkTweenFollowRestart();
  void clearTween(bool rotation);

  Signal<> execComplete;  // After every step.
  Ref<Node> target;
  float targetY = 1.4f;  // Of the focus above the target.
  Ref<Node> looker;
  Ref<Node> rotateTransform;  // If set, the camera keeps turned towards it.

  float speedMouseWheel = 0.51f;
  float speedRotateX = 0.2f;
  float speedRotateY = 0.32f;
  float minDistance = 2;
  float maxDistance = 20;
  float minRotateX = -40;
  float maxRotateX = 70;
  float _distance = 15;  // As wanted, before the scenery has its say.

  bool use_rotate_axes = false;
  bool locked = false;
  bool locked_rotation = false;
  bool locked_hit = false;
  bool locked_user = false;
  bool lockAutoFollow = false;
  bool showCtrl = false;  // Switched by a developer command.

  float hitStep = 0.4f;
  float hitHeight = 1;  // The camera stays this far above the scenery.

  // The speeds of the eases.
  float ratioDis_in = 6;
  float ratioDis_out = 3;
  float ratioTween = 17.6f;
  float ratioTweenFollow = 1;
  float ratioTween_targetpos = 5;
  float ratioTweenFollowDelay = 1.5f;

 protected:
  static constexpr uint32_t hitLayer =
      Layer::Mask(Layer::kGround) | Layer::Mask(Layer::kObstacle) | Layer::Mask(Layer::kScenery);
  static constexpr float mouseMoveSqr = 0.001f;

  void LateUpdate() override;
  virtual void OnUpdteLogic();
  virtual void onMouseMove(const SceneMouse& mouse);
  virtual void onMouseClick(const SceneMouse& mouse);
  virtual void onMouseWheel();
  // The drag, click and wheel of a frame without a pinch.
  void ReadMouse();
  // The pinch, by the places of its two fingers.
  void onTouches(Vec2 first, Vec2 second);

  SceneMouse _mouse{0};
  bool _canTouchMult = false;  // A pinch has begun.
  float ratioTween_use = ratioTween;

 private:
  void onMouserCLickself(const SceneMouse& mouse);
  void Zoom(float d);
  void execFollow(bool useHit, float timeAdd);
  void ChooseYaw();
  void StepRotation(float timeAdd);
  // Degrees added to the camera's own pitch and yaw, so that a wall close behind leaves it its nearest distance.
  struct Clearance {
    float lift = 0;
    float swing = 0;
  };
  // Rising over a wall close behind, or where nothing above has room, swinging aside; nothing where none is needed or
  // none helps.
  Clearance ClearWall(Vec3 focus) const;
  // Eases the added pitch and yaw towards `wanted`, and turns the camera by them.
  void Clear(const Clearance& wanted, float timeAdd);
  float FreeDistance(Vec3 focus, Vec3 direction) const;
  // Nothing that stops the camera stands between that place and the target's knees or the focus over its head, so
  // that all of it is seen.
  bool SeesBody(Vec3 eye) const;
  // Props or walls near that place, a tree's crown or a house beside the way to the target, would fill much of the
  // picture.
  bool CrowdedView(Vec3 eye, float range) const;
  // Of the rays through a grid across the picture from that place, those that meet a wall or a roof before they have
  // gone most of the way to the target.
  int HouseRays(Vec3 eye, float range) const;
  struct Lens {
    Quat turn;
    float across = 0;  // Half the width and the height of the picture a metre ahead.
    float up = 0;
    // Through that point of the picture, from -1 to 1 across and up.
    Vec3 Way(float x, float y) const { return Normalized(turn * Vec3(x * across, y * up, 1)); }
  };
  std::optional<Lens> GetLens() const;
  float StepDistance(float timeAdd);

  tween_float _distanceTween;
  tween_float _lift;   // Degrees of pitch added over a wall close behind.
  tween_float _swing;  // Degrees of yaw added beside a wall close behind with no room above.
  TweenRotation _rotate2;
  double ratioTweenFollowTime = 0;  // The real time at which auto-follow begins; 0 is off.
  bool ratioDis_do = false;         // The next step jumps to the distance.
  Vec3 _targetpos{0};
  Vec2 oldPosition1{0};
  Vec2 oldPosition2{0};
};

}  // namespace kelm
