// What all movers share. ActorMoveMgr lends one to an actor for the length of a move.
//
// A mover calls its actor, which may stop or replace the move. The mover is then back in its pool with no actor, so
// after any such call it checks before it goes on.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "core/pools/IPoolObject.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/enumMoveType.h"
#include "world/actors/movement/MoveEffectLogic.h"

namespace kelm {

class Actor;

class Movebase : public IPoolObject {
 public:
  void UnInit() override;
  void ReSet() override;

  // The move has been set up.
  virtual void OnSetData();
  // A frame's step, unless the move is paused. Ends the move if the actor has turned to something else.
  virtual void TryMove(float deltaTime);
  virtual void Move(float deltaTime) = 0;

  void sleep(float seconds);
  bool isSleep() const;

  const enumMoveType m_type;
  Ref<Actor> m_actor;
  Vec3 target = kZero;      // Zero for none.
  bool changeState = true;  // The move may switch the actor's animation.
  bool isLastMove = false;  // It has replaced a mover of another kind.
  bool isNew = false;       // It left the pool for the current request.

 protected:
  // How far above and below a walker the ground is sought.
  static constexpr float kGroundLift = 3;
  static constexpr float kGroundReach = 8;

  Movebase(enumMoveType type, enumActorLogicState logicState);

  void EndMove(bool sendCmd);

  enumActorLogicState logicState;  // The flag that the actor holds for as long as it makes this move.

 private:
  void Wake();
  bool HasGivenUp() const;

  MoveEffectLogic moveLogic;
  double _sleepTime = 0;  // The real time at which a pause ends, or 0.
};

}  // namespace kelm
