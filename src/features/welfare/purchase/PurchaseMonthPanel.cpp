/*
 * Switches the page between selling the card and claiming from it, according to the day count in
 * WelfareData's YueKaData. Initialize saves the label templates, and InitComponent fills them and
 * attaches just the handlers that fit the current state. BuyEvent charges for the config row that
 * InitComponent stored.
 */
#include "features/welfare/purchase/PurchaseMonthPanel.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "login/payment/ChargeMgr.h"
#include "protocol/Trade.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(PurchaseMonthPanel, SBasePanel, FIELDS(LLeftDay, BBuy, BGet, PDes, MaskBlock, LDes, BDes));

namespace {

// Inactive labels are included because InitComponent hides the buy button while days are left, and
// its caption must still be found. Callers check for null.
Ref<sp2dUILabel> LabelOf(const Ref<Button>& button) {
  return button->GetNode()->GetComponentInChildren<sp2dUILabel>(Inactive::Include);
}

}  // namespace

// The buy button's caption names the price as "30", which becomes the card's own.
void PurchaseMonthPanel::Initialize() {
  OperatePages::KeepText(LLeftDayStr, LLeftDay);
  if (const auto caption = LabelOf(BBuy)) PriceStr = ReplaceAll(caption->GetText(), "30", "{0}");
}

void PurchaseMonthPanel::InitComponent() {
  // All four handlers come off first; the two for the description go straight back, while buying
  // and claiming return only in the branch that allows them.
  BBuy->clicked -= {this, &PurchaseMonthPanel::BuyEvent};
  BGet->clicked -= {this, &PurchaseMonthPanel::GetEvent};
  MaskBlock->clicked -= {this, &PurchaseMonthPanel::MaskBlockEvent};
  BDes->clicked -= {this, &PurchaseMonthPanel::ShowDesPanel};
  MaskBlock->clicked += {this, &PurchaseMonthPanel::MaskBlockEvent};
  BDes->clicked += {this, &PurchaseMonthPanel::ShowDesPanel};
  PDes->SetActive(false);

  WelfareData& welfare = WelfareData::Instance();
  config = welfare.MonthConfig();
  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.PurchaseMonthId);
  LDes->SetText(page ? page->miaoSu : std::string());
  const auto& card = welfare.YueKaData;
  // No card counts as 0 days, so the return in the branch for 0 also guards the later
  // card->btake() against a null card.
  const uint32_t days = card ? card->count() : 0;
  LLeftDay->SetText(OperatePages::Fill(LLeftDayStr, days));
  if (const auto caption = LabelOf(BBuy)) {
    caption->SetText(OperatePages::Fill(PriceStr, welfare.GetPurchasePrice(config ? config->id : 0)));
  }
  if (days == 0) {
    BGet->SetActive(false);
    BBuy->SetActive(true);
    BBuy->clicked += {this, &PurchaseMonthPanel::BuyEvent};
    return;
  }
  BGet->SetActive(true);
  BBuy->SetActive(false);
  const bool ready = card->btake();
  // The claim button stays visible without a reward to take, but it cannot be pressed and has no
  // handler.
  UIUtility::SetPressable(BGet, ready);
  if (ready) BGet->clicked += {this, &PurchaseMonthPanel::GetEvent};
}

void PurchaseMonthPanel::ShowDesPanel() { PDes->SetActive(true); }
void PurchaseMonthPanel::MaskBlockEvent() { PDes->SetActive(false); }

void PurchaseMonthPanel::BuyEvent() {
  // Without a config row a press charges nothing.
  if (config) ChargeMgr::Inst().ReqCharge(config->id);
}

void PurchaseMonthPanel::GetEvent() { WelfareData::Instance().GetMonthReward(); }

}  // namespace kelm
