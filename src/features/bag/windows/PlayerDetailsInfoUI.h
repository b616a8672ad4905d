// The worn-equipment panel of the character sheet.
#pragma once

#include "engine/scene/Component.h"
#include "features/mounts/fashion/FashionData.h"

namespace kelm {

class PlayerProperty;

class PlayerDetailsInfoUI : public Component {
 public:
  // The kind of equipment that the panel's tab shows; the bag's wear tests read it too.
  static inline FashionData::EquipmentType CurrentWorkEquipmentType = FashionData::EquipmentType::NEquip;

  void ShowTabs(FashionData::EquipmentType type);
  // Shows that player's details, with the worn equipment or without.
  void InitData(const Ptr<PlayerProperty>& property, bool isMainPlayer, bool showEquip);
};

}  // namespace kelm
