// Runs the movements of the actors.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

enum class enumMoveRockerState;

class Actor;
class Movebase;

class ActorMoveMgr : public ISingleton<ActorMoveMgr> {
 public:
  void Skill_SetMoveData(const Ref<Actor>& actor, Vec3 target, float speed);
  void Rocker_SetMoveData(const Ref<Actor>& actor, float moveRad, enumMoveRockerState state, Vec3 currentPos);
  bool StopMove(const Ref<Actor>& actor, bool send, bool stop, bool atOnce);
  Ref<Movebase> GetMove(const Ref<Actor>& actor) const;
  void Map_SetMoveData(const List<Vec3>& path, const Ref<Actor>& actor, float remDis = 0, bool chserver = false);
};

}  // namespace kelm
