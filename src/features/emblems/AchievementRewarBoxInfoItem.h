// One reward box of an achievement kind, which the kind's points open.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

class BagCommonItem;

struct AchievementAchievementrewardConfig;

class AchievementRewarBoxInfoItem : public Object {
 public:
  // The states are ordered: a higher number is further along, from locked through reached to
  // taken.
  static constexpr int kLocked = 1;
  static constexpr int kReached = 2;
  static constexpr int kTaken = 3;

  // Puts the state back to locked, so a reused box must have its state worked out again
  // afterwards.
  void InitConfig(int prizeId);

  const Row<AchievementAchievementrewardConfig>& config() const { return m_config; }
  uint32_t achievementPoint() const;
  int type() const;
  std::string iconClosed() const;
  std::string iconOpen() const;
  std::string boxDescribe() const;
  List<Ptr<BagCommonItem>> RewardList() const;

  // The id in the reward table, and the key by which the library's GetItemById finds the box.
  int id = 0;
  // Not read from the row, which knows nothing of the player's progress.
  int state = kLocked;

 private:
  Row<AchievementAchievementrewardConfig> m_config;
};

class AchievementRewardBoxDataLibrary : public BaseCacheLibrary<AchievementRewarBoxInfoItem> {
 public:
  Ptr<AchievementRewarBoxInfoItem> GetItemById(int id) const;
};

}  // namespace kelm
