// The ring of five magic balls that an actor carries. The main player's ring looks for a target and casts by itself;
// every ring sends its balls, one after the other, at the target of that cast. It sits on the ring's effect.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class IThrower;
class SkillDB;

class SkillBall : public Component {
 public:
  static constexpr int kBallCount = 5;

  // With `shieldingEffect` there is no model, and the balls fly unseen.
  void Init(const Ref<Actor>& actor, const Ptr<SkillDB>& db, bool shieldingEffect);
  void UnInit();
  // The thrower hears AllArrived once for each ball.
  void DoAttack(const Ref<IThrower>& thrower, uint64_t targetId);

 private:
  void Update() override;
  void OnHidden() override;
  Ref<Node> Ring() const;
  void ShowBalls();
  void SearchTarget();
  Routine AttackInTurn(uint64_t targetId);
  void BallAttack(int ball, uint64_t targetId, Vec3 aim);
  Ref<Node> TakeBall(int ball);

  bool Initialized = false;
  bool IsReal = false;  // The main player's.
  bool NeedSearch = true;
  bool Disposed = false;
  bool ShieldingEffect = false;
  Ref<Actor> OActor;
  Ptr<SkillDB> skilldb;
  float Speed = 30;
  Vec3 ActorCachePos{0};
  Ref<IThrower> m_thrower;
  int m_launched = 0;
};

}  // namespace kelm
