/*
 * Joins the count and state that the server reports for an achievement with its table row, and
 * answers callers from the two. InitConfig binds an item to an id and resets it, InitNetData or
 * InitData lays the reported progress over it, and the getters read the row on demand. A missing
 * row gives zeros and empty texts rather than an error. Whether the achievement before it is
 * finished is looked up in the groups that UIAchievementMgr holds.
 */
#include "features/emblems/AchievementInfoItem.h"

#include "config/tables/Achievement.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/UIAchievementMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {}  // namespace

void AchievementInfoItem::InitConfig(int achievementId) {
  id = achievementId;
  curCompleteNum = 0;
  state = 0;
  dataList.Clear();
  m_config = ConfigMgr::GetAchievementAchievementCfg(achievementId);
}

void AchievementInfoItem::InitNetData(const ClientAchievementInfo& info) {
  curCompleteNum = info.completeCount();
  state = info.status();
}

// Fetches the row again only when the id changes, so the comparison has to come before the id is
// overwritten.
void AchievementInfoItem::InitData(int achievementId, uint32_t completeNum, uint32_t newState) {
  if (achievementId != id) m_config = ConfigMgr::GetAchievementAchievementCfg(achievementId);
  id = achievementId;
  curCompleteNum = completeNum;
  state = newState;
}

// The sub-types that count coin are fixed here by number: 1 with 6 or 7, and 5 with 2.
// CurCompleteNum and completeCount both ask this, so progress and target stay in the same unit.
bool AchievementInfoItem::NeedGoldConvert() const {
  if (!m_config) return false;
  const int sub = m_config->achievementSubType;
  const int subSub = m_config->achievementSubSunType;
  return (sub == 1 && (subSub == 6 || subSub == 7)) || (sub == 5 && subSub == 2);
}

// The integer division drops a gold piece that is not yet full, so progress one copper short of
// the target still shows below it.
uint32_t AchievementInfoItem::CurCompleteNum() const {
  return NeedGoldConvert() ? static_cast<uint32_t>(curCompleteNum / UIUtility::kCopperInGold) : curCompleteNum;
}

int AchievementInfoItem::completeCount() const {
  if (!m_config) return 0;
  const int target = m_config->achievementObjectValue;
  return NeedGoldConvert() ? static_cast<int>(target / static_cast<int>(UIUtility::kCopperInGold)) : target;
}

std::string AchievementInfoItem::icon() const { return m_config ? m_config->achievementIcon : std::string(); }
std::string AchievementInfoItem::sName() const { return m_config ? m_config->achievementTitle : std::string(); }
std::string AchievementInfoItem::requirDesc() const { return m_config ? m_config->achievementDescribe : std::string(); }
uint32_t AchievementInfoItem::achievementPoint() const {
  return m_config ? static_cast<uint32_t>(m_config->achievementPoint) : 0;
}
int AchievementInfoItem::achievementDia() const { return m_config ? m_config->achievementDia : 0; }
int AchievementInfoItem::achievementGold() const { return m_config ? m_config->achievementGold : 0; }
int AchievementInfoItem::achievementEXP() const { return m_config ? m_config->achievementEXP : 0; }
int AchievementInfoItem::achievenmentDiamond() const { return m_config ? m_config->achievementJewel : 0; }
// The column holds 0 for a hidden achievement.
bool AchievementInfoItem::hiddenAchievement() const { return m_config && m_config->hiddenAchievement == 0; }
int AchievementInfoItem::beforeAchievement() const { return m_config ? m_config->beforeAchievement : 0; }
int AchievementInfoItem::achievementLevel() const { return m_config ? m_config->achievementLevel : 0; }
int AchievementInfoItem::linkID() const { return m_config ? m_config->linkID : 0; }

// Without a player the level counts as 0; without a row the level needed is 0 too, so such an
// achievement passes.
bool AchievementInfoItem::isOpenAchievement() const {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  const int level = me ? static_cast<int>(me->GetAttr(PlayerAttr::P_LEVEL)) : 0;
  return level >= achievementLevel();
}

// A predecessor that no group holds counts as finished, which also lets through an achievement
// that has none.
bool AchievementInfoItem::IsPrevComplete() const {
  const Ptr<AchievementInfoItem> before =
      UIAchievementMgr::Inst().AchievementAssembleLib().FindItem(beforeAchievement());
  return !before || before->state == kTaken;
}

// Hands out the member list itself, which the next call empties and refills; copy it to keep the
// items longer.
const List<Ptr<BagItem>>& AchievementInfoItem::RewardList() {
  dataList.Clear();
  if (!m_config) return dataList;
  for (const auto& reward : m_config->itemReward) {
    if (reward.ID <= 0) continue;
    dataList.Add(BagMgr::Inst().NewBagItemFromId(reward.ID, reward.Value, ItemBindType::OutBind));
  }
  return dataList;
}

Ptr<AchievementInfoItem> AchievementDataLibrary::GetItemById(int id) const {
  return mList.Find([&](const Ptr<AchievementInfoItem>& item) { return item->id == id; });
}

}  // namespace kelm
