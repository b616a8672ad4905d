// The guild window's panel that upgrades one building: its level, the funds it needs and the conditions.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class GuildUpgrade : public SBasePanel {
 public:
  // The building type the panel shows.
  static inline int CurrentBuildingType = 1;

  void ReFresh(int buildingType);
  void Jurisdiction();
  void DoAfterShow() override;
};

}  // namespace kelm
