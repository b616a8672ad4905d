/*
 * Proposes one mall offer, shows its price beside the player's holding and buys one piece on
 * request. Open turns away a parameter without an offer; otherwise UpdateUI stores the offer,
 * draws it and passes its id to UpdateCurrencyShow in the same wrapper that a mall event carries.
 * UpdateCurrencyShow looks the offer up by that id, so opening and later events share one path.
 * The buy button works from the stored offer and compares the holding again before it sends
 * anything.
 */
#include "features/trade/quickbuy/QuickToBuyTipUIMgr.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/quickbuy/QuickToBuyTipParam.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {
namespace {

constexpr int kMsgOffer = 100794;  // "Buy xxx again?"
// Quality numbers that select the look of the amount held: this one while it does not cover the
// price, the next one when it does.
constexpr int kShortQuality = 6;
constexpr int kEnoughQuality = 1;
// Gaps between the quality frame and the price, and between the caption and the amount.
constexpr float kFrameHalf = 42;
constexpr float kPriceGap = 24;
constexpr float kOwnGap = 21;

// The bounds take in the children, so the result depends on the text a label holds at that moment.
// Set the text first, then measure.
float HalfWidth(const Ref<Node>& node) { return UIUtility::GetRendererBoundsInChildren(node).size.x / 2; }

}  // namespace

COMPONENT(QuickToBuyTipUIMgr, IWin,
          FIELDS(m_tip, m_itemIcon, m_itemQuality, m_itemName, m_itemCost, m_itemCostValue, m_itemCostIcon, m_curOwnTip,
                 m_curOwn, m_curOwnValue, m_curOwnIcon, m_cancelBtn, m_BuyBtn),
          HANDLERS(OnCancelBtn));

bool QuickToBuyTipUIMgr::Init() {
  // The listener stays while the tip is hidden; UpdateCurrencyShow itself looks whether it is shown.
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Mall_Event, {this, &QuickToBuyTipUIMgr::UpdateCurrencyShow});
  m_BuyBtn->clicked += {this, &QuickToBuyTipUIMgr::OnBuyBtn};
  m_cancelBtn->clicked += {this, &QuickToBuyTipUIMgr::OnCancelBtn};
  return IWin::Init();
}

bool QuickToBuyTipUIMgr::UnInit() {
  GameEvent::Inst().RemoveListenersOf(this);
  m_BuyBtn->clicked -= {this, &QuickToBuyTipUIMgr::OnBuyBtn};
  m_cancelBtn->clicked -= {this, &QuickToBuyTipUIMgr::OnCancelBtn};
  return IWin::UnInit();
}

void QuickToBuyTipUIMgr::Open(const Ptr<IWinParam>& winParam) {
  const auto param = As<QuickToBuyTipParam>(winParam);
  // An opening without an offer also closes a tip that is already up, so the former offer does not
  // stay on screen as if it were the new one.
  if (!param || !param->item) {
    if (UIMgr::Inst().GetWinShow(WinID::QuickToBuyTip)) UIMgr::Inst().Close(WinID::QuickToBuyTip);
    return;
  }
  IWin::Open(winParam);
  UpdateUI(*param);
}

void QuickToBuyTipUIMgr::Close() { IWin::Close(); }

void QuickToBuyTipUIMgr::UpdateUI(const QuickToBuyTipParam& param) {
  // Kept because OnBuyBtn has no argument and buys whatever is stored here.
  _mallInfoItem = param.item;
  MallInfoItem& offer = *_mallInfoItem;
  const std::string named = param.itemName.empty() ? offer.name() : param.itemName;
  m_tip->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgOffer, named)));
  UIUtility::SetItemIcon(m_itemIcon, offer.icon());
  UIUtility::SetCommonIcon(m_itemQuality, UIUtility::GetQuilityBorder(offer.Quality()));
  m_itemName->SetText(offer.name());
  m_itemCostValue->SetText(Format("{0:N0}", offer.totalPrice()));
  UIUtility::SetCommonIcon(m_itemCostIcon, offer.moneyIcon());
  // Half the price's own width is part of the sum, so a longer price moves further from the frame.
  // With the frame at x 100 and a price 80 wide: 100 + 42 + 24 + 40 = 206.
  m_itemCost->SetLocalX(m_itemQuality->GetNode()->LocalPosition().x + kFrameHalf + kPriceGap + HalfWidth(m_itemCost));
  auto shown = New<UIMallMgr::MallRetnObj>();
  shown->obj = offer.id;
  UpdateCurrencyShow(shown);
}

void QuickToBuyTipUIMgr::UpdateCurrencyShow(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  if (!news) return;
  const auto mallId = As<int>(news->obj);
  if (!mallId || !UIMgr::Inst().GetWinShow(WinID::QuickToBuyTip)) return;
  const auto offer = UIMallMgr::Inst().GetMallInfoByID(*mallId);
  if (!offer) return;
  const uint64_t owned = CurrencyMgr::GetMoneyTypeNum(offer->moneyType());
  // Compared with the total price, the same figure UpdateUI shows and OnBuyBtn checks, so the
  // colour and the button agree on what is enough.
  const bool isShort = !TradeRules::Holds(static_cast<CurrencyType>(offer->moneyType()), offer->totalPrice());
  m_curOwnValue->SetText(
      UIUtility::HandlerQuilityTxt(isShort ? kShortQuality : kEnoughQuality, Format("{0:N0}", owned)));
  UIUtility::SetCommonIcon(m_curOwnIcon, offer->moneyIcon());
  // Placed after the amount's text is set, because its width enters the sum. A caption at x 10
  // that is 60 wide and an amount 40 wide give 10 + 30 + 21 + 20 = 81.
  const Vec3 caption = m_curOwnTip->GetNode()->LocalPosition();
  m_curOwn->SetLocalPosition(caption + Vec3(HalfWidth(m_curOwnTip->GetNode()) + kOwnGap + HalfWidth(m_curOwn), 0, 0));
}

void QuickToBuyTipUIMgr::OnBuyBtn() {
  if (!_mallInfoItem) return;
  // Checked at the click, since the holding may have changed after the tip was drawn. A shortage
  // raises the alert and no purchase is sent.
  if (!TradeRules::Holds(static_cast<CurrencyType>(_mallInfoItem->moneyType()), _mallInfoItem->totalPrice())) {
    AlertMgr::Inst().ShowMoneyNoEnough(_mallInfoItem->moneyType());
    return;
  }
  UIMallMgr::Inst().ImmediatelyBuyMall(_mallInfoItem->id, 1);
}

void QuickToBuyTipUIMgr::OnCancelBtn() { UIMgr::Inst().Close(WinID::QuickToBuyTip); }

}  // namespace kelm
