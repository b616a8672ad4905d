// Flies its node after an actor's body, tells the thrower when it gets there, and then destroys the node.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;
class IThrower;

class EntityLineMotion : public Component {
 public:
  // It flies to `cachePos` if the target is dead or gone before it has been seen.
  void Init(const Ref<IThrower>& thrower, const Ref<Actor>& target, Vec3 cachePos, float speed);
  void UnInit();

 private:
  void Update() override;

  Ref<IThrower> Thrower;
  Ref<Actor> Target;
  Ref<Node> TargetBody;
  Vec3 CachePos{0};
  float Speed = 0;
};

}  // namespace kelm
