// What the plates of all players have in common: health, title and guild badge.
#pragma once

#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

class sp2dTopInfoHuman : public sp2dTopInfo {
 public:
  bool UpdateHp() override;
  bool UpdateTitle() override;
  bool UpdateUnion() override;

 private:
  void ShowWornTitle();
  void ShowKillingTitle();
};

}  // namespace kelm
