/*
 * Fills the achievement list of one kind and shows its progress towards the next reward box.
 * BindData and the news of taken rewards both find the kind's group, keep it in m_Data and redraw
 * through SetUpdateUI. That redraw also sets showTip on the reward slot, and OnClickReward goes by
 * it to choose between showing the tips and asking for the box.
 */
#include "features/emblems/glory/achievements/BindAchievementData.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Achievement.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/AchievementAssembleInfoItem.h"
#include "features/emblems/UIAchievementMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgBagFull = 100397;
constexpr int kMsgPoints = 100791;  // "points, the next box at points"

}  // namespace

COMPONENT(BindAchievementData, Component, FIELDS(rewardDesc, rewardItem), OPTIONAL(container), HANDLERS(OnClickReward));

// The first reward that the bag has no room for stops the loop with a message, and no request is
// sent. A box without rewards passes straight to the request.
void RequestRewardBox(int boxId, const List<Ptr<BagCommonItem>>& rewards) {
  for (const Ptr<BagCommonItem>& reward : rewards) {
    if (BagMgr::Inst().IsFullInBag(reward->id(), 1)) {
      AlertMgr::Inst().ShowMsg(kMsgBagFull);
      return;
    }
  }
  UIAchievementMgr::Inst().RequestAchievementBoxReward(static_cast<uint32_t>(boxId));
}

void BindAchievementData::OnCreated() {
  Component::OnCreated();
  // A list set in the scene is kept; otherwise the children are searched, inactive ones too. Since
  // the search may find none, the users of container test it.
  if (!container) container = GetNode()->GetComponentInChildren<ItemContainer>(Inactive::Include);
}

void BindAchievementData::OnStarted() {
  Component::OnStarted();
  // The slot's own click would only show its tips; here it may open the box instead.
  if (rewardItem && rewardItem->backBtn) rewardItem->backBtn->clicked += {this, &BindAchievementData::OnClickReward};
}

void BindAchievementData::OnShown() {
  Component::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Achievement_Event, {this, &BindAchievementData::OnAchievementEvent});
}

void BindAchievementData::OnAchievementEvent(const Any& change) {
  const auto news = As<UIAchievementMgr::AchievementRetnObj>(change);
  if (!news) return;
  using enum UIAchievementMgr::AchievementRetnType;
  // Changed data are not handled here: AchievementUI hears of them and calls BindData with its
  // kind.
  if (news->type != AchievementReward && news->type != AchievementRewardBox) return;
  int kind = 0;
  // The kind may arrive as either integer type, so both are tried. If it is neither, kind stays 0
  // and the lookup below decides.
  if (const auto number = As<uint32_t>(news->obj)) kind = static_cast<int>(*number);
  if (const auto number = As<int>(news->obj)) kind = *number;
  const auto group =
      UIAchievementMgr::Inst().AchievementAssembleLib().GetItemByType(static_cast<AchievementModuleType>(kind));
  if (!group) return;
  m_Data = group;
  SetUpdateUI(group);
}

void BindAchievementData::BindData(AchievementModuleType kind) {
  const auto group = UIAchievementMgr::Inst().AchievementAssembleLib().GetItemByType(kind);
  // A kind without a group leaves the former list and m_Data in place.
  if (!group) return;
  m_Data = group;
  SetUpdateUI(group);
}

List<Ptr<AchievementInfoItem>> BindAchievementData::Listed(const AchievementAssembleInfoItem& group) {
  // The order of SortByInfo, packed into one number per achievement so that a long list sorts quickly.
  std::vector<std::pair<uint64_t, Ptr<AchievementInfoItem>>> shown;
  shown.reserve(static_cast<size_t>(group.achievementLib.GetItemCount()));
  for (const Ptr<AchievementInfoItem>& item : group.achievementLib) {
    // The row must be tested before google is read from it. An achievement whose predecessor is
    // not complete is left out.
    if (!item->isOpenAchievement() || !item->IsPrevComplete() || !item->config() || item->config()->google == 0) {
      continue;
    }
    // The state fills the bits from 34 up, the link bit 33, the hidden flag bit 32 and the id the
    // low 32, so a later part only decides when the earlier ones are equal. ConvertLinkState must
    // give 0 or 1, or it would spill into the state. Flipping the id's top bit sorts negative ids
    // first: -1 becomes 0x7FFFFFFF and 5 becomes 0x80000005. State 1 with no other bits and id 5
    // gives 0x480000005.
    const uint64_t key = uint64_t(UIAchievementMgr::ConvertState(item->state)) << 34 |
                         uint64_t(UIAchievementMgr::ConvertLinkState(item->isHaveLinkID())) << 33 |
                         uint64_t(item->hiddenAchievement()) << 32 | (static_cast<uint32_t>(item->id) ^ 0x80000000u);
    shown.emplace_back(key, item);
  }
  // Compares the keys alone. Different ids give different keys, so the order is settled although
  // std::sort is not stable.
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  List<Ptr<AchievementInfoItem>> listed;
  listed.Reserve(static_cast<int>(shown.size()));
  for (auto& [key, item] : shown) listed.Add(std::move(item));
  return listed;
}

void BindAchievementData::SetUpdateUI(const Ptr<AchievementAssembleInfoItem>& group) {
  if (container) {
    container->BindData(Listed(*group));
    container->Show();
  }
  const auto next = group->NextRewardItem();
  // With every box taken there is no next one to name: the points stand alone.
  rewardDesc->SetText(
      next ? Utility::getMsgContentFromId(kMsgPoints, group->achievementProgress, next->achievementPoint())
           : ToText(group->achievementProgress));
  const Ref<Node> area = rewardItem->GetNode()->Parent();
  const bool reached = next && next->state == AchievementRewarBoxInfoItem::kReached;
  if (next) {
    area->SetActive(true);
    const auto rewards = next->RewardList();
    // The slot shows just the first reward; a box without rewards binds an empty value.
    rewardItem->BindData(rewards.IsEmpty() ? Any() : Any(Ptr<BagItem>(rewards[0])));
    // A reached box turns the tips off, which makes the next click open it.
    rewardItem->showTip = !reached;
    // Redraws come often while a box waits, so the effect is made only if none is held.
    if (reached && !effect) {
      effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CollectBox, rewardItem->GetNode());
    }
  } else {
    area->SetActive(false);
  }
  if (!reached) UIEffectMgr::Inst().RemoveEffect(effect);
}

void BindAchievementData::OnClickReward() {
  if (rewardItem->showTip) {
    rewardItem->ShowTip();
    return;
  }
  // Looked up again at the click, because the group may have moved on to another box since the
  // last redraw.
  const auto next = m_Data ? m_Data->NextRewardItem() : nullptr;
  if (!next) return;
  RequestRewardBox(next->id, next->RewardList());
}

}  // namespace kelm
