/*
 * Clears the world of creatures and drops the requests that the entry caused, so that a movement
 * test sees just what its own steps send.
 */
#include "tests/support/Walking.h"

#include "world/actors/movement/MoveByRocker.h"

namespace kelm {

Walking::Walking() {
  world.Clear();
  server.Settle();
  Await("the player's model", [&] { return bool(hero->GetAnimator()); });
  server.ForgetRequests();
}

Ref<Actor> Walking::Meet(const SandboxWorld::Creature& creature) {
  // Searches again at each look, since the actor may not exist yet when the wait begins.
  const auto find = [&] { return ActorMgr::Inst().FindActor(creature->id); };
  Await("the creature", [&] { return find() && find()->GetAnimator(); });
  return find();
}

void Walking::StepTo(Vec3 position) {
  hero->SetPosition(position);
  RunFrames();
  hero->SetMoveUpdate(false, false);
}

void Walking::Steer(enumMoveRockerState state, float heading) {
  moves.Rocker_SetMoveData(hero, heading, state, hero->GetPosition());
}

bool Walking::ComesToRest(const Ref<Actor>& actor, float seconds) {
  return RunUntil([&] { return !moves.GetMove(actor); }, seconds);
}

}  // namespace kelm
