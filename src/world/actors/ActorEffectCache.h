// The effects that hang on an actor's anchors, so that they outlast a change of its body.
#pragma once

#include "base/List.h"
#include "base/Ref.h"

namespace kelm {

class Actor;
class Effect;

class ActorEffectCache {
 public:
  void addAnchor(const Ref<Effect>& effect, int anchor);
  void reset();
  // Moves the effects off the body that is about to go.
  void changebody(Actor& actor);
  // Hangs them on the new one.
  void reAdd(Actor& actor);

 private:
  struct Hung {
    Ref<Effect> effect;
    int anchor;
  };

  List<Hung> m_hung;
};

}  // namespace kelm
