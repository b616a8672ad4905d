// The skills of one actor.
#pragma once

#include "base/Ref.h"

namespace kelm {

class Actor;

class ActorSkill : public Object {
 public:
  explicit ActorSkill(Actor& owner) : mpOwner(owner) {}

  virtual void Init();
  virtual void UnInit();
  virtual void ReSet();
  bool CanMove() const;
  Actor& mpOwner;
};

}  // namespace kelm
