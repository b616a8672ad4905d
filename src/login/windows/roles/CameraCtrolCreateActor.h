// Moves the camera in to a close-up for the name step of role creation, and out again. It also holds the next button
// back until the figure's entrance has let go of the camera: a tap on it meanwhile is kept and taken as soon as the
// camera is free.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class Button;
class RotateActor;
class TimeUnit;

// Which of the two moves follows the curve.
enum class enumBaizerEffect { ZoomIn, ZoomOut, All };

class CameraCtrolCreateActor : public Component {
 public:
  // For the one that exists, if any.
  static void NextButtonCheck(bool hide);
  // While the next button waits for the entrance, its taps are kept for later.
  static bool HoldsNextBack();
  static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

  void NextBtnShowingControl(bool hide);

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  Ref<Actor> Figure() const;
  bool IsCameraFree() const;
  void CheckShowing();
  void SetWaiting(bool waiting);
  void AnimationInfoLog();
  float GetLookingPositionOffsetY() const;
  void OnNextBtn();
  void OnReturnBtn();
  void StartMove(enumBaizerEffect direction);
  void MoveMoment();
  Vec3 PlaceAt(float ratio) const;

  Ref<Button> m_nextBtn;
  Ref<Button> m_returnBtn;
  Ref<RotateActor> m_actor;
  Vec3 rotationOffset_camera{0, 18, 0};
  Vec3 initRotation_actor{0, 180, 0};
  Vec3 wantRotation_actor{0, 154, 0};
  Vec3 lookingPosOffset{0, 1.3f, -2};  // From the stand. Its height depends on the figure.
  bool m_useBezier = true;
  enumBaizerEffect m_bezierEffect = enumBaizerEffect::ZoomIn;
  Vec3 middlePosOffset{0};
  float moveTime = 2;  // On the move's own clock, which goes by steps and not by seconds.

  Ref<TimeUnit> timer;        // Checks whether the next button may show.
  bool m_waiting = false;     // The next button waits for the entrance.
  bool m_nextTapped = false;  // and was tapped meanwhile
  Ref<TimeUnit> timeUniter;   // Steps the move.
  bool m_pathKnown = false;   // For the figure that is shown now.
  Vec3 srcPos{0};
  Vec3 dstPos{0};
  float curTime = 0;
  enumBaizerEffect moveType = enumBaizerEffect::ZoomIn;
  Vec3 oldRotation_camera{0};
  Quat oldRotation_actor = kNoRotation;
};

}  // namespace kelm
