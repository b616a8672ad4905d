/*
 * Shows the welfare offers and guards their purchase against a changed selection. Opening binds
 * the offers already known, then ReadData looks up the current page and requests it; news of that
 * page binds the list again. A level gained while the window is shown repeats the lookup and the
 * request. The chosen row goes to the purchase panel, which notes the offer's id at the buy click
 * and compares it when the confirmation is answered.
 */
#include "features/trade/welfare/WelfareMallUI.h"

#include "base/Format.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/mail/MailMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNotTheOfferShown = 100748;
constexpr int kMsgMailboxFull = 100813;
constexpr int kMsgBuyLimit = 100976;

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
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &WelfareMallUI::RefreshData});
  // Added on showing and taken off in OnHidden with the same object and method, so the two must
  // stay a pair. Without a player both steps are skipped.
  if (const auto player = GameData::playerProperty()) player->OnLevelUp += {this, &WelfareMallUI::ReadData};
}

void WelfareMallUI::OnHidden() {
  if (const auto player = GameData::playerProperty()) player->OnLevelUp -= {this, &WelfareMallUI::ReadData};
  IWin::OnHidden();
}

void WelfareMallUI::ReadData() {
  // RefreshData compares incoming news with this page, so it is looked up again before each
  // request. Without a page nothing is requested.
  m_MallData = UIMallMgr::Inst().WelfareMallTypePageInfo();
  if (m_MallData) UIMallMgr::Inst().RequsetMallData(m_MallData->id);
}

void WelfareMallUI::BindData() {
  itemContainer->isReset = true;
  // The remembered row is handed over before the list is bound, so a refresh can keep the player's
  // selection.
  itemContainer->selIndex = m_currentSel;
  itemContainer->clickSelIndex = m_currentSel;
  itemContainer->m_selIndexRes += {this, &WelfareMallUI::MallIndexRes};
  m_showDataList = New<MallDataLibrary>();
  for (const auto& offer : UIMallMgr::Inst().GetCurWelfaremallList()) {
    // An offer is listed only when it is not closed and its hasRefresh flag is set.
    if (offer->isClose != 1 && offer->hasRefresh) m_showDataList->AddItem(offer);
  }
  itemContainer->BindData(m_showDataList->mList);
  itemContainer->Show();
  const int next = UIMallMgr::Inst().GetNextLevel();
  // Exactly one of the two notes is visible: 3 levels to go shows the tip with 3, while 0 shows
  // m_nextNone.
  m_tipObj->SetActive(next >= 1);
  m_nextNone->SetActive(next < 1);
  if (next >= 1) m_nextLv->SetText(ToText(next));
}

void WelfareMallUI::RefreshData(const Any& change) {
  if (UIMallMgr::Inst().NewsOfShownPage(change, m_MallData)) BindData();
}

void WelfareMallUI::MallIndexRes(int index, const Any& data) {
  const auto offer = As<MallInfoItem>(data);
  if (!offer) return;
  m_currentSel = index;
  UIMallMgr::Inst().RequsetMallInfo(offer->id);
  infoDescription->SetDescription(offer);
}

void WelfareMallInfoUI::OnclickBuy() {
  // Noted before the base class handles the click, so that MallRetn can compare it. A click with
  // count 0 or without an offer leaves the earlier id in place.
  if (clickCount != 0 && m_mallData) m_MallItemId = m_mallData->id;
  MallInfoDescriptionUI::OnclickBuy();
}

int WelfareMallInfoUI::BuyLimitMessage() const { return kMsgBuyLimit; }

void WelfareMallInfoUI::MallRetn(AlertReturnType answer) {
  // Three ids must agree: the offer clicked, the one confirmed and the one now shown. If the
  // question was about 12 and the panel has moved on to 15, a PAY answer ends in a message and
  // never reaches the base class. Other answers go to the base class unchanged.
  const bool stillShown = m_mallData && m_MallItemId == m_mallData->id && m_confirmedMallId == m_MallItemId;
  if (answer != AlertReturnType::PAY || stillShown) return MallInfoDescriptionUI::MallRetn(answer);
  if (isBagFull && MailMgr::Inst().IsMailMax()) AlertMgr::Inst().ShowMsg(kMsgMailboxFull);
  AlertMgr::Inst().ShowMsg(kMsgNotTheOfferShown);
}

}  // namespace kelm
