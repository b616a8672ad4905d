// The achievements of one kind, with the kind's points, its reward boxes and which of them are taken; and the list
// of all kinds.
#pragma once

#include <cstdint>

#include "base/Dict.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/emblems/AchievementInfoItem.h"
#include "features/emblems/AchievementRewarBoxInfoItem.h"
#include "protocol/Forward.h"

namespace kelm {

class AchievementAssembleInfoItem : public Object {
 public:
  // Empties a group that may come back from the pool.
  void Clear();
  Ptr<AchievementInfoItem> InitAchievement(AchievementModuleType type, int id);
  Ptr<AchievementRewarBoxInfoItem> InitAchievementRewardBox(AchievementModuleType type, int id);
  void InitNetData(const ProtoBuf::ClientAchievementSortInfo& info);
  // Boxes whose bit is set are taken, and those that the points reach are open; none goes back.
  void SetBoxCollectState();
  Ptr<AchievementInfoItem> UpdateDataListItem(uint32_t id) const;

  uint32_t achievementProgressTotal() const;
  // The first box still to take, reached or not; nothing once all are taken.
  Ptr<AchievementRewarBoxInfoItem> NextRewardItem() const;

  AchievementModuleType curType = AchievementModuleType::None;
  uint32_t achievementProgress = 0;
  uint32_t achievementReward = 0;  // bit i: the i-th box is taken
  AchievementDataLibrary achievementLib;
  AchievementRewardBoxDataLibrary achievementRewarBoxLib;

 private:
  Dict<int, Ptr<AchievementInfoItem>> m_byId;
};

class AchievementAssembleDataLibrary : public BaseCacheLibrary<AchievementAssembleInfoItem> {
 public:
  Ptr<AchievementAssembleInfoItem> GetItemByType(AchievementModuleType type) const;
  // The group of a kind, added at the end when there is none.
  Ptr<AchievementAssembleInfoItem> GetOrAddGroup(AchievementModuleType type);
  // The first achievement of that id, in the groups' order.
  Ptr<AchievementInfoItem> FindItem(int id) const;
  // Call once the groups are filled, so that FindItem answers from its index.
  void IndexAchievements();
  void Clear();
  int AchievementCount() const { return m_byId.Count(); }

 private:
  Dict<int, Ptr<AchievementInfoItem>> m_byId;
};

}  // namespace kelm
