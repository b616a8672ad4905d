/*
 * Fills the arena window from ArenaMgr and passes its buttons on to the managers. Register binds
 * everything once and then listens for UI_Arena, whose events redraw just the own card and the
 * opponents. The help panel and the opponent list take turns: HelpBtn hides the list, and
 * CloseHelp brings it back and fills it again.
 */
#include "features/instances/arena/windows/ArenaUI.h"

#include "base/Format.h"
#include "config/tables/Arena.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/arena/windows/ArenaAlertUI.h"
#include "features/instances/arena/windows/ArenaHelpUI.h"
#include "features/instances/arena/windows/ArenaInfoUI.h"
#include "features/instances/arena/windows/ArenaItemUI.h"
#include "features/ranking/RankingIWinParam.h"
#include "features/trade/CurrencyWinParam.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {
namespace {

constexpr int kArenaShopType = 1;
constexpr int kArenaRanking = 18;  // enRankingListType_Arena
constexpr int kMsgNoTicketOnSale = 100748;
constexpr int kNoneColour = 3;  // of HandlerFontColor

}  // namespace

COMPONENT(ArenaUI, IWin,
          FIELDS(playerInfo, container, opponents, helpBtn, arenaAlert, goldReward, coinReward, txt, channelItem,
                 channelObj),
          HANDLERS(RefreshOpp, ExchangeReward, HelpBtn, CloseHelp, ViewRankingBtn, AddChannelTimes));

void ArenaUI::Register() {
  BindData();
  Listen(enumGameEvent::UI_Arena, {this, &ArenaUI::RefreshData});
}

// The event's type is ignored, as both kinds redraw the same parts. Tickets and rewards keep the
// values that BindData gave them.
void ArenaUI::RefreshData(const Any&) {
  playerInfo->BindData(ArenaMgr::Inst().MyArenaInfo());
  ShowOpponents();
}

void ArenaUI::BindData() {
  ArenaMgr& arena = ArenaMgr::Inst();
  // The window starts with the help panel closed and the opponent list active, whatever state they
  // were left in.
  CloseHelp();
  const Ptr<ArenaItem> own = arena.MyArenaInfo();
  playerInfo->BindData(own);

  // Tickets matter only once the free challenges are used up: with 5 a day, the ticket display is
  // hidden at 4 used and appears at 5.
  const bool freeLeft = own->remainNum < ArenaInfoUI::DailyChallenges();
  channelObj->SetActive(!freeLeft);
  if (!freeLeft) {
    const Ptr<BagItem> tickets = BagMgr::Inst().GetBagItemFromID(ArenaItemUI::kChannelId, ItemBindType::All);
    // No stack and a stack of 0 look the same, a coloured "0".
    channelItem->SetText(tickets && tickets->num != 0 ? ToText(tickets->num)
                                                      : UIUtility::HandlerFontColor(kNoneColour, "0"));
  }
  ShowOpponents();
  arena.isBest = false;

  // A prize id of 0 means that no bracket holds the rank. As with a missing config row, both
  // rewards then show 0 and the txt label appears.
  const int prize = arena.GetMyRewardPrizeId();
  const auto row = prize != 0 ? ConfigMgr::GetArenaRankawardCfg(prize) : nullptr;
  goldReward->BindData(CurrencyType::Gold, row ? row->RewardGold : 0, true);
  coinReward->BindData(CurrencyType::Arena, row ? row->RewardPoint : 0, true);
  txt->GetNode()->SetActive(!row);
}

void ArenaUI::ShowOpponents() {
  const Ptr<ArenaLibrary> opponents = ArenaMgr::Inst().Lib();
  // Sorts ArenaMgr's own library in place, so the order holds for other readers too. It must come
  // before the list is handed to the container.
  opponents->SortByRank();
  container->ShowNewItems(opponents->mList);
}

void ArenaUI::RefreshOpp() { ArenaMgr::Inst().ArenaRefreshOppRequset(); }

void ArenaUI::ExchangeReward() {
  const auto param = New<CurrencyWinParam>();
  param->shopType = kArenaShopType;
  UIMallMgr::Inst().ShowWindow(WinID::CampShop, param);
}

void ArenaUI::HelpBtn() {
  opponents->SetActive(false);
  helpBtn->GetNode()->SetActive(true);
}

void ArenaUI::CloseHelp() {
  helpBtn->Close();
  // BindData calls this on opening and fills the list itself afterwards, so an active list needs
  // no second filling here.
  if (opponents->IsActiveSelf()) return;
  // The list let its cells go while it was hidden.
  opponents->SetActive(true);
  ShowOpponents();
}

void ArenaUI::ViewRankingBtn() {
  UIMgr::Inst().Close(WinID::Arena);
  const auto param = New<RankingIWinParam>();
  param->rankingType = kArenaRanking;
  UIMgr::Inst().Open(WinID::Ranking, param);
}

void ArenaUI::AddChannelTimes() {
  // This variant of the mall call leaves the message to the caller, which shows one when the call
  // returns false.
  if (!UIMallMgr::Inst().ChangeToMallByItemIDWithoutMsg(ArenaItemUI::kChannelId)) {
    AlertMgr::Inst().ShowMsg(kMsgNoTicketOnSale);
  }
}

}  // namespace kelm
