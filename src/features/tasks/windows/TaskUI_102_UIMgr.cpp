/*
 * Drives the bounty board window and its cards from the state kept in the bounty category that
 * TaskMgr holds. Opening the window, a Task_Update event and the end of the countdown each request
 * the list again. The window does not draw from its own requests: UpdateUI redraws it through the
 * static script pointer. UpdateInstance then resets the countdown, writes the counters and the
 * refresh cost, and binds the pools to the container, whose cards fill themselves in BindData.
 * Taking, submitting and refreshing are sent as requests, so the task state seen here changes
 * outside this code.
 */
#include "features/tasks/windows/TaskUI_102_UIMgr.h"

#include <array>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Item.h"
#include "config/tables/Tasktype.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/categories/TaskDynamic_102_Bounty.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(TaskUI_102_UIMgr, IWin,
          FIELDS(m_itemContainer, m_RefreshLeftTime, m_multiRatioLeftTip, m_multiRatioLeft, m_acceptTip,
                 m_acceptTipCount, m_freeRefreshTimes, m_refreshDiamondCost, m_freeRefresh, m_diamondRefresh,
                 m_diamondIcon, m_refreshBtn),
          HANDLERS(CloseBtn));
COMPONENT(BountyTaskUIItem, BaseItem,
          FIELDS(m_qualityBg, m_qualityStars, m_qualitySigns, m_trackerTitle, m_trackerInfo, m_countObj, m_countTitle,
                 m_count, m_condObj, m_condTitle, m_cond, m_moneyPanel, m_exp, m_expNum, m_rewardBg, m_status),
          HANDLERS(OnGetBtn, OnSumbitBtn));

namespace {

constexpr int kMsgMultipliedLeft = 100897;
constexpr int kMsgTakesLeft = 100952;
constexpr int kMsgLimitReached = 100705;
constexpr int kTaskMsgAllTaken = 1037;
constexpr int kConstRefreshItem = 130100186;
constexpr int kAwardExperience = 106;
constexpr int kAwardCoins = 108;
constexpr int kRedText = 3;
// Two local x positions for one row: it stands 150 further left while the counter of tasks left to
// take is shown beside it.
constexpr float kMultipliedRowWithoutLimit = 100;
constexpr float kMultipliedRowWithLimit = -50;
// Indexed by quality minus 1, for the qualities 1 to 5 that BindData lets through. Another quality
// needs both a name here and a wider range check there.
constexpr std::array<const char*, 5> kQualityBgNames = {"shangjin_baid", "shangjin_lvd", "shangjin_land",
                                                        "shangjin_zid", "shangjin_jind"};

Ptr<TaskDynamic_102_Bounty> Bounty() {
  return TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_102_Bounty>(enumTaskDynamic::Bounty);
}

// Without a tasktypeConfig the total is 0, and UpdateInstance then writes "0/0".
int Counttimes(const TaskDynamic_102_Bounty& bounty) {
  return bounty.tasktypeConfig ? bounty.tasktypeConfig->Counttimes : 0;
}

// The item id falls back to 0 when the constant is not found, and the row can be null, so callers
// test it before use.
Row<ItemItemConfig> RefreshItem() { return ConfigMgr::GetItemItemCfg(ConfigMgrEx::GetConstant(kConstRefreshItem, 0)); }

void SetLocalX(const Ref<Node>& node, float x) {
  Vec3 at = node->LocalPosition();
  at.x = x;
  node->SetLocalPosition(at);
}

}  // namespace

// The window.

void TaskUI_102_UIMgr::OnCreated() {
  // The first instance keeps the static pointer, and OnDestroyed clears it only when it still
  // points to the instance being destroyed. A second instance that goes away therefore does not
  // cut UpdateUI off from the first.
  if (!script) script = this;
  m_refreshBtn->clicked += {this, &TaskUI_102_UIMgr::OnRefreshBtn};
  m_multiRatioLeftTip->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgMultipliedLeft)));
  m_acceptTip->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgTakesLeft)));
  IWin::OnCreated();
}

void TaskUI_102_UIMgr::OnDestroyed() {
  if (script.Get() == this) script = nullptr;
  if (m_refreshBtn) m_refreshBtn->clicked -= {this, &TaskUI_102_UIMgr::OnRefreshBtn};
  // Removed here as well as in UnRegister, so that no event can reach a destroyed window if
  // UnRegister did not run before.
  GameEvent::Inst().RemoveEventListener(enumGameEvent::Task_Update, {this, &TaskUI_102_UIMgr::RequestUIinfo});
  IWin::OnDestroyed();
}

void TaskUI_102_UIMgr::Register() {
  // Draws the price from the current bag and currencies at once, without waiting for a board
  // reply.
  FreshCost();
  GameEvent::Inst().AddEventListener(enumGameEvent::Task_Update, {this, &TaskUI_102_UIMgr::RequestUIinfo});
}

void TaskUI_102_UIMgr::UnRegister() {
  GameEvent::Inst().RemoveEventListener(enumGameEvent::Task_Update, {this, &TaskUI_102_UIMgr::RequestUIinfo});
}

void TaskUI_102_UIMgr::Open(const Ptr<IWinParam>& param) {
  TaskDynamic_102_Bounty::RequestBountyTaskList();
  IWin::Open(param);
}

void TaskUI_102_UIMgr::Close() {
  IWin::Close();
  // Without this the countdown would go on ticking for a closed window.
  GameTimer::Inst().FreeTimer(m_timer);
  PlayerAction::Reset(true);
  MainTrackerMgr::selectId(0);
}

void TaskUI_102_UIMgr::UpdateUI() {
  if (script) script->UpdateInstance();
}

void TaskUI_102_UIMgr::UpdateInstance() {
  // The category can be missing; the window then keeps what it last showed.
  const auto bounty = Bounty();
  if (!bounty) return;
  CountTime(bounty->refreshTime);

  // Both counters subtract the same current count from different totals and stop at 0. With
  // Counttimes 10, max 20 and current 12, this one reads "0/10" and the one below "8/20".
  const int counttimes = Counttimes(*bounty);
  SetLocalX(m_multiRatioLeft->GetNode()->Parent(),
            bounty->max == -1 ? kMultipliedRowWithoutLimit : kMultipliedRowWithLimit);
  m_multiRatioLeft->SetText(Format("{0}/{1}", std::max(counttimes - bounty->current, 0), counttimes));

  // A max of -1 means no limit on taking, so the whole row is hidden through its parent; the
  // "0/-1" written next is then not seen.
  m_acceptTipCount->GetNode()->Parent()->SetActive(bounty->max != -1);
  m_acceptTipCount->SetText(Format("{0}/{1}", std::max(bounty->max - bounty->current, 0), bounty->max));

  FreshCost();
  m_itemContainer->BindData(bounty->pools);
  m_itemContainer->Show();
}

void TaskUI_102_UIMgr::CountTime(int time) {
  // The old timer goes first, because each redraw comes through here and a second timer would make
  // the countdown run twice as fast. A negative time stops the countdown and leaves the label as
  // it was.
  GameTimer::Inst().FreeTimer(m_timer);
  if (time < 0) return;
  m_maxValue = time;
  m_curValue = 0;
  m_timer = GameTimer::Inst().CreateTimer({this, &TaskUI_102_UIMgr::Tick}, 0, 1);
}

void TaskUI_102_UIMgr::Tick() {
  // The text is written before the end is tested, so the last tick still shows zero. With
  // m_maxValue 3, four ticks show 3, 2, 1 and 0 seconds left, and the fourth requests the new list
  // and frees the timer.
  m_RefreshLeftTime->SetText(TaskDynamic_102_Bounty::GetLeftTimeHMS(m_maxValue - m_curValue));
  if (m_curValue >= m_maxValue) {
    if (UIMgr::Inst().GetWinShow(WinID::TaskUI_102)) TaskDynamic_102_Bounty::RequestBountyTaskList();
    GameTimer::Inst().FreeTimer(m_timer);
    return;
  }
  ++m_curValue;
}

void TaskUI_102_UIMgr::FreshCost() {
  const auto bounty = Bounty();
  if (!bounty) return;
  // Free refreshes left, never below 0: with 3 allowed and 1 used, 2 remain and the free block
  // shows; with 3 used, the paid block takes its place.
  const int free = std::max(bounty->maxRefreshTimes - bounty->refreshTimes, 0);
  m_freeRefresh->SetActive(free > 0);
  m_diamondRefresh->SetActive(free < 1);
  m_freeRefreshTimes->SetText(std::to_string(free));

  const auto item = RefreshItem();
  const int held = item ? BagMgr::Inst().GetBagItemCount(item->id, ItemBindType::All) : 0;
  const int cost = bounty->GetFreshCost();
  // Being short takes all three: no refresh item, no free refresh and too few diamonds. A player
  // with a free refresh left therefore never sees the price in red.
  const bool isShort = held <= 0 && free <= 0 && !TradeRules::HoldsDiamonds(cost);
  // One bound diamond is enough to show the bound icon, even if it does not cover the cost. A held
  // refresh item replaces this icon below.
  UIUtility::SetItemIcon(m_diamondIcon, CurrencyMgr::GetCurrencyIconByType(
                                            TradeRules::Holds(CurrencyType::BindDiamond, 1) ? CurrencyType::BindDiamond
                                                                                            : CurrencyType::Diamond));
  if (held < 1) {
    const std::string price = std::to_string(cost);
    m_refreshDiamondCost->SetText(isShort ? UIUtility::HandlerFontColor(kRedText, price) : price);
  } else {
    // Reached only with held at 1 or more, which implies that item is not null. The label then
    // shows the stock against the one item needed, such as "4/1".
    UIUtility::SetItemIcon(m_diamondIcon, item->icon);
    m_refreshDiamondCost->SetText(Format("{0}/1", held));
  }
}

void TaskUI_102_UIMgr::RequestUIinfo(const Any&) { TaskDynamic_102_Bounty::RequestBountyTaskList(); }

void TaskUI_102_UIMgr::OnRefreshBtn() {
  const auto bounty = Bounty();
  if (!bounty) return;
  const List<Ptr<TaskItemData>>& pools = bounty->pools;
  // An empty board does not count as all taken, so it can still be refreshed. A single task that
  // is neither HasGet nor Complete is enough to let the refresh go on.
  const bool allTaken = !pools.IsEmpty() && !pools.Exists([](const Ptr<TaskItemData>& task) {
    return task->status() != enumTaskStatus::HasGet && task->status() != enumTaskStatus::Complete;
  });
  if (allTaken) {
    AlertMgr::Inst().Show(AlertType::MSG, TaskStatic::getTaskmsg(kTaskMsgAllTaken, std::to_string(kTaskMsgAllTaken)));
    return;
  }
  const auto item = RefreshItem();
  const bool holdsItem = item && !BagMgr::Inst().GetAllBagItemByID(item->id, ItemBindType::All)->IsEmpty();
  // The alert comes up only when none of the three means of payment is there: a free refresh, the
  // item or the diamonds. Which of them is used is not decided here, since the request names none.
  if (bounty->maxRefreshTimes - bounty->refreshTimes < 1 && !holdsItem &&
      !TradeRules::HoldsDiamonds(bounty->GetFreshCost())) {
    AlertMgr::Inst().ShowMoneyNoEnough(static_cast<int>(CurrencyType::Diamond));
    return;
  }
  // Drops further taps until the flag is cleared. It is set before sending, and being static it
  // outlives the closing of the window, so whatever handles the reply has to clear it or the
  // button stays dead.
  if (sendRefreshMessage) return;
  sendRefreshMessage = true;
  TaskDynamic_102_Bounty::RequestSystemRefresh();
}

void TaskUI_102_UIMgr::CloseBtn() { UIMgr::Inst().Close(WinID::TaskUI_102); }

// A card.

void BountyTaskUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto offered = As<TaskItemData>(data);
  if (!offered) return;
  // The player's own copy of the task is preferred, since its status and progress are the ones to
  // show and to act on; the offered one serves until the task is held.
  const auto held = TaskMgr::Inst().dynamic.Get(offered->dynamicId);
  m_bountyTask = held ? held : offered;
  TaskItemData& task = *m_bountyTask;

  // An out-of-range quality is written back to the task as 1, which keeps the index into the five
  // names valid. Quality 3 gives index 2, the third name, sign and star node.
  if (task.quality < 1 || task.quality > 5) task.quality = 1;
  const int quality = task.quality - 1;
  UIUtility::SetSprite(m_qualityBg, kQualityBgNames[quality]);
  for (int i = 0; i < m_qualitySigns.Count(); ++i) m_qualitySigns[i]->SetActive(i == quality);
  for (int i = 0; i < m_qualityStars.Count(); ++i) m_qualityStars[i]->SetActive(i == quality);

  // The description is taken from the offered task, while the progress further down comes from the
  // chosen copy. Either condition list may be empty, which leaves just the title.
  const Ptr<TaskComplex> first = offered->needConds.GetOr(0);
  m_trackerInfo->SetText("[e7e3c2]" + m_trackerTitle->GetText() + "[-] " + (first ? first->trackerbar : ""));

  const Ptr<TaskComplex> condition = task.needConds.GetOr(0);
  const std::string countTitle = "[e7e3c2]" + m_countTitle->GetText() + "[-]";
  bool goal = false;
  // Statuses in which the task is not in progress show the goal text; the others show the counter.
  // Only one of the two blocks is visible, chosen by goal after the switch.
  switch (task.status()) {
    case enumTaskStatus::CanGet:
    case enumTaskStatus::Submit:
    case enumTaskStatus::Fail:
    case enumTaskStatus::Abandon:
      goal = true;
      m_cond->SetText("[e7e3c2]" + m_condTitle->GetText() + "[-]" + (condition ? condition->trackerNumber : ""));
      break;
    case enumTaskStatus::HasGet:
      m_count->SetText(countTitle + (condition ? condition->GetProgress("/", false) : ""));
      break;
    case enumTaskStatus::Complete:
      m_count->SetText(countTitle + (condition ? condition->GetProgress("/", true) : ""));
      break;
    default:
      m_count->SetText(countTitle);
      break;
  }
  m_condObj->SetActive(goal);
  m_countObj->SetActive(!goal);

  // Both blocks start hidden, so a card bound again to a task without one of these rewards does
  // not keep the former amount on screen.
  m_exp->SetActive(false);
  m_moneyPanel->GetNode()->SetActive(false);
  for (const Ptr<TaskComplex>& reward : task.config->m_sub) {
    if (reward->id_1 == kAwardExperience) {
      m_expNum->SetText(Format("{0:N0}", reward->finValue_2));
      m_exp->SetActive(reward->finValue_2 > 0);
      // Comes after the text is set, because the block is placed by its measured width.
      LeftJustify(m_exp);
    } else if (reward->id_1 == kAwardCoins) {
      m_moneyPanel->GetNode()->SetActive(reward->finValue_2 > 0);
      m_moneyPanel->BindData(CurrencyType::Gold, reward->finValue_2, true);
      LeftJustify(m_moneyPanel->GetNode());
    }
  }

  // The status objects are for statuses 1 to 6; none shows for any other, 0 (offered) included.
  const int status = static_cast<int>(task.status());
  for (int i = 0; i < m_status.Count(); ++i) m_status[i]->SetActive(i == status - 1);
}

void BountyTaskUIItem::LeftJustify(const Ref<Node>& block) {
  const Bounds own = UIUtility::GetRendererBoundsInChildren(block);
  const Bounds background = UIUtility::GetRendererBoundsInChildren(m_rewardBg);
  Vec3 at = block->LocalPosition();
  // Puts the block's left edge _rewardLeftJustify inside the background's left edge. With the
  // background at x 0 and 200 wide, and a block 60 wide centred on its node, x becomes 0 - (100 -
  // 30 - 13) = -57; the block then starts at -87, which is 13 from the edge at -100.
  at.x = (m_rewardBg->LocalPosition().x - own.center.x) - (background.size.x / 2 - own.size.x / 2 - _rewardLeftJustify);
  block->SetLocalPosition(at);
}

void BountyTaskUIItem::OnGetBtn() {
  if (!m_bountyTask) return;
  const Ptr<TaskDynamicByType> category = m_bountyTask->progressData;
  if (!category) return;
  // The limit belongs to the category, not to the card: with max 20, a current of 19 still sends
  // the request, and 20 shows the limit message instead. A max of -1 lets the request through at
  // any count.
  if (category->max == -1 || category->current < category->max) {
    TaskNet::TryGet(m_bountyTask);
    return;
  }
  AlertMgr::Inst().Show(AlertType::MSG,
                        Utility::changeEnterString(Utility::getMsgContentFromId(kMsgLimitReached, category->max)));
}

void BountyTaskUIItem::OnSumbitBtn() {
  if (m_bountyTask) TaskNet::TrySubmit(m_bountyTask->dynamicId, 0);
}

}  // namespace kelm
