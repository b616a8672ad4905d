/*
 * Fills each fund's row from GrowthFundData and the config, then gives its one button a single
 * role: claim a payout, buy the fund, or nothing. GrowthFundItem::Init makes that choice afresh
 * each time, and MakeButton and Grey carry it out. Opening the page or claiming clears the fund
 * page's entry in WelfarePointDict and sends out a welfare notice.
 */
#include "features/welfare/pages/GrowthFundPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "login/payment/ChargeMgr.h"
#include "protocol/Welfare.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(GrowthFundItem, Component, FIELDS(LLevel, LNum, LBuyLevel1, LBuyLevel2, LRMB, LGET, BGET));
COMPONENT(GrowthFundPanel, SBasePanel, FIELDS(Li));

namespace {

constexpr int kTextClaim = 13;  // bought, or a payout to claim
constexpr int kTextAllPaid = 14;

// The pointer leads into the shared welfare data, so it is for use at once and not for keeping.
// Null means no data yet or fewer funds than rows.
const ProtoBuf::GrowthFundItemInfo* FundOf(int index) {
  const auto& data = WelfareData::Instance().GrowthFundData;
  if (!data || !data->act_info().item_info().HasIndex(index)) return nullptr;
  return &data->act_info().item_info()[index];
}

}  // namespace

void GrowthFundItem::Init(int index) {
  // All five formats are read together before the first SetText; the level's format stands for the
  // rest as the sign that this is done.
  if (LLevelStr.empty()) {
    LLevelStr = LLevel->GetText();
    LNumStr = LNum->GetText();
    LBuyLevel1Str = LBuyLevel1->GetText();
    LBuyLevel2Str = LBuyLevel2->GetText();
    LRMBStr = LRMB->GetText();
  }
  mIndex = index;
  const auto* fund = FundOf(index);
  // A row without a fund is hidden, and shown again once a later build finds one.
  GetNode()->SetActive(fund != nullptr);
  if (!fund) return;
  ConditionId = static_cast<int>(fund->item_info().item_id());
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  mPurchaseId = row ? row->rechargeId : 0;

  const std::vector<std::string> caption = Split(row ? row->tiaoJian : std::string(), ',');
  // The caption may have fewer than three parts; a missing one is written as empty text rather
  // than read past the end.
  const auto part = [&caption](size_t i) { return i < caption.size() ? caption[i] : std::string(); };
  LLevel->SetText(Format(LLevelStr, part(0), part(1), part(2)));
  const auto self = GameData::playerProperty();
  // The box depends on profession, sex and level, so the amount shown is the one for this
  // character.
  const auto box = row ? ConfigMgrEx::GetBoxSonEx(row->jiangLi, self->prof(), self->sex(), self->level()) : nullptr;
  LNum->SetText(Format(LNumStr, box ? box->bindjewelminNum : 0));
  LBuyLevel2->SetText(Format(LBuyLevel2Str, row ? row->downNu : 0, row ? row->upNu : 0));
  LBuyLevel1->GetNode()->SetActive(false);
  LBuyLevel2->GetNode()->SetActive(true);
  LRMB->SetText(Format(LRMBStr, WelfareData::Instance().GetPurchasePrice(mPurchaseId)));

  // MakeButton only adds a handler, so both must be gone before it runs. A row that has just been
  // bought would otherwise still start a purchase.
  BGET->clicked -= {this, &GrowthFundItem::GetEvent};
  BGET->clicked -= {this, &GrowthFundItem::PurchaseEvent};
  LGET->SetText(WelfarePages::CommonText(kTextClaim));

  if (fund->item_info().is_finish()) {
    LGET->GetNode()->SetActive(true);
    LRMB->GetNode()->SetActive(false);
    const auto& payouts = fund->level_item();
    for (int i = 0; i < payouts.Count(); ++i) {
      // The first payout that is reached and not yet received makes the button a claim. With three
      // payouts, the first received and the second reached, the loop ends at i = 1. If none is
      // open, the button goes grey, and the text for all paid appears only when the last one has
      // been received.
      if (payouts[i].level_finish() && !payouts[i].is_receive_reward()) return MakeButton(&GrowthFundItem::GetEvent);
      if (i == payouts.Count() - 1 && payouts[i].is_receive_reward()) {
        LGET->SetText(WelfarePages::CommonText(kTextAllPaid));
      }
    }
    return Grey();
  }
  LGET->GetNode()->SetActive(false);
  LRMB->GetNode()->SetActive(true);
  const int level = static_cast<int>(self->level());
  // Both ends of the range can buy: with 10 to 20, levels 10 and 20 may and 21 may not. A fund
  // without a config row goes grey too, so its purchase id of 0 isn't sent.
  if (!row || level < row->downNu || level > row->upNu) return Grey();
  MakeButton(&GrowthFundItem::PurchaseEvent);
}

void GrowthFundItem::MakeButton(void (GrowthFundItem::*handler)()) {
  BGET->clicked += {this, handler};
  UIUtility::SetPressable(BGET, true);
  TxtNormal();
}

void GrowthFundItem::Grey() {
  UIUtility::SetPressable(BGET, false);
  TxtGray();
}

// Colours both labels, though Init shows just one of them, so the hidden one is never out of step.
void GrowthFundItem::TxtNormal() {
  LGET->SetColor(WelfareData::GreenColor);
  LRMB->SetColor(WelfareData::GreenColor);
}

void GrowthFundItem::TxtGray() {
  LGET->SetColor(WelfareData::GrayColor);
  LRMB->SetColor(WelfareData::GrayColor);
}

void GrowthFundItem::GetEvent() {
  WelfareData& welfare = WelfareData::Instance();
  const auto& data = welfare.GrowthFundData;
  welfare.GetOperateWelfareGiftReq(data ? data->act_info().act_info().act_id() : 0, ConditionId);
  // The entry is cleared on the press, without waiting for the answer.
  welfare.WelfarePointDict.Set(welfare.GrowthFundId, false);
  welfare.ReFreshNotify(NotifyType::Welfare);
}

void GrowthFundItem::PurchaseEvent() { ChargeMgr::Inst().ReqCharge(mPurchaseId); }

void GrowthFundPanel::InitComponent() {
  // Each row finds its fund by its place in the list, so rows and funds share one order.
  for (int i = 0; i < Li.Count(); ++i) Li[i]->Init(i);
  WelfareData& welfare = WelfareData::Instance();
  welfare.WelfarePointDict.Set(welfare.GrowthFundId, false);
  welfare.ReFreshNotify(NotifyType::Welfare);
}

}  // namespace kelm
