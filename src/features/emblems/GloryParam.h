// The page that the glory window opens on, and the achievement kind that its achievement page starts from.
#pragma once

#include "features/emblems/AchievementInfoItem.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

// The pages of the glory window, by index.
enum class GloryType { Achievement = 0, Fame = 1, Title = 2 };

class GloryParam : public IWinParam {
 public:
  GloryType type = GloryType::Achievement;
  AchievementModuleType acType = AchievementModuleType::None;
};

}  // namespace kelm
