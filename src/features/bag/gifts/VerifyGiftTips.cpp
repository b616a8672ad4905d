/*
 * One panel serves two forms, and the BindData overload that filled it decides which button shows
 * and whether m_mallData or m_giftItem is set. Binding stores the friend, count, price and
 * currency, and the summary and the later request are built from these fields. The mall form
 * checks the offer's limits and then the money, and may ask to pay a shortfall, in which case
 * MallRetn sends the request. The bag form checks the money alone and sends through BagGiftMrg, as
 * the day's limit was checked before the panel opened.
 */
#include "features/bag/gifts/VerifyGiftTips.h"

#include <algorithm>
#include <limits>

#include "base/Text.h"
#include "config/lookups/SensitiveWords.h"
#include "config/lookups/Texts.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagItem.h"
#include "features/bag/gifts/BagGiftMrg.h"
#include "features/equipment/EquipItem.h"
#include "features/social/SocialItem.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {
namespace {

constexpr int kMsgGiftSent = 100651;
constexpr int kMsgGoToTopUp = 100006;
constexpr int kMsgLevel = 100220;
constexpr int kMsgPayShortfall = 100255;
constexpr int kMsgNoOffer = 100256;
constexpr int kMsgVip = 100257;
constexpr int kMsgStock = 100259;
constexpr int kMsgGiftLimit = 100835;
constexpr int kMsgTooLong = 100874;
constexpr int kMsgDefault = 100876;
constexpr int kMsgSummary = 100878;
constexpr int kMsgNoCount = 100881;
constexpr int kTextGemsGoToo = 18;
constexpr int kLongestMessage = 100;

// For display alone: 3,000,000,000 is shown as 2,147,483,647 and a negative amount as 0, while the
// money checks use the full 64-bit value.
int ShownAmount(int64_t amount) {
  return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

COMPONENT(VerifyGiftTips, Component, FIELDS(m_detailstxt, m_massage, title),
          HANDLERS(OnClickConfrimBtn, OnClickCancelBtn, OnClickGiftBtn));

// Hide deactivates the panel's node, so the search has to include inactive ones. A host without
// the panel shows nothing.
void VerifyGiftTips::ShowFor(const Ref<Node>& host, const Ptr<SocialItem>& receiver, const Ptr<BagItem>& item) {
  const Ref<VerifyGiftTips> panel = host->GetComponentInChildren<VerifyGiftTips>(Inactive::Include);
  if (!panel) return;
  panel->GetNode()->SetActive(true);
  panel->BindData(receiver, item);
}

void VerifyGiftTips::OnShown() {
  m_massage->changed += {this, &VerifyGiftTips::ContentInput};
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &VerifyGiftTips::GiftMall});
}

void VerifyGiftTips::OnHidden() {
  // The input may be gone by the time the panel is hidden.
  if (m_massage) m_massage->changed -= {this, &VerifyGiftTips::ContentInput};
}

// Uses m_friendName, so BindData must set the name before it asks for this text.
std::string VerifyGiftTips::DefaultMessage() const {
  return UIUtility::changeEnterString(Utility::getMsgContentFromId(kMsgDefault, m_friendName));
}

// A message left empty is sent as the default one.
std::string VerifyGiftTips::TypedMessage() const {
  return m_massage->GetText().empty() ? DefaultMessage() : m_massage->GetText();
}

// Reads the price, currency, count and both names from the fields, so it comes last in BindData.
// Without the message row the template is empty.
void VerifyGiftTips::ShowSummary(int quality) {
  const auto row = ConfigMgr::GetMsgMsgCfg(kMsgSummary);
  const std::string text = UIUtility::changeEnterString(row ? row->content : "");
  m_detailstxt->SetText(Utility::getContentFromString(text, Utility::getCoinRichText(ShownAmount(m_price), m_curType),
                                                      m_giftCount, UIUtility::HandlerQuilityTxt(quality, m_itemName),
                                                      m_friendName));
}

// The count is the one chosen in the mall, as UIMallMgr holds it. Without an offer the function
// stops before the summary, and OnClickConfrimBtn then answers with kMsgNoOffer.
void VerifyGiftTips::BindData(const Ptr<SocialItem>& receiver, const Ptr<MallInfoItem>& offer) {
  title->GetNode()->SetActive(false);
  ShowConfirmOf(true);
  m_mallData = offer;
  m_giftItem = nullptr;
  m_friendName = receiver ? receiver->name : "";
  m_curFriendId = receiver ? receiver->actorID : 0;
  m_giftCount = UIMallMgr::Inst().clickCount;
  m_curGiftMallId = offer ? offer->id : 0;
  m_giftMassage = DefaultMessage();
  m_massage->SetText(m_giftMassage);
  if (!offer) return;
  m_itemName = offer->name();
  // Widened before multiplying: 100,000 times 30,000 is 3,000,000,000, more than a 32-bit int
  // holds.
  m_price = static_cast<int64_t>(offer->totalPrice()) * m_giftCount;
  m_monryType = offer->moneyType();
  // A money type that is neither kind of diamond is shown as gold.
  m_curType = m_monryType == static_cast<int>(CurrencyType::Diamond)       ? CurrencyType::Diamond
              : m_monryType == static_cast<int>(CurrencyType::BindDiamond) ? CurrencyType::BindDiamond
                                                                           : CurrencyType::Gold;
  ShowSummary(offer->Quality());
}

void VerifyGiftTips::BindData(const Ptr<SocialItem>& receiver, const Ptr<BagItem>& item) {
  title->GetNode()->SetActive(false);
  ShowConfirmOf(false);
  if (const auto piece = As<EquipItem>(item); piece && !piece->inlayList.IsEmpty()) {
    // An id of 0 is an empty slot: a list of 0, 0 brings up the notice only if holy is set, while
    // 0, 7 does so by itself.
    const bool gem = std::any_of(piece->inlayList.begin(), piece->inlayList.end(), [](uint32_t id) { return id != 0; });
    if (gem || piece->holy != 0) {
      title->GetNode()->SetActive(true);
      title->SetText(Utility::getUIMallContentFromId(kTextGemsGoToo));
    }
  }
  m_mallData = nullptr;
  m_giftItem = item;
  m_friendName = receiver ? receiver->name : "";
  m_curFriendId = receiver ? receiver->actorID : 0;
  // Goes into the summary; the request for a bag item carries no count.
  m_giftCount = item ? BagGiftMrg::GetGiftCount(*item) : 0;
  m_giftMassage = DefaultMessage();
  m_massage->SetText(m_giftMassage);
  if (!item) return;
  m_itemName = item->name();
  // Taken as it is, not multiplied by m_giftCount as the mall price is.
  m_price = item->giveCostNum();
  m_curType = static_cast<CurrencyType>(item->giveCostType());
  ShowSummary(item->Quality());
}

int VerifyGiftTips::GetCharNum(const std::string& text) {
  if (text.empty()) return 0;
  int count = 0;
  // The text is repaired first so that it can be split into code points. "ab" counts 2, and 51
  // Chinese characters count 102, which is over kLongestMessage.
  for (const char32_t code : ToCodePoints(RepairUtf8(text))) count += code > 128 ? 2 : 1;
  return count;
}

void VerifyGiftTips::ContentInput(const Ref<TextInput>& input) {
  const std::string cleaned = Utility::InputStringRestrict(input->GetText(), false);
  // Written back only when the cleaning changed something, so an already clean text is not set
  // again from within its own change handler.
  if (cleaned != input->GetText()) input->SetText(cleaned);
  if (GetCharNum(cleaned) > kLongestMessage) AlertMgr::Inst().ShowMsg(kMsgTooLong);
}

void VerifyGiftTips::Hide() { GetNode()->SetActive(false); }

void VerifyGiftTips::ShowConfirmOf(bool mallForm) {
  if (const auto give = GetNode()->FindInTree("Give")) give->SetActive(mallForm);
  if (const auto send = GetNode()->FindInTree("Send")) send->SetActive(!mallForm);
}

// The order matters: the offer, its limits, the count, the money, and the request last. Refusals
// up to the gold check leave the panel open, while those for either kind of diamond close it.
void VerifyGiftTips::OnClickConfrimBtn() {
  if (!m_mallData) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  switch (TradeRules::Refusing(*m_mallData, m_giftCount)) {
    case TradeRules::Limit::Level:
      return AlertMgr::Inst().ShowMsg(kMsgLevel);
    case TradeRules::Limit::Vip:
      return AlertMgr::Inst().ShowMsg(kMsgVip);
    case TradeRules::Limit::BuyLimit:
      return AlertMgr::Inst().ShowMsg(kMsgGiftLimit);
    case TradeRules::Limit::Stock:
      return AlertMgr::Inst().ShowMsg(kMsgStock);
    case TradeRules::Limit::None:
      break;
  }
  // No count is more than the offer has, so this comes after the limits.
  if (m_giftCount < 1) return AlertMgr::Inst().ShowMsg(kMsgNoCount);
  const int64_t total = static_cast<int64_t>(m_mallData->totalPrice()) * m_giftCount;
  const auto currency = static_cast<CurrencyType>(m_mallData->moneyType());
  switch (currency) {
    case CurrencyType::Gold:
      if (!TradeRules::Holds(currency, total)) return AlertMgr::Inst().ShowMoneyNoEnough(m_mallData->moneyType());
      break;
    case CurrencyType::BindDiamond: {
      const auto diamonds = TradeRules::DiamondsForShortfall(total);
      // The result tells three cases apart: 0 means the bound diamonds suffice, a number is the
      // diamonds needed to make up the rest, and no value means that the shortfall cannot be
      // covered. No value does not equal 0, so it goes on to the test below.
      if (diamonds == 0) break;
      // Stored now because the panel hides before the player answers, and MallRetn sends this
      // text.
      m_giftMassage = TypedMessage();
      if (!diamonds) {
        AlertMgr::Inst().ShowMoneyNoEnough(m_mallData->moneyType());
      } else {
        AlertMgr::Inst().Show(AlertType::CANCELPAY, kMsgPayShortfall, {this, &VerifyGiftTips::MallRetn},
                              UIUtility::GetMoneyTypeIconInRichText(m_mallData->moneyType()), *diamonds,
                              UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond));
      }
      return Hide();
    }
    case CurrencyType::Diamond:
      if (!TradeRules::Holds(currency, total)) {
        AlertMgr::Inst().ShowMoneyNoEnough(m_mallData->moneyType());
        return Hide();
      }
      break;
    default:
      break;
  }
  m_giftMassage = TypedMessage();
  UIMallMgr::Inst().RequsetMallGift(m_curGiftMallId, m_giftCount, m_curFriendId, m_giftMassage);
  Hide();
}

// Sends what the fields held when the question was asked, without reading the input again. An
// answer other than GOTO or PAY drops the gift.
void VerifyGiftTips::MallRetn(AlertReturnType answer) {
  if (answer == AlertReturnType::GOTO) return AlertMgr::Inst().ShowMsg(kMsgGoToTopUp);
  if (answer != AlertReturnType::PAY) return;
  UIMallMgr::Inst().RequsetMallGift(m_curGiftMallId, m_giftCount, m_curFriendId, m_giftMassage);
}

void VerifyGiftTips::OnClickCancelBtn() { Hide(); }

// Used by the bag form, which checks the money by player attribute. A currency other than gold or
// bound diamonds is checked against diamonds.
int VerifyGiftTips::GetNeedcurrencyType() const {
  switch (m_curType) {
    case CurrencyType::Gold:
      return static_cast<int>(PlayerAttr::P_GOLD);
    case CurrencyType::BindDiamond:
      return static_cast<int>(PlayerAttr::P_DIAMOND_BIND);
    default:
      return static_cast<int>(PlayerAttr::P_DIAMOND);
  }
}

// The panel closes whatever the outcome; without an item nothing is sent.
void VerifyGiftTips::OnClickGiftBtn() {
  if (!TradeRules::Holds(static_cast<PlayerAttr>(GetNeedcurrencyType()), m_price)) {
    AlertMgr::Inst().ShowMoneyNoEnough(static_cast<int>(m_curType));
  } else if (m_giftItem) {
    m_giftMassage = TypedMessage();
    BagGiftMrg::Inst().RequestGiftItem(m_giftItem->gid, m_curFriendId, m_giftMassage);
  }
  Hide();
}

void VerifyGiftTips::GiftMall(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  // The event carries other mall news too, which is passed over.
  if (news && news->m_Type == UIMallMgr::MallRetnType::giftSuccess) AlertMgr::Inst().ShowMsg(kMsgGiftSent);
}

}  // namespace kelm
