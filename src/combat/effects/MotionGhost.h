// Makes a copy of an actor's model into an afterimage, frozen in one pose. The object need not be kept.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Actor;
class Node;
class SkillDB;

class MotionGhost {
 public:
  // `ghost` is destroyed after `duration` seconds. `animationName` is the hash of a state's name.
  MotionGhost(const Ref<Node>& ghost, float duration, Vec3 pos, Quat rotation, float animationTime, int animationName,
              const SkillDB& skilldb, const Ref<Actor>& actor);
};

}  // namespace kelm
