// The player's gods.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class UIGodshipMgr : public ISingleton<UIGodshipMgr> {
 public:
  void RequestGodshipData();
  bool HasUpgradeableItem() const;
};

}  // namespace kelm
