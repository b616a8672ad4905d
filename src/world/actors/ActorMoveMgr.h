// Runs the movements of the actors.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Actor;
class Movebase;

class ActorMoveMgr : public ISingleton<ActorMoveMgr> {
 public:
  bool StopMove(const Ref<Actor>& actor, bool send, bool stop, bool atOnce);
  Ref<Movebase> GetMove(const Ref<Actor>& actor) const;
  void Map_SetMoveData(const List<Vec3>& path, const Ref<Actor>& actor);
};

}  // namespace kelm
