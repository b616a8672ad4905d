// The common page's practice panel: the next level's gain and costs, and the upgrade, which the panel refuses with a
// reason when the level, the college or the player's level stands in the way.
#pragma once

#include "features/lifeskills/windows/ManufacturingFightInfo.h"

namespace kelm {

class ManufacturingCommonFightInfo : public ManufacturingFightInfo {
 public:
  bool BindData(int type, int page) override;
  void OnClickFightUpgradeBtn();
  void OnClickFightUpgrade();

 private:
  Ptr<GuildRefinement> m_refinement;
  int m_currentType = 0;
  int m_currentPage = 0;
  Ptr<GuildRefinementConfig> m_refinementConfig;
  Ptr<GuildRefinementConfig> m_curRefinementConfig;
  int m_maxLv = 0;
  int m_curAttributeGain = 0;
};

}  // namespace kelm
