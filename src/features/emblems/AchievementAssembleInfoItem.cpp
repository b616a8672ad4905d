/*
 * Keeps achievements and reward boxes in groups by kind, and finds an achievement by id across the
 * groups. Entries are first made from config by the Init methods, then InitNetData lays the
 * received values over them, so the config step must come first. The library's own id index is
 * built by IndexAchievements and has to be rebuilt after achievements are added, or FindItem will
 * miss them.
 */
#include "features/emblems/AchievementAssembleInfoItem.h"

#include "protocol/Progress.h"

namespace kelm {

void AchievementAssembleInfoItem::Clear() {
  curType = AchievementModuleType::None;
  achievementProgress = 0;
  achievementReward = 0;
  achievementLib.ClearAllToCache();
  achievementRewarBoxLib.ClearAllToCache();
  // The index must go together with the lists: its items are back in the cache, and
  // InitAchievement would hand them out as known.
  m_byId.Clear();
}

Ptr<AchievementInfoItem> AchievementAssembleInfoItem::InitAchievement(AchievementModuleType type, int id) {
  curType = type;
  // A repeated id returns the existing item without another InitConfig, so its received state is
  // kept.
  if (const Ptr<AchievementInfoItem> known = m_byId.GetOr(id)) return known;
  const Ptr<AchievementInfoItem> item = achievementLib.NewItemToEnd();
  item->InitConfig(id);
  m_byId.Set(id, item);
  return item;
}

Ptr<AchievementRewarBoxInfoItem> AchievementAssembleInfoItem::InitAchievementRewardBox(AchievementModuleType type,
                                                                                       int id) {
  curType = type;
  if (const Ptr<AchievementRewarBoxInfoItem> known = achievementRewarBoxLib.GetItemById(id)) return known;
  const Ptr<AchievementRewarBoxInfoItem> box = achievementRewarBoxLib.NewItemToEnd();
  box->InitConfig(id);
  return box;
}

void AchievementAssembleInfoItem::InitNetData(const ClientAchievementSortInfo& info) {
  achievementReward = info.achievementReward();
  achievementProgress = info.achievementProgress();
  // Reads the reward bits and the progress, so both are assigned first.
  SetBoxCollectState();
  for (const ClientAchievementInfo& entry : info.achievementInfoList()) {
    // An id that config did not create is skipped.
    if (const Ptr<AchievementInfoItem> item = UpdateDataListItem(entry.id())) item->InitNetData(entry);
  }
}

// Bit n of achievementReward stands for the box at position n: 5, binary 101, marks the first and
// third as taken. A locked box whose points are reached then becomes kReached; with a progress of
// 120, a box at 100 does and one at 200 stays locked. Taken boxes are left alone, because the
// second test asks for kLocked.
void AchievementAssembleInfoItem::SetBoxCollectState() {
  int position = 0;
  for (const Ptr<AchievementRewarBoxInfoItem>& box : achievementRewarBoxLib) {
    if ((achievementReward >> (position % 32)) & 1u) box->state = AchievementRewarBoxInfoItem::kTaken;
    if (achievementProgress >= box->achievementPoint() && box->state == AchievementRewarBoxInfoItem::kLocked) {
      box->state = AchievementRewarBoxInfoItem::kReached;
    }
    ++position;
  }
}

Ptr<AchievementInfoItem> AchievementAssembleInfoItem::UpdateDataListItem(uint32_t id) const {
  return m_byId.GetOr(static_cast<int>(id));
}

// The total is the last box's points, which relies on boxes being added in ascending order;
// without boxes it is 0.
uint32_t AchievementAssembleInfoItem::achievementProgressTotal() const {
  const auto& boxes = achievementRewarBoxLib.mList;
  return boxes.IsEmpty() ? 0 : boxes.Last()->achievementPoint();
}

// Finds the first box that is either not reached or not yet taken. With boxes at 100 and 200, a
// progress of 120 and the first taken, that is the second; once all are reached and taken there is
// none.
Ptr<AchievementRewarBoxInfoItem> AchievementAssembleInfoItem::NextRewardItem() const {
  return achievementRewarBoxLib.mList.Find([&](const Ptr<AchievementRewarBoxInfoItem>& box) {
    return achievementProgress < box->achievementPoint() || box->state != AchievementRewarBoxInfoItem::kTaken;
  });
}

Ptr<AchievementAssembleInfoItem> AchievementAssembleDataLibrary::GetItemByType(AchievementModuleType type) const {
  return mList.Find([&](const Ptr<AchievementAssembleInfoItem>& group) { return group->curType == type; });
}

Ptr<AchievementAssembleInfoItem> AchievementAssembleDataLibrary::GetOrAddGroup(AchievementModuleType type) {
  if (const Ptr<AchievementAssembleInfoItem> known = GetItemByType(type)) return known;
  const Ptr<AchievementAssembleInfoItem> group = NewItemToEnd();
  // A group from the pool still holds the achievements, boxes and points of its last kind.
  group->Clear();
  // Set after Clear, which resets the kind to None; GetItemByType finds the group by it.
  group->curType = type;
  return group;
}

Ptr<AchievementInfoItem> AchievementAssembleDataLibrary::FindItem(int id) const { return m_byId.GetOr(id); }

void AchievementAssembleDataLibrary::IndexAchievements() {
  m_byId.Clear();
  for (const Ptr<AchievementAssembleInfoItem>& group : mList) {
    // If two groups hold the same id, the item of the earlier group stays in the index.
    for (const Ptr<AchievementInfoItem>& item : group->achievementLib) m_byId.TryAdd(item->id, item);
  }
}

void AchievementAssembleDataLibrary::Clear() {
  // The index refers to items of groups that go back to the cache, so it is emptied with them.
  m_byId.Clear();
  ClearAllToCache();
}

}  // namespace kelm
