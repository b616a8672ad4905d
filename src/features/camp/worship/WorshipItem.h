// A marker that leads the player to a god statue: shown while an NPC is named for it, and a tap walks there.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class WorshipItem : public Component {
 public:
  void RefreshItem(const Any& obj);
  void ItemClicked();

  int npcID = 0;  // 0 for none

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<Node> show;
};

}  // namespace kelm
