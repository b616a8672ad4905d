// Knows which kinds of thing are waiting for the player.
#pragma once

#include "base/Signal.h"
#include "core/ISingleton.h"

namespace kelm {

enum class RedpointType {
  None = 1,
  Attribute = 2,
  Skill = 4,
  Godship = 8,
  Fame = 16,
  Achv_Person = 32,
  Achv_Social = 64,
  Achv_Equip = 128,
  Achv_Adv = 256,
};

class RedpointMgr : public ISingleton<RedpointMgr> {
 public:
  void AddNotice(RedpointType kind);
  bool Contain(RedpointType kind) const;

  Signal<> OnDataChange;
};

}  // namespace kelm
