/*
 * Shows the experience on offer, its total and its two prices, and sends the request to take it.
 * InitComponent keeps both prices for the later checks and chooses between EnableBtn and
 * DisableBtn by whether the offer has been taken. While shown, the page also lends DisableBtn to
 * WelfareData through ExpBackRefresh, so the buttons can be shut without a full build. Coin is
 * spent at once, diamonds only after a confirmation.
 */
#include "features/welfare/pages/ExpBackPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/trade/TradeRules.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "protocol/Attributes.h"
#include "protocol/Welfare.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(ExpBackItem, Component, FIELDS(LNum));
COMPONENT(ExpBackPanel, SBasePanel,
          FIELDS(LTotalExp, LCost1, LCost2, Lj, Ly, Lt, Lz, BGetGold, BGetDiamond, Items, LGet1, LGot1, LGet2, LGot2));

namespace {

constexpr int kMsgConfirmDiamonds = 100865;
// The value sent in ExpBackGetReq tells which of the two prices the player chose.
constexpr uint32_t kForCoin = 1;
constexpr uint32_t kForDiamonds = 2;

// The price's caption stands left of the price, by the price's length.
void PlaceBefore(const Ref<sp2dUILabel>& caption, const Ref<sp2dUILabel>& price) {
  // Allows 10 units for each character and a gap of 12: a price of "250" at x 100 puts its caption
  // at 100 - 30 - 12 = 58. The price's text must therefore be set before this is called.
  const float x = price->GetNode()->LocalPosition().x - 10.0f * static_cast<float>(price->GetText().size()) - 12.0f;
  caption->GetNode()->SetLocalX(x);
}

}  // namespace

void ExpBackItem::Init(int, uint32_t exp) { LNum->SetText(ToText(exp)); }

// The first entry of the kind counts; further ones of the same kind are not added.
uint32_t ExpBackPanel::FindExpInfo(int type) {
  const auto& data = WelfareData::Instance().ExpBackInfoData;
  if (!data) return 0;
  for (const auto& entry : data->exp_list()) {
    if (static_cast<int>(entry.actType()) == type) return entry.exp();
  }
  return 0;
}

// The format is taken before InitComponent writes the total over it.
void ExpBackPanel::Initialize() { LTotalExpStr = LTotalExp->GetText(); }

void ExpBackPanel::OnShown() { WelfareData::Instance().ExpBackRefresh = {this, &ExpBackPanel::DisableBtn}; }

void ExpBackPanel::OnHidden() {
  auto& slot = WelfareData::Instance().ExpBackRefresh;
  // The slot is shared, so a handler that another object has put there since is left in place.
  if (slot.BelongsTo(this)) slot = nullptr;
}

void ExpBackPanel::InitComponent() {
  const auto& data = WelfareData::Instance().ExpBackInfoData;
  if (!data) return;
  // Every kind's row is filled, with 0 for a kind that the answer lacks, so that no row keeps an earlier answer's
  // value and the total is what the rows show.
  uint64_t total = 0;
  // Kinds count from 1 and rows from 0, so row 0 shows kind 1. The total is 64 bits wide, as the
  // sum of several 32-bit values may not fit in 32.
  for (int i = 0; i < Items.Count(); ++i) {
    const uint32_t exp = FindExpInfo(i + 1);
    Items[i]->Init(i, exp);
    total += exp;
  }
  LTotalExp->SetText(Format(LTotalExpStr, total));

  mNeedGold = data->cost_coin();
  mNeedDiamond = data->cost_diamond();
  const UIUtility::Coin price = UIUtility::CoinTransform(mNeedGold);
  Lj->SetText(ToText(price.Gold));
  Ly->SetText(ToText(price.Silver));
  Lt->SetText(ToText(price.Copper));
  Lz->SetText(ToText(mNeedDiamond));
  // Both captions are placed on every build, since a price of another length moves them.
  PlaceBefore(LCost1, Lj);
  PlaceBefore(LCost2, Lz);
  data->is_get() ? DisableBtn() : EnableBtn();
}

void ExpBackPanel::EnableBtn() {
  for (const auto& button : {BGetGold, BGetDiamond}) UIUtility::SetPressable(button, true);
  LGet1->SetActive(true);
  LGet2->SetActive(true);
  LGot1->SetActive(false);
  LGot2->SetActive(false);
  // Builds may follow each other without DisableBtn between them; removing the handler first keeps
  // one press to one request.
  BGetGold->clicked -= {this, &ExpBackPanel::GetExpGold};
  BGetGold->clicked += {this, &ExpBackPanel::GetExpGold};
  BGetDiamond->clicked -= {this, &ExpBackPanel::GetExpDiamond};
  BGetDiamond->clicked += {this, &ExpBackPanel::GetExpDiamond};
}

void ExpBackPanel::DisableBtn() {
  for (const auto& button : {BGetGold, BGetDiamond}) UIUtility::SetPressable(button, false);
  LGot1->SetActive(true);
  LGot2->SetActive(true);
  LGet1->SetActive(false);
  LGet2->SetActive(false);
  // The handlers go too, so a taken offer can't be asked for again through these buttons.
  BGetGold->clicked -= {this, &ExpBackPanel::GetExpGold};
  BGetDiamond->clicked -= {this, &ExpBackPanel::GetExpDiamond};
}

void ExpBackPanel::GetExpGold() {
  // Coin is checked as the whole sum, not as the gold, silver and copper parts on the labels.
  if (!TradeRules::Holds(CurrencyType::Gold, mNeedGold)) {
    return AlertMgr::Inst().ShowMoneyNoEnough(RichTextSpecialIcon::Gold);
  }
  WelfareData::Instance().ExpBackGetReq(kForCoin);
  WelfarePages::Track("WekfareAnnouncement/ExpAbsorb/ConsumptionNormal");
}

void ExpBackPanel::GetExpDiamond() {
  if (!TradeRules::Holds(CurrencyType::Diamond, mNeedDiamond)) {
    return AlertMgr::Inst().ShowMoneyNoEnough(RichTextSpecialIcon::Diamond);
  }
  // The diamonds are checked before the question is asked. The answer's handler captures nothing,
  // so it doesn't depend on the page still being there.
  AlertMgr::Inst().Show(
      AlertType::CANCELANDOK, kMsgConfirmDiamonds,
      [](AlertReturnType answer) {
        if (answer != AlertReturnType::OK) return;
        WelfareData::Instance().ExpBackGetReq(kForDiamonds);
        WelfarePages::Track("WekfareAnnouncement/ExpAbsorb/ConsumptionDiamond");
      },
      ToText(mNeedDiamond));
}

}  // namespace kelm
