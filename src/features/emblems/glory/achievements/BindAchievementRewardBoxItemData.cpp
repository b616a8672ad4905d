/*
 * Draws one reward box from its record and keeps it current while the cell is shown. Binding
 * stores the record, fills the icon and the points, and ends in the same state refresh that an
 * achievement event runs later, so both paths draw alike. A click either asks for the box or shows
 * the reward's tip, according to the state in the stored record.
 */
#include "features/emblems/glory/achievements/BindAchievementRewardBoxItemData.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/emblems/AchievementAssembleInfoItem.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/glory/achievements/BindAchievementData.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(BindAchievementRewardBoxItemData, BaseItem,
          FIELDS(rewardItem, num, lockedSprite, unlockedSprite, completeSprite), HANDLERS(Open));

void BindAchievementRewardBoxItemData::OnStarted() {
  BaseItem::OnStarted();
  // A reward item without a button is accepted and gets no click wired from here.
  if (rewardItem->backBtn) rewardItem->backBtn->clicked += {this, &BindAchievementRewardBoxItemData::Open};
}

void BindAchievementRewardBoxItemData::BindData(const Any& data) {
  BaseItem::BindData(data);
  m_data = As<AchievementRewarBoxInfoItem>(data);
  if (!m_data) return;
  const auto rewards = m_data->RewardList();
  // A box with no rewards binds an empty value, so index 0 is read only when the list has an
  // entry.
  rewardItem->BindData(rewards.IsEmpty() ? Any() : Any(Ptr<BagItem>(rewards[0])));
  rewardItem->showTip = true;
  ShowState();
  num->SetText(ToText(m_data->achievementPoint()));
}

void BindAchievementRewardBoxItemData::ShowState() {
  if (!m_data) return;
  if (m_data->state == AchievementRewarBoxInfoItem::kReached) {
    // Made only when none is held, since this runs again on each matching event and would
    // otherwise start a second effect.
    if (!effect) effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CollectBox, rewardItem->GetNode());
  } else {
    UIEffectMgr::Inst().RemoveEffect(effect);
  }
  const bool taken = m_data->state == AchievementRewarBoxInfoItem::kTaken;
  UIUtility::SetSpriteGray(rewardItem->iconObj, taken);
  UIUtility::SetSpriteGray(rewardItem->qualityObj, taken);
  completeSprite->SetActive(taken);
  const auto group = UIAchievementMgr::Inst().AchievementAssembleLib().GetItemByType(
      static_cast<AchievementModuleType>(m_data->type()));
  // The lock follows the group's progress and not the record's state: with 30 points needed,
  // progress 30 unlocks and 29 does not. A missing group counts as not reached.
  const bool reached = group && group->achievementProgress >= m_data->achievementPoint();
  lockedSprite->SetActive(!reached);
  unlockedSprite->SetActive(reached);
}

void BindAchievementRewardBoxItemData::OnShown() {
  BaseItem::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Achievement_Event,
                              {this, &BindAchievementRewardBoxItemData::OnAchievementEvent});
}

void BindAchievementRewardBoxItemData::OnHidden() {
  BaseItem::OnHidden();
  UIEffectMgr::Inst().RemoveEffect(effect);
}

void BindAchievementRewardBoxItemData::OnAchievementEvent(const Any& change) {
  const auto news = As<UIAchievementMgr::AchievementRetnObj>(change);
  using enum UIAchievementMgr::AchievementRetnType;
  if (!news || !m_data || (news->type != AchievementReward && news->type != AchievementRewardBox)) return;
  const auto group = UIAchievementMgr::Inst().AchievementAssembleLib().GetItemByType(
      static_cast<AchievementModuleType>(m_data->type()));
  if (!group) return;
  // The library may hold another object for this id by now, so the cell takes that one before
  // drawing; if the id is not found it keeps the record it has.
  if (const auto current = group->achievementRewarBoxLib.GetItemById(m_data->id)) m_data = current;
  ShowState();
}

void BindAchievementRewardBoxItemData::Open() {
  if (!m_data) return;
  if (m_data->state == AchievementRewarBoxInfoItem::kReached) {
    Collect();
  } else {
    rewardItem->ShowTip();
  }
}

void BindAchievementRewardBoxItemData::Collect() {
  if (m_data) RequestRewardBox(m_data->id, m_data->RewardList());
}

}  // namespace kelm
