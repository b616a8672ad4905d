/*
 * Shows the offer chosen in an NPC shop and works out how many of it can be bought or sold.
 * SetDescription stores the offer in m_data, lets the base fill the panel and then picks one of
 * two layouts; the money displays, the sell button and the maximum read that stored offer. While
 * the panel is shown, a bag update runs SetDescription again with the current offer.
 */
#include "features/trade/shops/NpcShopInfoDescriptionUI.h"

#include <algorithm>
#include <limits>

#include "config/tables/Mall.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

constexpr int kMsgNoOffer = 100256;
constexpr int kMsgNothingChosen = 100834;
constexpr int kMsgNotHeld = 100835;

Row<MallMalltypeConfig> PageRow(const Ptr<MallInfoItem>& offer) {
  return ConfigMgr::GetMallMalltypeCfg(offer->mallType());
}

}  // namespace

COMPONENT(NpcShopInfoDescriptionUI, MallInfoDescriptionUI, FIELDS(mainShow, otherShow),
          OPTIONAL(otherMoneyItem, otherCurItem), HANDLERS(OnClickSel));

void NpcShopInfoDescriptionUI::OnShown() {
  ShowLayout(nullptr);
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &NpcShopInfoDescriptionUI::SellRefresh});
  MallInfoDescriptionUI::OnShown();
}

// Without an offer, the sprite takes the place of the text and the main part is hidden. With one,
// NumberShow of the offer's page decides: 0 shows mainShow, 1 shows otherShow, and another value
// leaves both as they were.
void NpcShopInfoDescriptionUI::ShowLayout(const Ptr<MallInfoItem>& offer) {
  if (!offer) {
    if (descriptionTextUI) descriptionTextUI->SetActive(false);
    if (descriptionSpriteUI) descriptionSpriteUI->SetActive(true);
    if (main) main->SetActive(false);
    return;
  }
  const auto page = PageRow(offer);
  if (!page) return;
  if (page->NumberShow == 0) {
    mainShow->SetActive(true);
    otherShow->SetActive(false);
  } else if (page->NumberShow == 1) {
    mainShow->SetActive(false);
    otherShow->SetActive(true);
  }
}

void NpcShopInfoDescriptionUI::SetDescription(const Ptr<MallInfoItem>& offer) {
  // Kept first: the base's money display reads it.
  if (offer) m_data = offer;
  MallInfoDescriptionUI::SetDescription(offer);
  if (!offer) return;
  ShowLayout(offer);
  if (limitCount) limitCount->SetActive(false);
}

// Counts afresh on each call and also leaves the result in sellnum, so the field is only as recent
// as the last call made with an offer.
int NpcShopInfoDescriptionUI::sellNum() {
  if (!m_data) return 0;
  const auto held = BagMgr::Inst().GetBagItemFromID(m_data->itemID(), ItemBindType::All);
  sellnum = held ? held->num : 0;
  return sellnum;
}

void NpcShopInfoDescriptionUI::OnClickSel() {
  if (!m_data) return AlertMgr::Inst().ShowMsg(kMsgNothingChosen);
  const auto held = BagMgr::Inst().GetBagItemFromID(m_data->itemID(), ItemBindType::All);
  if (held && sellNum() != 0) {
    UIMallMgr::Inst().RequestSellItem(m_data->id, static_cast<int>(held->gid), m_clickCount());
    return;
  }
  AlertMgr::Inst().ShowMsg(kMsgNotHeld);
}

int NpcShopInfoDescriptionUI::MaxShopCount() {
  if (TradeRules::PageGroupOf(m_data->mallType()) == TradeRules::kSocietySell) return sellNum();
  // Clamped to 32 bits before the caps, so that a vast holding never wraps.
  const int count = TradeRules::Affordable(CurrencyMgr::GetMoneyTypeNum(m_data->moneyType()), m_data->totalPrice());
  // A limited offer is capped by its amount, others by the stack limit: with money for 12 and an
  // amount of 5 the result is 5. The comparison is in 64 bits so that an amount too large for int
  // cannot turn negative; the result never exceeds count, so it fits an int again.
  if (m_data->limitBuyAmount() || m_data->limitGoodsAmount()) {
    return static_cast<int>(std::min<int64_t>(count, m_data->amount));
  }
  return std::min(count, m_data->stackLimit());
}

void NpcShopInfoDescriptionUI::OnclickMax() {
  // Without an offer the base has said so already.
  if (!m_mallData) return MallInfoDescriptionUI::OnclickMax();
  // The base runs first so that the count set below is the one that stands.
  MallInfoDescriptionUI::OnclickMax();
  if (!m_data) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  const int count = MaxShopCount();
  set_m_clickCount(count);
  calculate_num->SetText(ToText(count));
  SetMoneyNumColor(Total(count));
}

void NpcShopInfoDescriptionUI::ShowCurMoney() {
  if (!m_data) return;
  const auto type = static_cast<CurrencyType>(m_data->moneyType());
  const uint64_t held = CurrencyMgr::GetMoneyTypeNum(type);
  curItem->BindData(type, held);
  if (otherCurItem) otherCurItem->BindData(type, held);
}

// The argument is not used: the total is worked out from the current click count, which is why
// OnclickMax sets that count before calling this.
void NpcShopInfoDescriptionUI::SetMoneyNumColor(int64_t) {
  moneyItem->setColorbyCustom = false;
  if (!m_data) return;
  const auto type = static_cast<CurrencyType>(m_data->moneyType());
  const int64_t total = Total(m_clickCount());
  moneyItem->BindData(type, total);
  if (otherMoneyItem) otherMoneyItem->BindData(type, total);
}

void NpcShopInfoDescriptionUI::SellRefresh(const Any& change) {
  const auto bag = As<BagMgr::BagRetnObj>(change);
  if (!bag || bag->type != BagMgr::BagRetnType::UpdateRet) return;
  SetDescription(m_mallData);
}

}  // namespace kelm
