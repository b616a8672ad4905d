/*
 * Shows the sign-in days and the month's reward from WelfareData and turns presses into reward
 * requests. Today's row claims at once. A missed day's row leaves its id in the static
 * EveryDayRepairDialog::ConditionId and calls the static DialogAction, which the page sets while
 * it is shown. That opens an alert, and OK there leads to RepairSignInDay, which checks the
 * diamonds before it sends. No press marks a day as signed here: a row's look is chosen from
 * WelfareData when the row is bound again.
 */
#include "features/welfare/pages/EveryDaySignInPanel.h"

#include <utility>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Operate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/trade/TradeRules.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Welfare.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(EveryDaySignInItem, BaseItem, FIELDS(LDay, Got, BItem, RepairLabel, PathMoveEFF, ImgDark, BDay));
COMPONENT(EveryDayRepairDialog, SBasePanel, FIELDS(BCancel, BConfirm, LDes));
COMPONENT(EveryDaySignInPanel, SBasePanel, FIELDS(LDes, LDesLast, BLast, BLastItem, ImgLastGot, LI, Dialog));

namespace {

constexpr int kRepairCost = 130100203;  // diamonds for a missed day
constexpr int kMsgRepair = 101013;      // "repair this day for {0} {1}?"
constexpr int kScrollFromDay = 20;      // from the 22nd day on, the list opens at its end

// Gives 0 as long as no sign-in data has come.
uint32_t DailyActivityId() {
  const auto& data = WelfareData::Instance().EveryDaySignInData;
  return data ? data->act_info().act_info().act_id() : 0;
}

void SetSlotPresses(const Ref<BaseItemUi>& slot, bool on) {
  if (!slot) return;
  if (const auto collider = slot->GetComponent<BoxCollider>()) collider->SetEnabled(on);
}

// An id without a config row still builds the slot, with 0 for its box.
void ShowBox(const Ref<BaseItemUi>& slot, int itemId) {
  const auto row = ConfigMgr::GetOperateJiangliCfg(itemId);
  WelfareData::Instance().BuildBaseItem(row ? row->jiangLi : 0, slot);
}

}  // namespace

void RepairSignInDay(int cost, int conditionId) {
  // The diamonds are checked once the player has confirmed, not when the question opens, so
  // anything spent in between counts too.
  if (!TradeRules::Holds(CurrencyType::Diamond, cost)) {
    return AlertMgr::Inst().ShowMoneyNoEnough(RichTextSpecialIcon::Diamond);
  }
  WelfareData::Instance().GetOperateWelfareGiftReq(DailyActivityId(), conditionId);
}

// --- A day.

void EveryDaySignInItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto day = As<ProtoBuf::WelfareItemInfo>(data);
  if (!day) return;
  // The label holds its format only until the first SetText below. It is kept once, since a second
  // binding would otherwise read back the finished text and find no place for the number.
  if (LDayStr.empty()) LDayStr = LDay->GetText();
  LDay->SetText(Format(LDayStr, index + 1));
  ConditionId = static_cast<int>(day->item_id());
  ShowBox(BItem, ConditionId);

  // The same row may be bound again, so both handlers go first, and only Repair and CurrentSigning
  // put one back. Without this a press could send twice, or a signed day could still claim.
  BDay->clicked -= {this, &EveryDaySignInItem::GetEvent};
  BDay->clicked -= {this, &EveryDaySignInItem::RepairEvent};
  const int today = WelfareData::Instance().CurrentEverySignInIndex;
  // Both indexes count from 0. With today at 4, rows 0 to 3 are signed or open to repair, row 4 is
  // signed or open to claim, and rows from 5 on are still to come.
  if (index < today) {
    day->is_receive_reward() ? Dark() : Repair();
  } else if (index == today) {
    day->is_receive_reward() ? Dark() : CurrentSigning();
  } else {
    Normal();
  }
}

// Presses go either to the whole row or to its item slot: the slot gets the opposite of
// rowPresses, so the two colliders don't compete for one press.
void EveryDaySignInItem::Show(bool got, bool repair, bool dark, bool highlight, bool rowPresses) {
  Got->SetActive(got);
  RepairLabel->SetActive(repair);
  ImgDark->SetActive(dark);
  PathMoveEFF->SetActive(highlight);
  if (const auto collider = BDay->GetComponent<BoxCollider>()) collider->SetEnabled(rowPresses);
  SetSlotPresses(BItem, !rowPresses);
}

void EveryDaySignInItem::Normal() { Show(false, false, false, false, false); }
void EveryDaySignInItem::Dark() { Show(true, false, true, false, false); }

void EveryDaySignInItem::Repair() {
  Show(false, true, false, false, true);
  BDay->clicked += {this, &EveryDaySignInItem::RepairEvent};
}

void EveryDaySignInItem::CurrentSigning() {
  Show(false, false, false, true, true);
  BDay->clicked += {this, &EveryDaySignInItem::GetEvent};
}

void EveryDaySignInItem::GetEvent() {
  WelfareData::Instance().GetOperateWelfareGiftReq(DailyActivityId(), ConditionId);
  // The tracked day counts from 1, as the label does.
  WelfarePages::Track("WelfareAnouncement/DailySignIn/" + std::to_string(m_Index + 1));
}

void EveryDaySignInItem::RepairEvent() {
  if (!EveryDaySignInPanel::DialogAction) return;
  // The day has to be stored before the call, because ShowDialog reads it from there.
  EveryDayRepairDialog::ConditionId = ConditionId;
  EveryDaySignInPanel::DialogAction();
}

void EveryDaySignInItem::SetSelected() {}
void EveryDaySignInItem::SetUnSelected() {}

// --- The panel's own confirmation.

void EveryDayRepairDialog::InitComponent() {
  if (LDesStr.empty()) LDesStr = LDes->GetText();
  // The price is kept with the text that shows it, so ConfirmEvent checks the same sum that the
  // player has read.
  mNum = ConfigMgrEx::GetConstant(kRepairCost);
  LDes->SetText(Format(LDesStr, mNum));
  BCancel->clicked -= {this, &EveryDayRepairDialog::CancelEvent};
  BCancel->clicked += {this, &EveryDayRepairDialog::CancelEvent};
  BConfirm->clicked -= {this, &EveryDayRepairDialog::ConfirmEvent};
  BConfirm->clicked += {this, &EveryDayRepairDialog::ConfirmEvent};
}

void EveryDayRepairDialog::CancelEvent() { Hide(); }

void EveryDayRepairDialog::ConfirmEvent() {
  RepairSignInDay(mNum, ConditionId);
  Hide();
}

// --- The page.

void EveryDaySignInPanel::Initialize() { mToEnd = true; }

// Sets again the two flags that InitComponent uses up; the list itself moves only at the next
// build.
void EveryDaySignInPanel::StartOver() {
  mToEnd = true;
  mFromTop = true;
}

void EveryDaySignInPanel::OnShown() { DialogAction = {this, &EveryDaySignInPanel::ShowDialog}; }

void EveryDaySignInPanel::OnHidden() {
  // Another instance may have set the action since, so the page clears it only while it is still
  // its own.
  if (DialogAction.BelongsTo(this)) DialogAction = nullptr;
}

void EveryDaySignInPanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  Dialog->Hide();
  LDes->SetText(WelfarePages::Description(welfare.EveryDaySignInId));
  const Ptr<ProtoBuf::WelfareItemInfo> month = welfare.EveryDayLastData;
  ShowBox(BLastItem, month ? static_cast<int>(month->item_id()) : 0);

  LI->m_selIndexRes.Clear();
  // The flag is used up by the first build with an index of 21 or more, so a rebuild after a claim
  // doesn't throw the list to its end again. Up to index 20 it stays set for later.
  if (welfare.CurrentEverySignInIndex > kScrollFromDay) {
    LI->isScrollToEnd = mToEnd;
    mToEnd = false;
  } else {
    LI->isScrollToEnd = false;
  }
  const auto days = welfare.GetEverySignInData();
  // The reset holds for this one build: the exchange clears the page's flag, and the list's own is
  // cleared after Show.
  LI->isReset = std::exchange(mFromTop, false);
  LI->BindData(days ? *days : List<ProtoBuf::WelfareItemInfo>());
  LI->Show();
  LI->isReset = false;

  BLast->clicked -= {this, &EveryDaySignInPanel::GetLastEvent};
  BLast->clicked += {this, &EveryDaySignInPanel::GetLastEvent};

  // The month's reward has three faces: received shows the mark over grey sprites, earned shows
  // the claim button, and neither shows the text. A missing reward counts as neither.
  const bool received = month && month->is_receive_reward();
  UIUtility::SetSpriteGray(ImgLastGot, received);
  // Inactive sprites are included, so one that is switched on later has the right shade as well.
  // Passing the flag either way also takes the grey off again.
  for (const auto& sprite : BLastItem->GetNode()->GetComponentsInChildren<Sprite>(Inactive::Include)) {
    UIUtility::SetSpriteGray(sprite, received);
  }
  ImgLastGot->GetNode()->SetActive(received);
  const bool earned = month && month->is_finish();
  LDesLast->GetNode()->SetActive(!received && !earned);
  BLast->GetNode()->SetActive(!received && earned);
}

void EveryDaySignInPanel::GetLastEvent() {
  const auto& month = WelfareData::Instance().EveryDayLastData;
  if (month) WelfareData::Instance().GetOperateWelfareGiftReq(DailyActivityId(), static_cast<int>(month->item_id()));
}

void EveryDaySignInPanel::ShowDialog() {
  const int cost = ConfigMgrEx::GetConstant(kRepairCost);
  // The day is copied into the answer's handler, so a later change of the static id can't turn
  // this confirmation to another day.
  const int day = EveryDayRepairDialog::ConditionId;
  AlertMgr::Inst().Show(
      AlertType::CANCELANDOK, kMsgRepair,
      [cost, day](AlertReturnType answer) {
        if (answer == AlertReturnType::OK) RepairSignInDay(cost, day);
      },
      cost, UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond));
}

}  // namespace kelm
