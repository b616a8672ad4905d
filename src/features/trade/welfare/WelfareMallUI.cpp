#include "features/trade/welfare/WelfareMallUI.h"

#include <algorithm>

#include "base/Format.h"
#include "config/tables/Mall.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/mail/MailMgr.h"
#include "features/trade/CurrencyType.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/ContentIds.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgGoToTopUp = 100006;
constexpr int kMsgLevel = 100220;
constexpr int kMsgPay = 100253;
constexpr int kMsgPayShortfall = 100255;
constexpr int kMsgNoOffer = 100256;
constexpr int kMsgVip = 100257;
constexpr int kMsgStock = 100259;
constexpr int kMsgNotTheOfferShown = 100748;
constexpr int kMsgMailboxFull = 100813;
constexpr int kMsgFundFull = 100833;
constexpr int kMsgNoTradeGoods = 100861;
constexpr int kMsgNoCount = 100881;
constexpr int kMsgBagFull = 100895;
constexpr int kMsgBuyLimit = 100976;
constexpr int kConstantBoundDiamondRate = 130100029;

// Only the coin is kept in 64 bits; the other holdings are 32-bit attributes.
int64_t Held(PlayerAttr attribute) {
  const auto& player = *GameData::playerProperty();
  return static_cast<int64_t>(attribute == PlayerAttr::P_GOLD ? player.GetAttr64(attribute)
                                                              : player.GetAttr(attribute));
}

}  // namespace

COMPONENT(WelfareMallInfoUI, MallInfoDescriptionUI);
COMPONENT(WelfareMallUI, IWin, FIELDS(itemContainer, infoDescription, m_nextLv, m_tipObj, m_nextNone),
          HANDLERS(OnClickCloseBtn));

void WelfareMallUI::Open(const Ptr<IWinParam>& winParam) {
  BindData();
  ReadData();
  IWin::Open(winParam);
}

void WelfareMallUI::Close() { IWin::Close(); }

void WelfareMallUI::OnClickCloseBtn() { UIMgr::Inst().Close(WinID::WelfareMall); }

void WelfareMallUI::OnShown() {
  IWin::OnShown();
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Mall_Event, {this, &WelfareMallUI::RefreshData});
  if (const auto player = GameData::playerProperty()) player->OnLevelUp += {this, &WelfareMallUI::ReadData};
}

void WelfareMallUI::OnHidden() {
  if (const auto player = GameData::playerProperty()) player->OnLevelUp -= {this, &WelfareMallUI::ReadData};
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UI_Mall_Event, {this, &WelfareMallUI::RefreshData});
  IWin::OnHidden();
}

void WelfareMallUI::ReadData() {
  m_MallData = UIMallMgr::Inst().WelfareMallTypePageInfo();
  if (m_MallData) UIMallMgr::Inst().RequsetMallData(m_MallData->id);
}

void WelfareMallUI::BindData() {
  itemContainer->isReset = true;
  itemContainer->selIndex = m_currentSel;
  itemContainer->clickSelIndex = m_currentSel;
  itemContainer->m_selIndexRes += {this, &WelfareMallUI::MallIndexRes};
  m_showDataList = New<MallDataLibrary>();
  for (const auto& offer : UIMallMgr::Inst().GetCurWelfaremallList()) {
    if (offer->isClose != 1 && offer->hasRefresh) m_showDataList->AddItem(offer);
  }
  itemContainer->BindData(m_showDataList->mList);
  itemContainer->Show();
  const int next = UIMallMgr::Inst().GetNextLevel();
  m_tipObj->SetActive(next >= 1);
  m_nextNone->SetActive(next < 1);
  if (next >= 1) m_nextLv->SetText(ToText(next));
}

void WelfareMallUI::RefreshData(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  if (!news) return;
  int pageId = 0;
  if (news->m_Type == UIMallMgr::MallRetnType::success) {
    const auto row = ConfigMgr::GetMallMallCfg(As<int>(news->obj).value_or(0));
    pageId = row ? row->mallType : 0;
  } else if (news->m_Type == UIMallMgr::MallRetnType::refreshByMallType) {
    pageId = As<int>(news->obj).value_or(0);
  } else {
    return;
  }
  if (UIMallMgr::Inst().AllMallPageLib()->GetItemByID(pageId) && m_MallData && m_MallData->id == pageId) {
    return BindData();
  }
  Log::Info("MallPageItemData no find , id = {0}", pageId);
}

void WelfareMallUI::MallIndexRes(int index, const Any& data) {
  const auto offer = As<MallInfoItem>(data);
  if (!offer) return;
  m_currentSel = index;
  UIMallMgr::Inst().RequsetMallInfo(offer->id);
  infoDescription->SetDescription(offer);
}

void WelfareMallInfoUI::AskToPay(int message, const Ptr<MallInfoItem>& offer) {
  KeepConfirmed();
  const int64_t total = Total(clickCount);
  AlertMgr::Inst().Show(AlertType::CANCELPAY, message, {this, &WelfareMallInfoUI::WelfareMallRetn}, total,
                        UIUtility::GetMoneyTypeIconInRichText(offer->moneyType()), clickCount, offer->name());
}

void WelfareMallInfoUI::OnclickBuy() {
  if (clickCount == 0) return AlertMgr::Inst().ShowMsg(kMsgNoCount);
  const Ptr<MallInfoItem> offer = m_mallData;
  if (!offer) return AlertMgr::Inst().ShowMsg(kMsgNoOffer);
  m_MallItemId = offer->id;
  if (offer->levelLimit()) return AlertMgr::Inst().ShowMsg(kMsgLevel);
  if (offer->vipLimit()) return AlertMgr::Inst().ShowMsg(kMsgVip);
  const bool tooMany = static_cast<int64_t>(offer->amount) < clickCount;
  if (tooMany && offer->limitBuyAmount()) return AlertMgr::Inst().ShowMsg(kMsgBuyLimit);
  if (tooMany && offer->limitGoodsAmount()) return AlertMgr::Inst().ShowMsg(kMsgStock);
  isBagFull = BagMgr::Inst().IsFullInBag(offer->itemID(), clickCount);
  if (isBagFull) return AlertMgr::Inst().ShowMsg(kMsgBagFull);
  // In 64 bits: a count times a large price would wrap in 32 and pass the check.
  const int64_t total = Total(clickCount);
  switch (static_cast<CurrencyType>(offer->moneyType())) {
    case CurrencyType::Gold:
      if (Held(PlayerAttr::P_GOLD) < total) return AlertMgr::Inst().ShowMoneyNoEnough(offer->moneyType());
      return Buy();
    case CurrencyType::BindDiamond: {
      const int64_t shortfall = total - Held(PlayerAttr::P_DIAMOND_BIND);
      if (shortfall < 1) return AskToPay(kMsgPay, offer);
      const int64_t rate = UIUtility::GetMallConstantConfig(kConstantBoundDiamondRate);
      if (Held(PlayerAttr::P_DIAMOND) - rate * shortfall < 0) {
        return AlertMgr::Inst().ShowMoneyNoEnough(offer->moneyType());
      }
      KeepConfirmed();
      AlertMgr::Inst().Show(AlertType::CANCELPAY, kMsgPayShortfall, {this, &WelfareMallInfoUI::WelfareMallRetn},
                            UIUtility::GetMoneyTypeIconInRichText(offer->moneyType()), shortfall,
                            UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond));
      return;
    }
    case CurrencyType::Diamond:
      if (Held(PlayerAttr::P_DIAMOND) < total) return AlertMgr::Inst().ShowMoneyNoEnough(offer->moneyType());
      return AskToPay(kMsgPay, offer);
    case CurrencyType::RunBusiness:
      if (TradeRoadMgr::Inst().VerifyGet()) return AlertMgr::Inst().ShowMsg(kMsgNoTradeGoods);
      if (TradeRoadMgr::Inst().VerifySubmit()) return AlertMgr::Inst().ShowMsg(kMsgFundFull);
      return Buy();
    default:
      return Buy();
  }
}

void WelfareMallInfoUI::WelfareMallRetn(AlertReturnType answer) {
  if (answer == AlertReturnType::GOTO) return AlertMgr::Inst().ShowMsg(kMsgGoToTopUp);
  if (answer != AlertReturnType::PAY) return;
  if (isBagFull && MailMgr::Inst().IsMailMax()) AlertMgr::Inst().ShowMsg(kMsgMailboxFull);
  // Only the offer that was asked about, and the count that was confirmed.
  if (!m_mallData || m_MallItemId != m_mallData->id || m_confirmedMallId != m_MallItemId) {
    return AlertMgr::Inst().ShowMsg(kMsgNotTheOfferShown);
  }
  UIMallMgr::Inst().RequsetMallBuy(static_cast<uint32_t>(m_confirmedMallId), static_cast<uint32_t>(m_confirmedCount));
}

}  // namespace kelm
