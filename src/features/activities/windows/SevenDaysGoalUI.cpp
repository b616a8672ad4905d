/*
 * Draws the event's overall progress and the boxes along it. SevenDaysGoalUI binds when shown and
 * again on each Refresh news, building a new box record per row of the progress table. Each cell
 * then places itself by its score and takes its look from the record's state. A click checks the
 * live progress of the manager before it asks for the reward.
 */
#include "features/activities/windows/SevenDaysGoalUI.h"

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Target.h"
#include "core/utility/Texts.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/activities/SevenDaysGoalItem.h"
#include "features/bag/BagMgr.h"
#include "hud/tracker/PathMove.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(SevenDaysGoalUI, Component, FIELDS(bar, title, container));
COMPONENT(SevenDaysGoalItemUI, BaseItem, FIELDS(recvedObj, num, uiItem, rewardItem, PathMoveEFF, barLength));

namespace {

constexpr float kLightPath = 52;

}  // namespace

void SevenDaysGoalUI::OnShown() {
  BindData();
  WhileShown::Of(this).Listen(enumGameEvent::UI_SevenDays, {this, &SevenDaysGoalUI::Refresh});
}

void SevenDaysGoalUI::Refresh(const Any& obj) {
  const auto news = As<SevenDaysActivityMgr::SevenDaysRetnObj>(obj);
  if (news && news->type == SevenDaysActivityMgr::SevenDaysRetnType::Refresh) BindData();
}

void SevenDaysGoalUI::BindData() {
  const int percent = SevenDaysActivityMgr::Inst().ProgressPercent();
  title->SetText("(" + std::to_string(percent) + "%)");
  bar->GetNode()->SetActive(percent != 0);
  // The width is the share of the full length: 35 percent gives 0.35 * 900 = 315. At 0 the sprite
  // is hidden and its old width left alone.
  if (percent != 0) bar->SetDimensions({static_cast<float>(percent) / 100 * barLengh, bar->Dimensions().y});
  List<Ptr<SevenDaysGoalItem>> boxes;
  for (const auto& row : ConfigMgr::Inst().TargetJindu.configs()) {
    // The records hold only the table's values; whether a box is locked, ready or taken comes from
    // state() when its cell is bound.
    const auto& box = boxes.Add(New<SevenDaysGoalItem>());
    box->id = row->id;
    box->activeScore = row->activeScore;
    box->rewardId = row->rewardId;
  }
  container->ShowNewItems(boxes);
}

// --- A progress box.

void SevenDaysGoalItemUI::OnCreated() {
  BaseItem::OnCreated();
  uiItem->clicked += {this, &SevenDaysGoalItemUI::OnClickBox};
  // The light goes round the reward's icon.
  PathMoveEFF->SetRectPath(kLightPath, -kLightPath);
}

void SevenDaysGoalItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  m_boxItem = Cast<SevenDaysGoalItem>(data);
  num->SetText(std::to_string(m_boxItem->activeScore));
  // Sets mState, which the collider test below reads, so it must come first.
  set_state(m_boxItem->state());
  // A box at score 40 stands at 900 * 40 / 100 = 360. barLength has to match
  // SevenDaysGoalUI::barLengh, or the boxes no longer line up with the end of the bar.
  GetNode()->SetLocalX(static_cast<float>(barLength) * m_boxItem->activeScore / 100);
  // While the box can be taken, a touch goes through the reward's icon to the box.
  if (const auto collider = rewardItem->GetComponent<Collider>())
    collider->SetEnabled(mState != SevenDaysGoalItem::kClaimable);
  ShowReward(m_boxItem->rewardId);
}

void SevenDaysGoalItemUI::ShowReward(int rewardId) {
  const auto player = GameData::playerProperty();
  // The box's content depends on the player's profession, sex and level. Only its first item is
  // shown, with the first number of its id and minNum texts as item and count. With no content the
  // icon keeps what it had.
  const auto content = ConfigMgrEx::GetBoxSonEx(rewardId, player->prof(), player->sex(), player->level());
  if (!content || content->item.IsEmpty() || content->item[0].id.empty()) return;
  const int id = Utility::SplitToInts(content->item[0].id).First();
  const int count = Utility::SplitToInts(content->item[0].minNum).First();
  mItem = BagMgr::Inst().NewBagItemFromId(id, count, ItemBindType::OutBind);
  rewardItem->BindData(mItem);
}

void SevenDaysGoalItemUI::set_state(int value) {
  // The light goes off for every state, and only the claimable case turns it on again. A value
  // outside the three cases is stored but leaves the taken mark and the glow unchanged.
  PathMoveEFF->GetNode()->SetActive(false);
  mState = value;
  switch (value) {
    case SevenDaysGoalItem::kTaken:
      recvedObj->SetActive(true);
      UIEffectMgr::Inst().RemoveEffect(effect);
      break;
    case SevenDaysGoalItem::kClaimable:
      recvedObj->SetActive(false);
      PathMoveEFF->GetNode()->SetActive(true);
      // A box that is bound again while still claimable keeps its glow instead of getting a second
      // one.
      if (!effect) effect = UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CollectBox, rewardItem->GetNode());
      break;
    case SevenDaysGoalItem::kLocked:
      recvedObj->SetActive(false);
      UIEffectMgr::Inst().RemoveEffect(effect);
      break;
    default:
      break;
  }
}

void SevenDaysGoalItemUI::OnClickBox() {
  // The box becomes the selected one even if it turns out to be locked or already taken.
  m_Container->SetSelectItem(m_Index);
  const SevenDaysActivityMgr& goals = SevenDaysActivityMgr::Inst();
  // A box already in the awards list is not asked for again.
  if (goals.GetAwardsList().Contains(m_boxItem->id)) return;
  // With no total there is no progress: a locked box is not claimed.
  const float percent = goals.totalProgress == 0
                            ? 0
                            : static_cast<float>(goals.curProgress) * 100 / static_cast<float>(goals.totalProgress);
  // Compares the exact share, not the whole percent of the title: progress 7 of 20 is 35, which is
  // enough for a box at 35 but not for one at 40.
  if (percent < static_cast<float>(m_boxItem->activeScore)) return;
  SevenDaysActivityMgr::Inst().RequestGetAwards(m_boxItem->id);
}

}  // namespace kelm
