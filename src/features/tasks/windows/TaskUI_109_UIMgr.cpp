/*
 * Shows the two reward sets of the daily adventure and sends the player's choice between them.
 * Open fills the window from its parameter before the base class opens it, and the cost colour is
 * worked out again on Register. Both choices follow the same path of request, close and prompt,
 * but the advanced one first has to pass the item check. The task itself is not looked up until
 * the player accepts the prompt.
 */
#include "features/tasks/windows/TaskUI_109_UIMgr.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(TaskUI_109_UIMgr, IWin,
          FIELDS(m_exp_normal, m_exp_advance, m_money_normal, m_money_advance, m_rewardBg_normal, m_rewardBg_advance,
                 m_advanceCost, m_rewardSprite, m_primaryBtn, m_advanceBtn, m_closeBtn));

namespace {

constexpr int kConstAdventureItem = 130100202;
constexpr int kDailyCategory = 109;
constexpr int kDailyNpc = 240150160;
constexpr int kPrimary = 1;
constexpr int kAdvanced = 2;
constexpr int kAwardExperience = 106;
constexpr int kAwardCoins = 108;
constexpr int kMsgStartNow = 100771;

// Null when the constant leads to no item. The reward icon then stays as it is, and the advanced
// adventure counts as unavailable.
Row<ItemItemConfig> AdventureItem() {
  return ConfigMgr::GetItemItemCfg(ConfigMgrEx::GetConstant(kConstAdventureItem, 0));
}

}  // namespace

void TaskUI_109_UIMgr::OnCreated() {
  m_primaryBtn->clicked += {this, &TaskUI_109_UIMgr::OnSelectPrimaryAdventure};
  m_advanceBtn->clicked += {this, &TaskUI_109_UIMgr::OnSelectAdvanceAdventure};
  m_closeBtn->clicked += {this, &TaskUI_109_UIMgr::OnCloseBtn};
  if (const auto item = AdventureItem()) UIUtility::SetItemIcon(m_rewardSprite, item->icon);
  IWin::OnCreated();
}

void TaskUI_109_UIMgr::OnDestroyed() {
  // The buttons may be gone before the window at teardown, hence the null tests.
  if (m_primaryBtn) m_primaryBtn->clicked -= {this, &TaskUI_109_UIMgr::OnSelectPrimaryAdventure};
  if (m_advanceBtn) m_advanceBtn->clicked -= {this, &TaskUI_109_UIMgr::OnSelectAdvanceAdventure};
  if (m_closeBtn) m_closeBtn->clicked -= {this, &TaskUI_109_UIMgr::OnCloseBtn};
  IWin::OnDestroyed();
}

void TaskUI_109_UIMgr::Register() { ColourAdvanceCost(); }

void TaskUI_109_UIMgr::Open(const Ptr<IWinParam>& param) {
  UpdateUI(param);
  IWin::Open(param);
}

void TaskUI_109_UIMgr::Close() { IWin::Close(); }

void TaskUI_109_UIMgr::UpdateUI(const Ptr<IWinParam>& param) {
  // A null parameter or one of another type leaves the former contents in place, and the window
  // still opens.
  const auto rewards = As<AdventureTaskWinParam>(param);
  if (!rewards) return;
  const auto draw = [this](const List<Ptr<TaskComplex>>& set, const Ref<sp2dUILabel>& exp,
                           const Ref<CurrencyItemUI>& money, const Ref<SlicedSprite>& background) {
    // Both amounts are reset first, so a set without experience or coins shows a blank or 0 and
    // not the amount of an earlier opening. If a set names the same reward twice, the last one is
    // shown.
    exp->SetText("");
    money->BindData(CurrencyType::Gold, 0, true);
    for (const Ptr<TaskComplex>& reward : set) {
      if (reward->id_1 == kAwardExperience) {
        exp->SetText(Format("{0:N0}", reward->finValue_2));
        // The parent is moved, so that what stands beside the number shifts along with it. This
        // follows SetText because the new text changes the measured width.
        AdjustifyLeftIndent(exp->GetNode()->Parent(), background);
      } else if (reward->id_1 == kAwardCoins) {
        money->BindData(CurrencyType::Gold, reward->finValue_2, true);
        AdjustifyLeftIndent(money->GetNode(), background);
      }
    }
  };
  draw(rewards->normalRewards, m_exp_normal, m_money_normal, m_rewardBg_normal);
  draw(rewards->advanceRewards, m_exp_advance, m_money_advance, m_rewardBg_advance);
  ColourAdvanceCost();
}

void TaskUI_109_UIMgr::ColourAdvanceCost() {
  // Passes false because drawing must not send the player to the mall; only a tap on the advanced
  // button does that.
  m_advanceCost->SetColor(CanGetAdvanceAdventure(false) ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
}

bool TaskUI_109_UIMgr::CanGetAdvanceAdventure(bool showLink) {
  const auto item = AdventureItem();
  if (!item) return false;
  if (!BagMgr::Inst().GetAllBagItemByID(item->id, ItemBindType::All)->IsEmpty()) return true;
  if (showLink) UIMallMgr::Inst().ChangeToMallByItemID(item->id);
  return false;
}

void TaskUI_109_UIMgr::AdjustifyLeftIndent(const Ref<Node>& block, const Ref<SlicedSprite>& reference) {
  const Bounds bounds = UIUtility::GetRendererBoundsInChildren(block);
  const float width = reference->Dimensions().x;
  Vec3 at = block->LocalPosition();
  // The old at.x cancels out, so repeated calls do not make the block drift. With a background 200
  // wide and a block 60 wide whose centre lies 10 right of its node, x becomes 13 - 100 + 30 - 10
  // = -67; the block then spans -87 to -27, 13 inside the left edge at -100.
  at.x = at.x + ((_rewardLeftJustify - width / 2 + bounds.size.x / 2) - (at.x + bounds.center.x));
  block->SetLocalPosition(at);
}

void TaskUI_109_UIMgr::OnSelectPrimaryAdventure() {
  TaskNet::TryGetDynamic(kDailyCategory, 0, kDailyNpc, kPrimary);
  UIMgr::Inst().Close(WinID::TaskUI_109);
  OnGet();
}

void TaskUI_109_UIMgr::OnSelectAdvanceAdventure() {
  // Without the item the mall opens instead, and the method ends before anything is requested or
  // closed.
  if (!CanGetAdvanceAdventure(true)) return;
  // Differs from the primary request only in the last argument.
  TaskNet::TryGetDynamic(kDailyCategory, 0, kDailyNpc, kAdvanced);
  UIMgr::Inst().Close(WinID::TaskUI_109);
  OnGet();
}

void TaskUI_109_UIMgr::OnCloseBtn() { UIMgr::Inst().Close(WinID::TaskUI_109); }

void TaskUI_109_UIMgr::OnGet() {
  // The callback captures nothing from the window, which has already been told to close by the
  // time the player answers.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgStartNow, [](AlertReturnType answer) {
    if (answer != AlertReturnType::OK) return;
    // Looked up on the answer and not when the prompt is shown, because the task was only just
    // requested. If it is still not there, OK does nothing.
    const auto task = TaskMgr::Inst().dynamic.GetTaskByType(kDailyCategory, 0);
    if (!task) return;
    PlayerAction::SetAutoTask(task, true);
    PlayerAction::Start_task();
  });
}

}  // namespace kelm
