// The actor that the user controls. There is one, kept across maps. Its moves and their reports to the server are
// defined in movement/PlayerMovement.cpp.
#pragma once

#include "world/actors/Actor.h"

namespace kelm {

class AttackLib;

class Player : public Actor {
 public:
  Player();

  void UnInit() override;
  bool Update() override;
  bool IsMain() const override;
  void Selected(bool needMove) override;
  void onSceneLoadComplete(const Ref<SpriteL>& root);

  // States.

  void ToRun() override;
  void ToIdle() override;
  void ToHurt() override;
  void ToWalkBack() override;
  void ToRoll() override;
  void ToRollBack() override;
  void ontoState(enumActorState state) override;
  void OnDeadLogic(bool already) override;
  void ToReLive() override;
  void showDeadUI();

  // Fighting.

  // Announces a hit. The listeners ask isShowHitedState.
  void InHitedState(bool hit);
  bool isShowHitedState() const;
  // The reach of the skill that automatic fighting uses next, or 0.
  float getAttackDis() const;

  // Riding.

  void sendRide(bool riding) override;
  void rideDown() override;
  void rideUp(bool showmsg) override;
  // The seconds of walking a path after which the player mounts.
  static int autoRideUp();

  // Whether the player may move.

  // By joystick, by click or along a path.
  bool CanRockerMove(bool isShowMsg) const;
  // Held by more than a buff, a skill or a roll.
  bool IsNoMove(bool isShowMsg) const;
  bool isFollowed(bool isShowMsg) const;
  bool canMoveByAction(bool isShowMsg) const;
  bool canMoveByAuto() const;
  // Whether the player faces within 45 degrees of that direction.
  bool canMoveBack(Vec3 direction) const;
  bool canTransMap() const;

  // Moving.

  bool TryRoll();
  void SendRockerCMD();
  // Looks at what is around the new position: teleporters, areas, drops, and whatever offers the main button.
  // With `checkMove`, only if the player stands still.
  void SetMoveUpdate(bool useInstance, bool checkMove);
  void onMoveStop(bool sendCmd);
  void _MoveStart(Movebase& mover, const List<Vec3>& path, int pathCount) override;
  void _MoveUpdate(Movebase& mover) override;
  void _MoveStep(Movebase& mover, int pathIndex, int pathCount) override;
  void _MoveStop(bool sendCmd, enumMoveType moveType) override;
  void _MoveFail(Movebase& mover) override;

  // The path that is about to start is the server's, so it is not reported back.
  static inline bool serverMoveTo = false;

  bool autoFollow = true;  // The camera turns with a path.
  float rollCD = 8;
  Ptr<AttackLib> attackList;
  bool InIntelligenceFight = false;  // As of the start of the last scene load.

 protected:
  void Assemble() override;
  void OnInit() override;
  Ptr<sp2dTopInfo> creatTopInfo() override;
  void OnSetMapPosition(Vec3& position) override;

 private:
  void AutoFightUpdate();
  void BreakInvisibleUpdate();
  bool MayChangeGait() const;

  bool _noMoveByBuff() const;
  bool IsHeldByScene() const;
  void AnnouncePath(const Movebase& mover, const List<Vec3>& path, int pathCount);
  void ReportPathEnd();
  void updateSpeed(const Movebase& mover);
  void ResetSpeed();

  static inline int _r = 0;  // autoRideUp, once it has been read.

  bool isPlayerHit = false;
  List<uint64_t> BreakInvisibleLi;  // Those whom the player has revealed.

  // Real times.
  double rollTime = -kInfinity;
  double movebymapTime = 0;   // Of the last position report on a path.
  double movebymapStart = 0;  // Of the path's start, and a second later for each attempt to mount.
  enumMoveRockerState rockeSendState = enumMoveRockerState::Init;  // As last reported.
};

}  // namespace kelm
