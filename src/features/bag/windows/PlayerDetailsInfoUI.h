// The character's details beside the bag: attributes, model and worn equipment, behind three equipment tabs.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PlayerProperty;

class PlayerDetailsInfoUI : public Component {
 public:
  void InitData(const Ptr<PlayerProperty>& property, bool isMainPlayer, bool showEquip);
  // 0 normal, 1 god, 2 fashion equipment.
  void ShowTabs(int equipType);
  int CurrentTab() const;
};

}  // namespace kelm
