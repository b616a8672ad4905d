// The player's achievements.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class UIAchievementMgr : public ISingleton<UIAchievementMgr> {
 public:
  void RequestAchiementData();
  bool CanCollectAchievementToSingle(int kind) const;
};

}  // namespace kelm
