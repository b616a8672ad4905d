// The main player's plate.
#pragma once

#include "world/presentation/plates/sp2dTopInfoHuman.h"

namespace kelm {

class sp2dTopInfoPlayer : public sp2dTopInfoHuman {
 public:
  bool UpdateHp() override;
  bool UpdateName() override;
  void SetDefaultView() override;
};

}  // namespace kelm
