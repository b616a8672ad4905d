// Moves an actor by direction, and rolls it. The main player steps against the navigation mesh and reports as it goes.
// Others run to where the server last saw them, and reckon on from there.
#pragma once

#include <optional>

#include "world/actors/movement/Movebase.h"

namespace kelm {

class MoveByRocker : public Movebase {
 public:
  static constexpr float rollSpeed = 20;
  static constexpr float rollTime = 0.6f;
  static constexpr float rollEffect = 5;  // The seconds by which the roll's dust outlasts it.
  static constexpr float cancelLockedTime = 0.5f;
  static constexpr float movebackRatio = 0.6f;

  MoveByRocker();

  void ReSet() override;
  void OnSetData() override;
  void Move(float deltaTime) override;

  void SetMoveData(const Ref<Actor>& actor, float moveRad, enumMoveRockerState state, Vec3 currentPos);
  void SetMoveData(const Ref<Actor>& actor, Vec3 forward, enumMoveRockerState state, Vec3 currentPos);
  void showRemoteAccess() const;

  static bool IsRoll(enumMoveRockerState state);

 private:
  void _setmove(const Ref<Actor>& actor, float moveRad, Vec3 moveForward, enumMoveRockerState state, Vec3 currentPos);
  void BeginCatchingUp(enumMoveRockerState state);
  void setIsOn(enumMoveRockerState state);
  void Walk(bool backwards);
  void Face(Vec3 direction);

  void MoveMain(float deltaTime);
  void MoveRelayed(float deltaTime);
  void CatchUp(float deltaTime);
  std::optional<Vec3> NextStep(float deltaTime);
  bool getDeltatV(Vec3& step, float deltaTime, float speed);
  bool AttackRotate();

  Vec3 m_currentPos = kZero;  // Where the move was reported from.
  bool isOn = false;          // The actor has got there.
  float _rolltime = 0;        // What is left of the roll.

  // Real times.
  double attackTime = 0;  // Of the last turn to the actor's target.
  double removeTime = 0;  // At which a relayed move gives up waiting for news.
};

}  // namespace kelm
