// One achievement of the player: how far the server says it has gone and whether its reward is taken, over its row.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;

struct AchievementAchievementConfig;

// The kinds of achievement: a column of both tables, the sort type on the wire, and the page's tab (kind - 1).
enum class AchievementModuleType { None = -1, Personal = 1, Social = 2, Develop = 3, Ordinary = 4, Sideline = 5 };

class AchievementInfoItem : public Object {
 public:
  // 0 no report yet, 1 under way, 2 done with the reward waiting, 3 reward taken.
  static constexpr uint32_t kUnderWay = 1;
  static constexpr uint32_t kDone = 2;
  static constexpr uint32_t kTaken = 3;

  // Also forgets what a pooled item last held.
  void InitConfig(int achievementId);
  void InitNetData(const ProtoBuf::ClientAchievementInfo& info);
  void InitData(int achievementId, uint32_t completeNum, uint32_t newState);

  // Nothing when the table has no row of the id.
  const Row<AchievementAchievementConfig>& config() const { return m_config; }
  // Amounts of coin are counted in whole gold.
  bool NeedGoldConvert() const;
  uint32_t CurCompleteNum() const;
  int completeCount() const;
  std::string icon() const;
  std::string sName() const;
  std::string requirDesc() const;
  uint32_t achievementPoint() const;
  int achievementDia() const;
  int achievementGold() const;
  int achievementEXP() const;
  int achievenmentDiamond() const;
  bool hiddenAchievement() const;
  int beforeAchievement() const;
  int achievementLevel() const;
  int linkID() const;
  bool isHaveLinkID() const { return linkID() != 0; }
  bool isOpenAchievement() const;
  // Whether the achievement before it has had its reward taken; one with none before it is ready.
  bool IsPrevComplete() const;
  // The item rewards, made afresh on every read.
  const List<Ptr<BagItem>>& RewardList();

  int id = 0;
  uint32_t curCompleteNum = 0;
  uint32_t state = 0;
  List<Ptr<BagItem>> dataList;

 private:
  Row<AchievementAchievementConfig> m_config;
};

class AchievementDataLibrary : public BaseCacheLibrary<AchievementInfoItem> {
 public:
  Ptr<AchievementInfoItem> GetItemById(int id) const;
};

}  // namespace kelm
