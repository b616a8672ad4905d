// The actor that the user controls.
#pragma once

#include "combat/AttackLib.h"
#include "world/actors/Actor.h"

namespace kelm {

class Player : public Actor {
 public:
  void InHitedState(bool hit);
  void ToIdle() override;
  void onSceneLoadComplete(const Ref<SpriteL>& root);
  bool InIntelligenceFight = false;
  void SetMoveUpdate(bool useInstance, bool checkMove);

  bool canTransMap() const;
  bool CanRockerMove(bool showMessage);

  Ptr<AttackLib> attackList = New<AttackLib>();
};

}  // namespace kelm
