/*
 * Ties a reward box to its table row and reads its points, icons, text and rewards from there.
 * InitConfig sets the id, the row and the locked state together; later changes of state come from
 * outside.
 */
#include "features/emblems/AchievementRewarBoxInfoItem.h"

#include "config/tables/Achievement.h"
#include "features/bag/BagCommonItem.h"

namespace kelm {

void AchievementRewarBoxInfoItem::InitConfig(int prizeId) {
  id = prizeId;
  state = kLocked;
  m_config = ConfigMgr::GetAchievementAchievementrewardCfg(prizeId);
}

// A negative value in the table is raised to 0 before the cast, since it would otherwise turn into
// a huge number of points that no kind could reach.
uint32_t AchievementRewarBoxInfoItem::achievementPoint() const {
  return m_config ? static_cast<uint32_t>(std::max(m_config->achievementPointValue, 0)) : 0;
}
int AchievementRewarBoxInfoItem::type() const { return m_config ? m_config->achievementType : 0; }
std::string AchievementRewarBoxInfoItem::iconClosed() const { return m_config ? m_config->BoxIcon : std::string(); }
std::string AchievementRewarBoxInfoItem::iconOpen() const { return m_config ? m_config->BoxOpen : std::string(); }
std::string AchievementRewarBoxInfoItem::boxDescribe() const {
  return m_config ? m_config->BoxDescribe : std::string();
}

// Builds a new list on each call, empty without a row, and skips entries whose id is not positive.
List<Ptr<BagCommonItem>> AchievementRewarBoxInfoItem::RewardList() const {
  List<Ptr<BagCommonItem>> rewards;
  if (!m_config) return rewards;
  for (const auto& reward : m_config->Reward) {
    if (reward.ID > 0) rewards.Add(MakeBagItem<BagCommonItem>(reward.ID, reward.Value));
  }
  return rewards;
}

Ptr<AchievementRewarBoxInfoItem> AchievementRewardBoxDataLibrary::GetItemById(int id) const {
  return mList.Find([&](const Ptr<AchievementRewarBoxInfoItem>& item) { return item->id == id; });
}

}  // namespace kelm
