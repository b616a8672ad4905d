// The joystick: a finger, the movement keys or both mouse buttons steer the main player. It also has the ride button.
#pragma once

#include "engine/scene/Component.h"
#include "world/actors/enumMoveType.h"

namespace kelm {

class Button;
class Camera;
class Player;
class Sprite;

class CtrolMove : public Component {
 public:
  // Nothing while there is no main screen.
  static Ref<CtrolMove> inst() { return _cm; }
  // Runs along the camera's view until RemoveMove.
  static void UpMove();
  static void RemoveMove();

  // What a knob at `angle` (0 is left, 90 up) makes of the present gait of a player on foot.
  static enumMoveRockerState NextGait(enumMoveRockerState gait, float angle, bool canMoveBack);

 private:
  enum class Drive { Forward = -2, Keys = -1, Idle = 0, Pressed = 1, Dragging = 2 };

  void OnCreated() override;
  void OnStarted() override;
  void Update() override;
  void OnHidden() override;

  void OnBgDown(Ref<Button> area);
  void OnBgRelease(Ref<Button> area);
  void OnRide(Ref<Button> button);

  void DriveByKeys();
  void ShowRideIcon();
  Vec2 FingerIn(const Ref<Node>& space) const;
  void setCtrlBg();
  Vec2 setCtrlCenter();
  void onTap();
  void OnTouchMove(Vec2 offset, bool setbar);
  void playerRocker(const Ref<Player>& player, float angle, enumMoveRockerState forwardState);
  void onTapRelease(bool stop);

  static inline Ref<CtrolMove> _cm;
  static inline Drive m_isTap = Drive::Keys;

  Ref<Button> m_BgItem;        // The touch area. Its origin is its lower left corner.
  Ref<Node> m_viewRoot;        // The pad, a sibling of the touch area.
  Ref<Sprite> m_CenterSprite;  // The knob, a child of the pad.
  Ref<Button> m_ride;
  Ref<Sprite> m_rideSprite;
  Ref<Camera> m_Camera;
  int fingerId = -1;
};

}  // namespace kelm
