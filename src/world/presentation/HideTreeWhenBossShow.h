// Takes the scenery round a boss out of the view, so that the camera can see the fight.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class HideTreeWhenBossShow : public Component {
 public:
  // Keeps clearing the way as the boss moves.
  static void hide(const Ref<Node>& centre, float radius);
  // Switches on everything under the roots.
  static void show();

  List<Ref<Node>> objects;  // The roots of what may be hidden.

 private:
  void OnCreated() override;
  void Update() override;
  void HideAroundBoss();

  Ref<Node> go;
  Vec3 pre_hide_pos = kZero;
  float radius = 0;
};

}  // namespace kelm
