// The reward box of the monster attack on the city: how many boxes the attack has left, shown while the player stays
// in the attacked scene.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class UIMonsterAttackReward : public Component {
 public:
  void RefreshUI(const Any& count);
  void OnSceneChange(const Any& ignored);
  void OnClick();
  void CheckEfx();

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<sp2dUILabel> num;
  Ref<Node> root;
  Ref<Node> efx;
  bool firstTime = true;
};

}  // namespace kelm
