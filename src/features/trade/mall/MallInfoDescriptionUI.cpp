/*
 * Runs the purchase panel of a mall offer: its texts and limits, the count, the price and the
 * steps of buying. SetDescription takes the offer, and the buttons, the number pad and the
 * keyboard then change one count, from which label and total are redrawn. Buying checks the count,
 * the offer's limits, the bag and the money in that order, and either sends the request at once or
 * asks for confirmation first. News from the mall describes the same offer again and may reset the
 * count, so a confirmed purchase is kept apart from what the panel shows.
 */
#include "features/trade/mall/MallInfoDescriptionUI.h"

#include <algorithm>
#include <limits>

#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Mall.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "features/bag/BagMgr.h"
#include "features/mail/MailMgr.h"
#include "features/social/SocialMgr.h"
#include "features/trade/GiftMallParam.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallInfoTimer.h"
#include "features/welfare/WelfareData.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/ContentIds.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgGoToTopUp = 100006;
constexpr int kMsgLevel = 100220;
constexpr int kMsgPay = 100253;
constexpr int kMsgPayShortfall = 100255;
constexpr int kMsgNoOffer = 100256;
constexpr int kMsgVip = 100257;
constexpr int kMsgStock = 100259;
constexpr int kMsgBought = 100261;
constexpr int kMsgBoughtToMail = 100283;
constexpr int kMsgMailboxFull = 100813;
constexpr int kMsgFundFull = 100833;
constexpr int kMsgNoTradeGoods = 100861;
constexpr int kMsgBuyLimit = 100862;
constexpr int kMsgSoldOut = 100258;  // none left to this player until the refresh
constexpr int kMsgNoCount = 100881;
constexpr int kMsgBagFull = 100895;
constexpr int kMaxTypedChars = 3;
constexpr int kInt32Max = std::numeric_limits<int32_t>::max();

// Counts arrive as 64-bit and the panel works in int, so 5000000000 becomes 2147483647 instead of
// wrapping round.
int Capped(uint64_t count) { return static_cast<int>(std::min<uint64_t>(count, kInt32Max)); }

}  // namespace

COMPONENT(MallInfoDescriptionUI, Component, FIELDS(sName, moneyItem, curItem, calculate_num, refreshTime, calculateUI),
          OPTIONAL(otherCalculate_num, limitTime, limitCount, descriptionFunction, description, table, area,
                   descriptionTextUI, descriptionSpriteUI, calculateItemS, main, gift, topUp, buy),
          HANDLERS(OnclickBuy, OnclickGift, OnclickAdd, OnclickSub, OnclickMax, OpenCalculateUI, CloseCalculateUI,
                   Purchase));

void MallInfoDescriptionUI::set_m_clickCount(int count) {
  // The mall manager holds a copy of the count. Writing clickCount directly would leave that copy
  // behind, so changes go through here.
  clickCount = count;
  UIMallMgr::Inst().clickCount = count;
}

int64_t MallInfoDescriptionUI::Total(int64_t count) const {
  // The multiplication is done in 64 bits: 999 pieces at 3000000 make 2997000000, which an int
  // cannot hold. Without an offer the total is 0.
  return m_mallData ? count * static_cast<int64_t>(m_mallData->totalPrice()) : 0;
}

void MallInfoDescriptionUI::OnShown() {
  isBagFull = false;
  for (const auto& key : calculateItemS) {
    // Removing the handler before adding it leaves one subscription even if the panel is shown
    // twice without being hidden; two would type each digit twice.
    key->clicked -= {this, &MallInfoDescriptionUI::OnClickUIItem};
    key->clicked += {this, &MallInfoDescriptionUI::OnClickUIItem};
  }
  SetCurItem();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &MallInfoDescriptionUI::RefreshMall});
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &MallInfoDescriptionUI::ShowPlayerAsset});
}

void MallInfoDescriptionUI::OnHidden() {
  // Without this, a panel hidden while its pad is open would go on reading keystrokes.
  TakeKeyboard(false);
  for (const auto& key : calculateItemS) {
    if (key) key->clicked -= {this, &MallInfoDescriptionUI::OnClickUIItem};
  }
}

void MallInfoDescriptionUI::ShowCountText(const std::string& text) {
  calculate_num->SetText(text);
  if (otherCalculate_num) otherCalculate_num->SetText(text);
}

void MallInfoDescriptionUI::ShowCount(int count) {
  // Count, label and total change together here, so that none of them shows an older number.
  set_m_clickCount(count);
  ShowCountText(ToText(count));
  SetMoneyNumColor(Total(count));
}

void MallInfoDescriptionUI::SetDescription(const Ptr<MallInfoItem>& offer) {
  const auto show = [](const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
  };
  if (!offer) {
    show(descriptionTextUI, false);
    show(main, false);
    show(descriptionSpriteUI, true);
    return;
  }
  m_mallData = offer;
  index = offer->id;
  // The count starts over with each description, including one caused by a refresh of the same
  // offer.
  set_m_clickCount(m_reset);
  calculateUI->SetActive(false);
  if (limitCount) limitCount->SetActive(false);
  show(descriptionTextUI, true);
  show(main, true);
  show(descriptionSpriteUI, false);
  if (description) description->SetText(offer->desc());
  if (descriptionFunction) descriptionFunction->SetText(offer->descriptionFun());
  if (limitCount) {
    limitCount->SetText("");
    const auto limitLine = [&](int text) {
      limitCount->SetActive(true);
      limitCount->SetText(
          UIUtility::changeEnterString(Utility::getUIMallContentFromId(text, static_cast<int64_t>(offer->amount))));
    };
    // Both lines write to the same label, so when both limits apply the second replaces the first.
    if (offer->limitBuyAmount()) limitLine(MallUIContentID::MALLUI_LIMIT_BUY_NUM);
    if (offer->limitGoodsAmount()) limitLine(MallUIContentID::MALLUI_LIMIT_GOODS_NUM);
  }
  if (limitTime) {
    if (offer->openTimeConfig()) {
      limitTime->Init(offer, Utility::getUIMallContentFromId(MallUIContentID::MALLUI_LIMIT_LIMIT_TIME));
    } else {
      limitTime->SetEnable(false);
    }
  }
  const int group = TradeRules::PageGroupOf(offer->mallType());
  // An offer that refreshes shows its timer, and so do the two society groups, whether or not the
  // offer has a refresh time of its own.
  if (offer->limitGoodsRefreshTime() || offer->limitRefreshTime() || group == TradeRules::kSocietyBuy ||
      group == TradeRules::kSocietySell) {
    refreshTime->Init(offer, Utility::getUIMallContentFromId(MallUIContentID::MALLUI_LIMIT_REFRESH_TIME));
  } else {
    refreshTime->SetEnable(false);
  }
  if (table) {
    // The table has to be laid out before it is measured, or the scroll length would come from the
    // previous offer's texts.
    table->repositionNow();
    if (area) area->SetContentLength(SubtreeBounds(*table->GetNode()).size.y);
  }
  sName->SetText(offer->name());
  SetCurItem();
  ShowCount(clickCount);
  ShowCurMoney();
  // A top-up is for the money that can be bought: it has no place beside a currency that is only earned.
  if (topUp) {
    const auto currency = static_cast<CurrencyType>(offer->moneyType());
    topUp->GetNode()->SetActive(currency == CurrencyType::Gold || currency == CurrencyType::Diamond ||
                                currency == CurrencyType::BindDiamond);
  }
  if (gift) {
    // An offer in bound diamonds cannot be given: the button is greyed and, unlike Buy below,
    // takes no taps either.
    UIUtility::SetUIItemState(gift, offer->moneyType() == static_cast<int>(CurrencyType::BindDiamond),
                              offer->moneyType() != static_cast<int>(CurrencyType::BindDiamond));
  }
  // Sold out, Buy reads as unavailable, as the offer's cell does; a tap still says which limit has been reached.
  if (buy) {
    // Asking for a single piece tells whether anything at all can still be bought. A refusal for
    // level or VIP does not grey the button.
    const TradeRules::Limit limit = TradeRules::Refusing(*offer, 1);
    UIUtility::SetUIItemState(buy, limit == TradeRules::Limit::BuyLimit || limit == TradeRules::Limit::Stock, true);
  }
}

void MallInfoDescriptionUI::ShowCurMoney() {
  const CurrencyType type = m_mallData ? static_cast<CurrencyType>(m_mallData->moneyType()) : CurrencyType::Gold;
  curItem->BindData(type, CurrencyMgr::GetMoneyTypeNum(type));
}

void MallInfoDescriptionUI::SetMoneyNumColor(int64_t total) {
  const CurrencyType type = m_mallData ? static_cast<CurrencyType>(m_mallData->moneyType()) : CurrencyType::Gold;
  moneyItem->BindData(type, total);
}

void MallInfoDescriptionUI::SetCurItem() {
  if (m_mallData) {
    const auto type = static_cast<CurrencyType>(m_mallData->moneyType());
    curItem->BindData(type, CurrencyMgr::GetMoneyTypeNum(type));
    SetMoneyNumColor(Total(clickCount));
    return;
  }
  // With no offer chosen, the panel shows the player's gold and a price of 0.
  curItem->BindData(CurrencyType::Gold, CurrencyMgr::GetMoneyTypeNum(CurrencyType::Gold));
  moneyItem->BindData(CurrencyType::Gold, 0);
}

void MallInfoDescriptionUI::Reset() {
  if (descriptionTextUI) descriptionTextUI->SetActive(false);
  if (main) main->SetActive(false);
  if (descriptionSpriteUI) descriptionSpriteUI->SetActive(true);
  m_mallData = nullptr;
  ShowCountText("1");
}

int MallInfoDescriptionUI::Cap() const {
  // The offer is read without a check, so callers make sure that there is one. This bound ignores
  // money, which only MaxCount and the purchase itself consider.
  return m_mallData->isUseStackLimit() ? m_mallData->stackLimit() : Capped(m_mallData->amount);
}

int MallInfoDescriptionUI::MaxCount() const {
  const auto currency = static_cast<CurrencyType>(m_mallData->moneyType());
  // An offer in bound diamonds may be paid from both kinds, the diamonds at the rate that the buy charges for each
  // bound one missing.
  const uint64_t held = currency == CurrencyType::BindDiamond ? TradeRules::BoundDiamondsPayable()
                                                              : CurrencyMgr::GetMoneyTypeNum(currency);
  // The most that the holding pays for at the price that a purchase is charged, the discount taken off, as the
  // buy's own check counts it.
  if (m_mallData->isUseStackLimit()) {
    return std::min(TradeRules::Affordable(held, m_mallData->totalPrice()), m_mallData->stackLimit());
  }
  // With 250 held, a price of 30 and an amount of 10, the whole costs 300 and the holding decides;
  // with an amount of 8 it costs 240 and all 8 are offered. The test for a positive total comes
  // before the cast to unsigned and sends a free offer straight to its amount.
  if (const int64_t whole = Total(m_mallData->amount); whole > 0 && static_cast<uint64_t>(whole) > held) {
    return TradeRules::Affordable(held, m_mallData->totalPrice());
  }
  return Capped(m_mallData->amount);
}

void MallInfoDescriptionUI::OnclickAdd() {
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  // Adding stops at the offer's cap, not at what the player can pay; missing money is reported
  // when Buy is pressed.
  ShowCount(std::min(clickCount + 1, Cap()));
}

void MallInfoDescriptionUI::OnclickSub() {
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  // The count may go down to 0, which OnclickBuy answers with a message of its own.
  ShowCount(clickCount >= 1 ? clickCount - 1 : 0);
}

void MallInfoDescriptionUI::OnclickMax() {
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  ShowCount(MaxCount());
}

// The name of the button's node is the key, so renaming a node on the pad changes what it types,
// or silences it.
void MallInfoDescriptionUI::OnClickUIItem(const Ref<Button>& key) { PressKey(key->GetNode()->Name()); }

// Takes keys from the pad and from the keyboard alike and edits the label's text, from which the
// count is then parsed. Names other than delete, clear and a single digit are ignored.
void MallInfoDescriptionUI::PressKey(std::string_view name) {
  std::string text = calculate_num->GetText();
  if (name == "delete") {
    if (!text.empty()) text.pop_back();
  } else if (name == "clear") {
    text.clear();
  } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    // A zero in front of nothing is not accepted, so the text of a freshly opened pad starts with
    // another digit.
    if (name == "0" && text.empty()) return;
    // Three characters allow at most 999; further digits are dropped, while the rest of the method
    // still runs.
    if (static_cast<int>(text.size()) < kMaxTypedChars) text += std::string(name);
  } else {
    return;
  }
  if (text.empty()) {
    set_m_clickCount(0);
    ShowCountText("0");
    SetCurItem();
    return;
  }
  int count = ParseInt(text).value_or(0);
  // A count above the cap is pulled down while typing: with a cap of 20, typing 25 leaves 20 in
  // the label.
  if (m_mallData && count >= Cap()) count = Cap();
  set_m_clickCount(count);
  ShowCountText(ToText(count));
  SetMoneyNumColor(Total(count));
}

void MallInfoDescriptionUI::SetCalculateUIEnable(bool enabled) {
  if (enabled) {
    // The label is emptied, not set to 0, so that typing starts a new number instead of extending
    // the old one. Until a digit comes, the count is 0.
    set_m_clickCount(0);
    ShowCountText("");
    SetCurItem();
    calculateUI->SetActive(true);
    TakeKeyboard(true);
    return;
  }
  TakeKeyboard(false);
  calculateUI->SetActive(false);
  // On closing, the price is worked out again from the label, which holds what was typed last.
  SetMoneyNumColor(Total(ParseInt(calculate_num->GetText()).value_or(0)));
}

void MallInfoDescriptionUI::TakeKeyboard(bool taken) {
  // Calls that change nothing end here, so the update handler is attached once and typing is
  // stopped only by a panel that started it.
  if (taken == m_hasKeyboard) return;
  m_hasKeyboard = taken;
  if (!taken) {
    InputManager::InputUpdated() -= {this, &MallInfoDescriptionUI::ReadKeyboard};
    return Input::StopTyping();
  }
  InputManager::InputUpdated() += {this, &MallInfoDescriptionUI::ReadKeyboard};
  // The pad's bounds are measured in its own space, and two opposite corners are carried to the
  // screen. Corners at 100, 50 and 400, 350 give a typing area at 100, 50 of size 300 by 300.
  // Without a camera for the layer, both corners are zero.
  const Bounds pad = SubtreeBounds(*calculateUI, *calculateUI);
  const Ref<Camera> camera = Camera::ForLayer(calculateUI->GetLayer());
  const auto onScreen = [&](Vec3 point) {
    return camera ? Vec2(camera->WorldToScreenPoint(calculateUI->ToWorld(point))) : Vec2(0);
  };
  const Vec2 lowerLeft = onScreen(pad.center - pad.size / 2.0f);
  Input::StartTyping(lowerLeft, onScreen(pad.center + pad.size / 2.0f) - lowerLeft);
}

void MallInfoDescriptionUI::ReadKeyboard() {
  const Ref<MallInfoDescriptionUI> self = this;
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // A keystroke can close the pad or take the panel away, so both are tested before each one,
    // the panel first because the flag is its member. If 1, Enter and 2 arrive in one update, the
    // 2 is dropped.
    if (!self || !m_hasKeyboard) return;
    if (stroke.text.size() == 1 && stroke.text[0] >= '0' && stroke.text[0] <= '9') {
      PressKey(stroke.text);
    } else if (stroke.key == Key::Backspace || stroke.key == Key::Delete) {
      PressKey("delete");
    } else if (stroke.key == Key::Return || stroke.key == Key::KeypadEnter || stroke.key == Key::Escape) {
      CloseCalculateUI();
    }
  }
}

void MallInfoDescriptionUI::OpenCalculateUI() {
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  SetCalculateUIEnable(true);
}

void MallInfoDescriptionUI::CloseCalculateUI() {
  const std::string& text = calculate_num->GetText();
  // A pad closed without a number would leave the label blank, so it is given an explicit 0 first.
  if (text.empty() || text == "0") {
    set_m_clickCount(0);
    ShowCountText("0");
  }
  SetCalculateUIEnable(false);
}

void MallInfoDescriptionUI::KeepConfirmed() {
  // Has to run before the alert is shown, since the answer comes later and MallRetn sends these
  // two values.
  m_confirmedMallId = index;
  m_confirmedCount = clickCount;
}

void MallInfoDescriptionUI::OnclickBuy() {
  if (clickCount == 0) return AlertMgr::Inst().ShowMsg(kMsgNoCount);
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  switch (TradeRules::Refusing(*m_mallData, clickCount)) {
    case TradeRules::Limit::Level:
      return AlertMgr::Inst().ShowMsg(kMsgLevel);
    case TradeRules::Limit::Vip:
      return AlertMgr::Inst().ShowMsg(kMsgVip);
    case TradeRules::Limit::BuyLimit:
      // An amount of 0 means that nothing is left to this player; otherwise the count asked for is
      // too high, and the message for that comes from BuyLimitMessage.
      return AlertMgr::Inst().ShowMsg(m_mallData->amount == 0 ? kMsgSoldOut : BuyLimitMessage());
    case TradeRules::Limit::Stock:
      return AlertMgr::Inst().ShowMsg(kMsgStock);
    case TradeRules::Limit::None:
      break;
  }
  isBagFull = BagMgr::Inst().IsFullInBag(m_mallData->itemID(), clickCount);
  if (isBagFull) return AlertMgr::Inst().ShowMsg(kMsgBagFull);

  const int64_t total = Total(clickCount);
  const auto currency = static_cast<CurrencyType>(m_mallData->moneyType());
  const std::string icon = UIUtility::GetMoneyTypeIconInRichText(m_mallData->moneyType());
  // Shared by the purchases in diamonds and those fully covered by bound diamonds: it remembers
  // the purchase and asks, and nothing is sent until the answer.
  const auto pay = [&] {
    KeepConfirmed();
    AlertMgr::Inst().Show(AlertType::CANCELPAY, kMsgPay, {this, &MallInfoDescriptionUI::MallRetn}, total, icon,
                          clickCount, m_mallData->name());
  };
  switch (currency) {
    case CurrencyType::Gold:
      // Gold is checked but not confirmed, so the request goes out at once.
      if (!TradeRules::Holds(currency, total)) return AlertMgr::Inst().ShowMoneyNoEnough(m_mallData->moneyType());
      return Buy();
    case CurrencyType::BindDiamond: {
      // No value means that even diamonds cannot make up what is missing, 0 that the bound ones
      // suffice, and any other number is the diamonds to be spent on top, which the player has to
      // confirm.
      const auto diamonds = TradeRules::DiamondsForShortfall(total);
      if (!diamonds) return AlertMgr::Inst().ShowMoneyNoEnough(m_mallData->moneyType());
      if (*diamonds == 0) return pay();
      KeepConfirmed();
      // The diamonds that go, as the gift's confirmation names them: the shortfall alone would understate the price.
      AlertMgr::Inst().Show(AlertType::CANCELPAY, kMsgPayShortfall, {this, &MallInfoDescriptionUI::MallRetn}, icon,
                            *diamonds, UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond));
      return;
    }
    case CurrencyType::Diamond:
      if (!TradeRules::Holds(currency, total)) return AlertMgr::Inst().ShowMoneyNoEnough(m_mallData->moneyType());
      return pay();
    case CurrencyType::RunBusiness:
      // Both trade road conditions are tested before the request, and each has its own message.
      if (TradeRoadMgr::Inst().VerifyGet()) return AlertMgr::Inst().ShowMsg(kMsgNoTradeGoods);
      if (TradeRoadMgr::Inst().VerifySubmit()) return AlertMgr::Inst().ShowMsg(kMsgFundFull);
      return Buy();
    default:
      return Buy();
  }
}

int MallInfoDescriptionUI::BuyLimitMessage() const { return kMsgBuyLimit; }

void MallInfoDescriptionUI::Buy() {
  // Sends the panel's present offer and count, which is right only for purchases made without a
  // confirmation in between.
  UIMallMgr::Inst().RequsetMallBuy(static_cast<uint32_t>(m_mallData->id), static_cast<uint32_t>(clickCount));
  VorskSDKManager::Inst().track().NormalTrack("Mall/Buy" + m_mallData->name());
}

void MallInfoDescriptionUI::MallRetn(AlertReturnType answer) {
  // Going to top up shows a message and buys nothing. Of the other answers only PAY sends the
  // request; the rest end without a word.
  if (answer == AlertReturnType::GOTO) return AlertMgr::Inst().ShowMsg(kMsgGoToTopUp);
  if (answer != AlertReturnType::PAY) return;
  if (isBagFull && MailMgr::Inst().IsMailMax()) AlertMgr::Inst().ShowMsg(kMsgMailboxFull);
  // What was confirmed, not what the panel shows now: a refresh may have changed both meanwhile.
  UIMallMgr::Inst().RequsetMallBuy(static_cast<uint32_t>(m_confirmedMallId), static_cast<uint32_t>(m_confirmedCount));
}

void MallInfoDescriptionUI::OnclickGift() {
  auto param = New<GiftMallParam>();
  param->m_mallData = m_mallData;
  param->m_count = clickCount;
  // The user remembered from elsewhere is cleared before the gift window opens, so it does not
  // start with someone already chosen.
  SocialMgr::Inst().currentUserID = 0;
  UIMgr::Inst().Open(WinID::GiftMallTips, param);
}

void MallInfoDescriptionUI::ShowPlayerAsset(const Any&) { ShowCurMoney(); }

void MallInfoDescriptionUI::RefreshMall(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  if (!news || !news->obj || !m_mallData) return;
  switch (news->m_Type) {
    case UIMallMgr::MallRetnType::updateTime:
    case UIMallMgr::MallRetnType::updateNotify:
      // News about another offer leaves the panel alone. For the offer shown, the whole
      // description is rebuilt with the new data, and the count is reset with it.
      if (const auto offer = As<MallInfoItem>(news->obj); offer && offer->id == m_mallData->id) SetDescription(offer);
      return;
    case UIMallMgr::MallRetnType::success:
      // An empty label means that the pad is open and nothing has been typed yet, so the price is
      // left as it is.
      if (!calculate_num->GetText().empty()) SetMoneyNumColor(Total(ParseInt(calculate_num->GetText()).value_or(0)));
      if (isBagFull) return AlertMgr::Inst().ShowMsg(kMsgBoughtToMail);
      // The society's buying pages end here without the general message of success.
      if (TradeRules::PageGroupOf(m_mallData->mallType()) == TradeRules::kSocietyBuy) return;
      return AlertMgr::Inst().ShowMsg(kMsgBought);
    default:
      return;
  }
}

void MallInfoDescriptionUI::Purchase() {
  WelfareData::Instance().OpenPurchase();
  VorskSDKManager::Inst().track().NormalTrack("TopUpButton");
}

}  // namespace kelm
