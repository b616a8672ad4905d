/*
 * Asks the server for the top-up chain as the window opens and fills the window only when
 * WelfareData calls the action that Init has bound. FRIndex then chooses the step, and the step
 * looks its gift up again in FirstRechargeData. Binding a step keeps the gift's id in ConditionId,
 * which the take request sends later. WelfareData is the one state that the window and its steps
 * share, so the answer and FRIndex have to be in place before a step is bound.
 */
#include "features/welfare/offers/UIFirstRecharge.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Item.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/badges/EntryNotifications.h"
#include "features/welfare/offers/OfferParts.h"
#include "features/welfare/operate/OperatePages.h"
#include "features/welfare/pages/PageParts.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(FirstRechargeStep1, SBasePanel, FIELDS(Items, BGet, LBuy, LGet, ImgCenter, NameCenter));
COMPONENT(FirstRechargeStep2, SBasePanel, FIELDS(Items, BGet, LBuy, LGet, LNum, LHaveNum, LNeedNum, LGot));
COMPONENT(UIFirstRecharge, IWin, FIELDS(BClose, PStep1, PStep2), HANDLERS(CloseUI));

namespace {

WelfareData& Welfare() { return WelfareData::Instance(); }

// The gift at that place of the server's chain, or nothing.
const ProtoBuf::WelfareItemInfo* GiftAt(int index) {
  // There is no answer before the first reply, so each level is tested before it is read. In a
  // chain of three gifts, index 2 gives the last one and index 3 gives null.
  const auto& data = Welfare().FirstRechargeData;
  if (!data || !data->has_act_info() || index < 0) return nullptr;
  const auto& chain = data->act_info().item_info();
  return index < chain.Count() ? &chain[index] : nullptr;
}

// The page id that goes with a take request. It lies one act_info deeper than the gifts, hence the
// third test; 0 stands for a missing one.
uint32_t OfferPage() {
  const auto& data = Welfare().FirstRechargeData;
  if (!data || !data->has_act_info() || !data->act_info().has_act_info()) return 0;
  return data->act_info().act_info().act_id();
}

void Take(int conditionId) { Welfare().GetOperateWelfareGiftReq(OfferPage(), conditionId); }

}  // namespace

// --- The window.

void UIFirstRecharge::Open(const Ptr<IWinParam>& winParam) {
  // InitView goes first, so both steps are already hidden and the request is sent when the base
  // class opens the window.
  InitView();
  IWin::Open(winParam);
}

// Coming back repeats the whole opening, with a new request, since gifts may have been earned in
// between.
void UIFirstRecharge::ReShow() { Open(nullptr); }

bool UIFirstRecharge::Init() {
  Welfare().OpenFirstRecharge = {this, &UIFirstRecharge::OpenFirstRecharge};
  return true;
}

bool UIFirstRecharge::UnInit() {
  // Cleared only while it is still this window's own, so that a binding made by another owner
  // survives.
  if (Welfare().OpenFirstRecharge.BelongsTo(this)) Welfare().OpenFirstRecharge = nullptr;
  return true;
}

void UIFirstRecharge::InitView() {
  PStep1->Hide();
  PStep2->Hide();
  WelfareData& welfare = Welfare();
  welfare.FirstRechargeReq(false);
  // The badge goes out on opening, without waiting for the answer or for a gift to be taken.
  welfare.FirstRechargeNotify = false;
  if (welfare.FirstRechargeNotification) welfare.FirstRechargeNotification->Notify();
}

void UIFirstRecharge::OpenFirstRecharge() {
  PStep1->Hide();
  PStep2->Hide();
  const int index = Welfare().FRIndex;
  // -1 closes the window and 0 shows the first step. Any other index goes to the second step,
  // which reads FRIndex itself: 2 shows the chain's third gift there.
  if (index == -1) return CloseUI();
  if (index == 0) return PStep1->InitView();
  PStep2->InitView();
}

void UIFirstRecharge::CloseUI() { UIMgr::Inst().Close(WinID::FirstRecharge); }

// --- The first gift of the chain.

void FirstRechargeStep1::Initialize() {}

void FirstRechargeStep1::InitComponent() {
  // This step is shown for index 0 alone, so the place is fixed. Without a gift, the labels and
  // the button keep their last binding.
  const ProtoBuf::WelfareItemInfo* gift = GiftAt(0);
  if (!gift) return;
  ConditionId = static_cast<int>(gift->item_id());
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  const int box = row ? row->jiangLi : 0;
  OfferParts::ShowBox(box, Items, false);
  OfferParts::ShowFirstReward(box, ImgCenter, NameCenter);
  OfferParts::WireButton(BGet, LBuy, LGet, gift->is_finish(), {this, &FirstRechargeStep1::BuyEvent},
                         {this, &FirstRechargeStep1::GetEvent});
}

void FirstRechargeStep1::BuyEvent() { Welfare().OpenPurchase(); }
void FirstRechargeStep1::GetEvent() { Take(ConditionId); }

// --- A later gift, with the amounts.

void FirstRechargeStep2::Initialize() { OperatePages::KeepText(LNeedNumStr, LNeedNum); }

// The end action points here only while this step is shown, so IsEnd does not run on a hidden step
// through it.
void FirstRechargeStep2::OnShown() { Welfare().FirstRechargeEnd = {this, &FirstRechargeStep2::IsEnd}; }

void FirstRechargeStep2::OnHidden() {
  if (Welfare().FirstRechargeEnd.BelongsTo(this)) Welfare().FirstRechargeEnd = nullptr;
}

void FirstRechargeStep2::InitComponent() {
  WelfareData& welfare = Welfare();
  const ProtoBuf::WelfareItemInfo* gift = GiftAt(welfare.FRIndex);
  if (!gift) return;
  ConditionId = static_cast<int>(gift->item_id());
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  OfferParts::ShowBox(row ? row->jiangLi : 0, Items, false);
  const int64_t needed = row ? row->upNu : 0;
  // GiftAt has found a gift, so the answer and its act_info are present here. With 100 needed and
  // 30 topped up, 70 is missing; with 120 topped up, the difference of -20 becomes 0.
  const int64_t have = welfare.FirstRechargeData->act_info().accumulation_recharge();
  LNum->SetText(welfare.ConvertPrice(static_cast<int>(needed)));
  LHaveNum->SetText(welfare.ConvertPrice(static_cast<int>(have)));
  // Topped up beyond the gift's amount, nothing is missing.
  LNeedNum->SetText(
      OperatePages::Fill(LNeedNumStr, welfare.ConvertPrice(static_cast<int>(std::max<int64_t>(needed - have, 0)))));
  // Undoes what IsEnd leaves behind: a step bound again after the chain's end would otherwise hide
  // the missing amount and still show the taken label.
  LNeedNum->GetNode()->SetActive(true);
  LGot->GetNode()->SetActive(false);
  OfferParts::WireButton(BGet, LBuy, LGet, gift->is_finish(), {this, &FirstRechargeStep2::BuyEvent},
                         {this, &FirstRechargeStep2::GetEvent});
}

void FirstRechargeStep2::IsEnd() {
  LBuy->GetNode()->SetActive(false);
  LGet->GetNode()->SetActive(false);
  LGot->GetNode()->SetActive(true);
  // Which of the two handlers is attached depends on the last binding, so both are removed.
  BGet->clicked -= {this, &FirstRechargeStep2::BuyEvent};
  BGet->clicked -= {this, &FirstRechargeStep2::GetEvent};
  UIUtility::SetPressable(BGet, false);
  LNeedNum->GetNode()->SetActive(false);
}

void FirstRechargeStep2::BuyEvent() { Welfare().OpenPurchase(); }
void FirstRechargeStep2::GetEvent() { Take(ConditionId); }

}  // namespace kelm
