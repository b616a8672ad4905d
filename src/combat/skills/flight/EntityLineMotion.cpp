/*
 * Moves its node towards a target's body each frame, tells the thrower on arrival and then
 * destroys the node.
 */
#include "combat/skills/flight/EntityLineMotion.h"

#include "combat/skills/flight/IThrower.h"
#include "engine/scene/Clock.h"
#include "world/actors/Actor.h"
#include "world/presentation/model/ResAnchor.h"

namespace kelm {

void EntityLineMotion::Init(const Ref<IThrower>& thrower, const Ref<Actor>& target, Vec3 cachePos, float speed) {
  Thrower = thrower;
  Target = target;
  TargetBody = target->GetAnchorTransForm(static_cast<int>(enumResAnchor::body));
  CachePos = cachePos;
  Speed = speed;
}

void EntityLineMotion::UnInit() { GetNode()->Destroy(); }

void EntityLineMotion::Update() {
  // The thrower ends with its map, and the stage does not.
  if (!Thrower) return UnInit();
  // Once the target is dead or released, the flight goes on to its last known position.
  if (Target && TargetBody && !Target->IsDead() && !Target->isRelease()) CachePos = TargetBody->Position();
  const Vec3 position = GetNode()->Position();
  const float step = Clock::DeltaTime() * Speed;
  GetNode()->SetPosition(MoveTowards(position, CachePos, step));
  // Measured from before the move: at speed 10 and 0.05 seconds the step is 0.5, so 0.4 away
  // arrives now.
  if (Distance(position, CachePos) > step) return;
  Thrower->AllArrived();
  UnInit();
}

}  // namespace kelm
