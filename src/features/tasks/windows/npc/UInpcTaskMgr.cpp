/*
 * Shows one task in a layout chosen by its status: reward or submit when Complete, item hand-in
 * when HasGet, accept when CanGet. UpdateShow stores the task, its rewards and the hand-in
 * condition, and the button handlers work from those fields, so it has to run before them. Cells
 * write the player's pick back into the panel. With taskAutoAll on, UpdateShow also registers a
 * submitting handler as the automatic action. Handlers that send something finish with Close,
 * which ends the conversation.
 */
#include "features/tasks/windows/npc/UInpcTaskMgr.h"

#include <algorithm>

#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "hud/panels/AutoEffectUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

// Shown when a hand-in is attempted with no item chosen.
constexpr int kMsgNothingChosen = 100457;

}  // namespace

COMPONENT(SubmitEquipUIItem, BaseItemUi, FIELDS(m_selectObject));
COMPONENT(SelectRewardUIItem, BaseItemUi, FIELDS(m_selectObject));
COMPONENT(UInpcTaskMgr, NpcLoaderbase,
          FIELDS(m_taskName, m_taskDescrition, m_btns, m_btn_return, m_btn_get, m_btn_submitTask, m_award,
                 m_award_items, m_btn_submitReward, m_submitEquipWindow, m_btn_submitEquip, m_container,
                 m_equipListContainer, m_scrollbar),
          HANDLERS(OnClickGet, OnClickSubmitTask, OnClickReturn, OnClickSubmitEquip, OnClickGetReward, OnClickReward));

// A hand-in cell.

void SubmitEquipUIItem::BindData(const Any& data) {
  BaseItemUi::BindData(data);
  if (!m_UInpcTaskMgr) m_UInpcTaskMgr = GetNode()->GetComponentInParent<UInpcTaskMgr>();
  const auto item = As<BagItem>(data);
  if (!item || !m_UInpcTaskMgr) return;
  // The mark follows the panel's gid and not the cell, so a cell bound to another item still shows
  // the right state.
  m_selectObject->SetActive(item->gid == m_UInpcTaskMgr->gid);
  const int need = m_UInpcTaskMgr->RemainingNeed();
  // The cell shows what would be handed in when the stack exceeds the need: with 3 needed, a stack
  // of 10 shows 3, while a stack of 2 keeps the number set by the base.
  if (need < item->num && numObj) numObj->SetText(std::to_string(need));
}

void SubmitEquipUIItem::SetSelected() {
  BaseItemUi::SetSelected();
  const auto item = As<BagItem>(m_Data);
  if (m_UInpcTaskMgr && item) {
    // Both fields are set together, since OnClickSubmitEquip refuses to send unless it has an id
    // and an item.
    m_UInpcTaskMgr->gid = item->gid;
    m_UInpcTaskMgr->bagItem = item;
  }
  m_selectObject->SetActive(true);
}

void SubmitEquipUIItem::SetUnSelected() { m_selectObject->SetActive(false); }

// The panel.

void UInpcTaskMgr::OnCreated() {
  NpcLoaderbase::OnCreated();
  for (const auto& slot : m_award_items) slot->m_UInpcTaskMgr = this;
}

// How many are still to be handed in: a target of 10 with 4 done leaves 6. Without a condition it
// is 0.
int UInpcTaskMgr::RemainingNeed() const { return complex ? complex->finValue_2 - complex->curValue : 0; }

void UInpcTaskMgr::UpdateShow(const Ptr<TaskItemData>& d) {
  showTask = d;
  // An empty action replaces the earlier one first, because several paths below register none and
  // the previous task's handler would otherwise stay in place.
  PlayerAction::setAutoActiveCall({}, -1);
  if (!d) {
    GetNode()->SetActive(false);
    return;
  }
  const TaskDataConfig& row = *d->config;
  m_taskName->SetText(row.name);
  m_taskDescrition->SetText(row.desc);
  isOptional = true;
  List<Ref<BaseItemUi>> slots;
  for (const auto& slot : m_award_items) slots.Add(slot);
  const auto player = GameData::playerProperty();
  // The layout for a Complete task depends on isOptional as it stands after this call, so the call
  // has to precede the switch. Without a player property, 0 is passed for prof.
  rewardList = TaskTypeInfo::renderItem(*d, slots, isOptional, player ? static_cast<int>(player->prof()) : 0, false);

  switch (d->status()) {
    case enumTaskStatus::Complete:
      m_submitEquipWindow->SetActive(false);
      if (isOptional) {
        // Forgets the pick made for an earlier task, whose index could otherwise be submitted for
        // this one.
        ResetSelectRewardInfo();
        m_award->SetActive(true);
        m_btns->SetActive(false);
        // Submission is automatic only with a single reward; with several, the choice is left to
        // the player.
        if (rewardList.Count() == 1 && PlayerAction::taskAutoAll)
          PlayerAction::setAutoActiveCall({this, &UInpcTaskMgr::autoSubmitTask}, -1);
      } else {
        m_award->SetActive(false);
        m_btns->SetActive(true);
        m_btn_get->SetActive(false);
        m_btn_return->SetActive(false);
        m_btn_submitTask->SetActive(true);
        if (PlayerAction::taskAutoAll) PlayerAction::setAutoActiveCall({this, &UInpcTaskMgr::OnClickSubmitTask}, -1);
      }
      break;
    case enumTaskStatus::HasGet:
      m_award->SetActive(false);
      m_btns->SetActive(false);
      m_submitEquipWindow->SetActive(true);
      if (const Ptr<TaskComplex> next = d->GetNeedTrackLogic()) {
        // The old pick is cleared because UpdateSubmitEquipUI returns early when the bag holds no
        // such item; a hand-in then raises the alert instead of sending a stale item. The
        // condition must be set before that call too, as the cells read RemainingNeed while they
        // are bound.
        gid = 0;
        bagItem = nullptr;
        complex = next;
        UpdateSubmitEquipUI(next->id_1);
        if (PlayerAction::taskAutoAll) PlayerAction::setAutoActiveCall({this, &UInpcTaskMgr::OnClickSubmitEquip}, -1);
      }
      break;
    case enumTaskStatus::CanGet:
      m_submitEquipWindow->SetActive(false);
      m_award->SetActive(false);
      m_btns->SetActive(true);
      m_btn_get->SetActive(true);
      m_btn_return->SetActive(false);
      m_btn_submitTask->SetActive(false);
      break;
    default:
      break;
  }
  GetNode()->SetActive(true);
}

void UInpcTaskMgr::UpdateSubmitEquipUI(int itemId) {
  const auto found = BagMgr::Inst().GetAllBagItemByID(itemId, ItemBindType::All);
  const List<Ptr<BagItem>> items = found ? *found : List<Ptr<BagItem>>();
  m_container->SetActive(!items.IsEmpty());
  m_scrollbar->SetActive(false);
  if (items.IsEmpty()) return;
  // The first stack is chosen in advance, before binding, so that its cell draws itself as
  // selected.
  gid = items[0]->gid;
  bagItem = items[0];
  m_equipListContainer->BindData(items);
  m_equipListContainer->Show();
  m_scrollbar->SetActive(m_equipListContainer->gridView()->ScrollRange() > 1);
}

void UInpcTaskMgr::OnClickSubmitEquip() {
  if (gid == 0 || !bagItem) {
    AlertMgr::Inst().Show(AlertType::MSG, kMsgNothingChosen);
    return;
  }
  // No more than the need is sent: from a stack of 10 with 6 needed, 6 go; from a stack of 4, all
  // 4 go and 2 remain for another hand-in.
  const int amount = std::min(static_cast<int>(bagItem->num), RemainingNeed());
  const Ptr<TaskItemData> task = showTask;
  if (!task) return;
  PlayerAction::SetAutoTask(task, false);
  TaskNet::RequestSubmitGoods(static_cast<int>(gid), amount, task->dynamicId);
  Close();
}

void UInpcTaskMgr::OnClickGet() {
  const Ptr<TaskItemData> task = showTask;
  if (!task) return;
  task->TryGet();
  PlayerAction::SetAutoTask(task, false);
  Close();
}

void UInpcTaskMgr::OnClickSubmitTask() {
  AutoEffectUI::ShowTaskFinishEffect();
  // This button serves tasks without a reward choice, so the index is a plain 0.
  TaskSubmit(0);
}

void UInpcTaskMgr::TaskSubmit(int index) {
  if (showTask) showTask->TrySubmit(index, true, false);
  Close();
}

void UInpcTaskMgr::OnClickReward(const Ref<SelectRewardUIItem>& uiItem) {
  int position = 0;
  for (int i = 0; i < m_award_items.Count(); ++i) {
    if (m_award_items[i] == uiItem) position = i;
  }
  for (int i = 0; i < m_award_items.Count(); ++i) m_award_items[i]->m_selectObject->SetActive(i == position);
  // What is kept is the reward's own index, not the slot's position: if rewardList[1] has index 4,
  // clicking slot 1 stores 4. A click on a slot beyond the list moves the mark but leaves the
  // stored index as it was.
  if (position < rewardList.Count()) reWardIndex = rewardList[position]->index;
}

void UInpcTaskMgr::OnClickGetReward() {
  // While nothing is picked the index is -1, and the click does nothing, leaving the window open.
  if (reWardIndex != -1 && !m_award_items.IsEmpty()) TaskSubmit(reWardIndex);
}

void UInpcTaskMgr::ResetSelectRewardInfo() {
  reWardIndex = -1;
  for (const auto& slot : m_award_items) slot->m_selectObject->SetActive(false);
}

void UInpcTaskMgr::autoSubmitTask() {
  // A pick already made by the player takes precedence over the first reward. With no pick and no
  // rewards, nothing is submitted.
  if (reWardIndex != -1) {
    TaskSubmit(reWardIndex);
  } else if (!rewardList.IsEmpty()) {
    TaskSubmit(rewardList[0]->index);
  }
}

void UInpcTaskMgr::OnClickReturn() {
  if (npcRoot) npcRoot->Open(nullptr);
}

void UInpcTaskMgr::Close() {
  // Closes the whole conversation, then resets the automatic state and its callback, so a handler
  // registered for this task does not linger after the window is gone.
  NpcLogic::Inst().SetUI(false);
  PlayerAction::setAutoAciveStatus(false, 0);
  PlayerAction::setAutoActiveNull({});
}

}  // namespace kelm
