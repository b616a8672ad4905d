// The fixture for tests of movement: the player stands in a town from which everyone else has gone.
#pragma once

#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"

namespace kelm {

inline float GroundDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

class Walking : public InWorld {
 protected:
  static constexpr float kEast = kPi / 2;

  Walking();

  // Waits until the creature's actor stands there with its model.
  Ref<Actor> Meet(const SandboxWorld::Creature& creature);
  // Puts the player there, as if by a step.
  void StepTo(Vec3 position);
  void Steer(enumMoveRockerState state, float heading = kEast);
  [[nodiscard]] bool ComesToRest(const Ref<Actor>& actor, float seconds = 20);
  // The requests of a kind that have been sent since the last look.
  template <class T>
  List<T> Sent(ClientToServerCmd command = T::kRequest) {
    List<T> requests;
    for (int left = server.Unexpected(command); left > 0; --left) requests.Add(server.Expect<T>(command));
    return requests;
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  ActorMoveMgr& moves = ActorMoveMgr::Inst();
  Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
};

}  // namespace kelm
