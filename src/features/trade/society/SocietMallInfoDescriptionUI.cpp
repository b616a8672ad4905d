/*
 * Adds a selling side to the mall's purchase panel. The tab number kept in NpcShopMgr picks the
 * side, and SetDescriptType switches the two layouts to match whenever an offer is set, the panel
 * is reset or it is shown. The count keys work out a new count and hand it to ShowCount, while
 * SetMoneyNumColor fills in the price fields for the current side. A sale leaves through
 * UIMallMgr, and a later bag update runs the offer through SetDescription again.
 */
#include "features/trade/society/SocietMallInfoDescriptionUI.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "config/tables/Mall.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgNoOffer = 100256;
constexpr int kMsgNothingChosen = 100834;
constexpr int kMsgNotHeld = 100835;

}  // namespace

COMPONENT(SocietMallInfoDescriptionUI, MallInfoDescriptionUI,
          FIELDS(m_BagItemDescription, m_itemIcon, m_buyPrice, m_sellPrice, m_totalPrice), HANDLERS(OnClickSel));

// SocietyMallUI::BindData stores its tab index there before it binds anything; 0 is the buy tab.
bool SocietMallInfoDescriptionUI::OnSellPage() const { return NpcShopMgr::Inst().CurSocietyMallType() != 0; }

void SocietMallInfoDescriptionUI::OnShown() {
  SetDescriptType();
  MallInfoDescriptionUI::OnShown();
}

void SocietMallInfoDescriptionUI::Update() {
  // Counted from the last sale and from the panel's showing.
  if (m_curCD < CD) {
    m_curCD += Clock::DeltaTime();
  } else {
    // True means that a click on the sell button is accepted. With CD at 0.5 and frames of 0.2 s,
    // the count passes 0.2, 0.4 and 0.6, and the fourth frame opens the button.
    isWait = true;
  }
}

void SocietMallInfoDescriptionUI::SetDescription(const Ptr<MallInfoItem>& offer) {
  MallInfoDescriptionUI::SetDescription(offer);
  if (!offer) return;
  BagMgr::Inst().NewBagItemFromId(iconItem, offer->itemID(), 0, ItemBindType::OutBind);
  m_itemIcon->BindData(iconItem);
  SetDescriptType();
}

void SocietMallInfoDescriptionUI::Reset() {
  MallInfoDescriptionUI::Reset();
  SetDescriptType();
}

// The two layouts exclude each other, and without an offer both are hidden. It reads m_mallData,
// so it has to run after the base class has taken or dropped the offer.
void SocietMallInfoDescriptionUI::SetDescriptType() {
  const bool sell = OnSellPage();
  if (main) main->SetActive(!sell && m_mallData);
  m_BagItemDescription->SetActive(sell && m_mallData);
}

// Gives at least 1, so the count keys have a usable number even with empty hands. It is therefore
// no proof of possession, and OnClickSel looks in the bag itself.
int SocietMallInfoDescriptionUI::sellNum() {
  sellnum = 1;
  if (!m_mallData) return sellnum;
  const auto held = BagMgr::Inst().GetBagItemFromID(m_mallData->itemID(), ItemBindType::All);
  if (held && held->num != 0) sellnum = held->num;
  return sellnum;
}

void SocietMallInfoDescriptionUI::OnClickSel() {
  if (!isWait) return;
  // The wait restarts before the checks below, so a click that ends in a message also costs half a
  // second.
  m_curCD = 0;
  isWait = false;
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNothingChosen);
  const auto held = BagMgr::Inst().GetBagItemFromID(m_mallData->itemID(), ItemBindType::All);
  // The whole count must be covered: with 3 held and 5 chosen nothing is sent and the message
  // appears.
  if (held && held->num >= m_clickCount()) {
    UIMallMgr::Inst().RequestSellItem(m_mallData->id, static_cast<int>(held->gid), m_clickCount());
    return;
  }
  AlertMgr::Inst().ShowMsg(kMsgNotHeld);
}

void SocietMallInfoDescriptionUI::OnclickAdd() {
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  int count = clickCount;
  if (TradeRules::PageGroupOf(m_mallData->mallType()) == TradeRules::kSocietySell) {
    // Stops at the held number and also pulls a count above it back down: with 4 held, 3 becomes
    // 4, 4 stays 4, and 6 becomes 4.
    count = count < sellNum() ? count + 1 : sellNum();
  } else {
    ++count;
  }
  // The amount is unsigned, so it is cut to the largest int before the cast; a greater value would
  // not fit.
  const int cap = m_mallData->isUseStackLimit()
                      ? m_mallData->stackLimit()
                      : static_cast<int>(std::min<uint64_t>(m_mallData->amount, std::numeric_limits<int32_t>::max()));
  ShowCount(std::min(count, cap));
}

// Needs an offer in m_mallData; OnclickMax checks that before calling.
int SocietMallInfoDescriptionUI::MaxSocietyCount() {
  if (TradeRules::PageGroupOf(m_mallData->mallType()) == TradeRules::kSocietySell) return sellNum();
  // A free offer, or one whose price has not come yet, affords nothing rather than dividing by it.
  const int count =
      TradeRules::Affordable(CurrencyMgr::GetMoneyTypeNum(m_mallData->moneyType()), m_mallData->totalPrice());
  // A limited offer gives at least 1 even when the money covers none, unless nothing is left. With
  // 3 left, affording 8 gives 3 and affording 0 gives 1; with 0 left the result is 0.
  if (m_mallData->limitBuyAmount() || m_mallData->limitGoodsAmount()) {
    return static_cast<int>(std::min<int64_t>(std::max(count, 1), m_mallData->amount));
  }
  return std::min(count, m_mallData->stackLimit());
}

void SocietMallInfoDescriptionUI::OnclickMax() {
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  MallInfoDescriptionUI::OnclickMax();
  // Comes after the base handler, so the society's own maximum is the count set last.
  ShowCount(MaxSocietyCount());
}

void SocietMallInfoDescriptionUI::ShowCurMoney() {
  if (!m_mallData) return;
  const auto type = static_cast<CurrencyType>(m_mallData->moneyType());
  curItem->BindData(type, CurrencyMgr::GetMoneyTypeNum(type));
}

void SocietMallInfoDescriptionUI::SetMoneyNumColor(int64_t total) {
  if (!m_mallData) {
    Log::Error("m_mallData is");
    return;
  }
  MallInfoDescriptionUI::SetMoneyNumColor(total);
  const auto type = static_cast<CurrencyType>(m_mallData->moneyType());
  const int64_t unit = m_mallData->totalPrice();
  if (OnSellPage()) {
    const auto held = BagMgr::Inst().GetBagItemFromID(m_mallData->itemID(), ItemBindType::All);
    for (const auto& price : {m_buyPrice, m_sellPrice, m_totalPrice}) price->setColorbyCustom = true;
    // Each price is raised to 0 before the unsigned cast, since -1 would turn into
    // 18446744073709551615. Goods that are not in the bag show a mean price of 0.
    m_buyPrice->BindData(type, static_cast<uint64_t>(std::max(held ? held->buyAvePrice : 0, 0)));
    m_sellPrice->BindData(type, static_cast<uint64_t>(std::max<int64_t>(unit, 0)));
    m_totalPrice->BindData(type, static_cast<uint64_t>(std::max<int64_t>(Total(clickCount), 0)));
    return;
  }
  moneyItem->setColorbyCustom = false;
  moneyItem->BindData(type, static_cast<uint64_t>(std::max<int64_t>(Total(clickCount), 0)));
}

void SocietMallInfoDescriptionUI::SellRefresh(const Any& change) {
  const auto bag = As<BagMgr::BagRetnObj>(change);
  // Only a bag update counts, and an offer whose amount is 0 leaves the panel as it is.
  if (!bag || bag->type != BagMgr::BagRetnType::UpdateRet || !m_mallData || m_mallData->amount == 0) return;
  SetDescription(m_mallData);
}

}  // namespace kelm
