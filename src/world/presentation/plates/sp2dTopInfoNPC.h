// An NPC's plate: title, name and task sign.
#pragma once

#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {

enum class enumTaskStatus;

class sp2dTopInfoNPC : public sp2dTopInfo {
 public:
  bool UpdateName() override;
  bool UpdateNPC() override;
  void UpdateNPC(enumTaskStatus status);
  void ReUse() override;
};

}  // namespace kelm
