// Runs the movements of the actors.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Actor;

class ActorMoveMgr : public ISingleton<ActorMoveMgr> {
 public:
  bool StopMove(const Ref<Actor>& actor, bool send, bool stop, bool atOnce);
  void Map_SetMoveData(const List<Vec3>& path, const Ref<Actor>& actor);
};

}  // namespace kelm
