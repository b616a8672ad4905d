// The mall's mount page and the quick-buy tip that a mount's expiry opens, in the real client against the sandbox.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/mounts/RideMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallMainUI.h"
#include "features/trade/mall/MallRideUI.h"
#include "features/trade/quickbuy/QuickToBuyTipParam.h"
#include "features/trade/quickbuy/QuickToBuyTipUIMgr.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kGreyPalfrey = 8600002;
constexpr int kBlackCharger = 8600001;
constexpr int kSaltPony = 8600003;
constexpr int kBayCourser = 290100001;
constexpr int kChargerCard = 8600103;
constexpr int kGreyWeekOffer = 8600201;
constexpr int kChargerOffer = 8600203;

// What the mall tells its listeners, with this argument.
Any MallEvent(Any payload) {
  auto news = New<UIMallMgr::MallRetnObj>();
  news->obj = std::move(payload);
  return Any(news);
}

SWEEP_WINDOW(QuickToBuyTip) {
  auto param = New<QuickToBuyTipParam>();
  param->item = UIMallMgr::Inst().GetMallInfoByID(kGreyWeekOffer);
  param->itemName = "Grey Palfrey";
  return param;
}

class MountPage : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    SetDiamonds(1000);
  }
  void SetDiamonds(uint32_t diamonds) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, diamonds);
    server.Settle();
  }
  Ref<MallRideUI> OpenOn(int itemId) {
    auto param = New<WinMallParam>();
    param->m_Type = static_cast<int>(MallTypeIndex::Ride);
    param->m_ItemId = itemId;
    player.Open(WinID::Mall, param);
    server.Settle();
    return player.Window<MallMainUI>(WinID::Mall)->ride;
  }
  void Pick(std::string_view mount) {
    player.Tap(mount);
    player.Settle();
  }
  static List<int> Order() {
    List<int> ids;
    for (const auto& ride : RideMgr::Inst().GetRideList()) ids.Add(ride->id);
    return ids;
  }
  static bool Shown(const Ref<Button>& button) { return button->GetNode()->IsActiveSelf(); }
  static float X(const Ref<Button>& button) { return button->GetNode()->LocalPosition().x; }
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }
};

TEST_F(MountPage, ListsEveryShownMountInShopOrderAndShowsTheChosenOne) {
  const auto page = OpenOn(0);
  ASSERT_TRUE(page->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(player.Sees("not open yet"));
  // The manager's own list is left in shop order, and the hidden mount is not in it.
  EXPECT_THAT(Order(), ElementsAre(kGreyPalfrey, kBlackCharger, kSaltPony, kBayCourser));
  ASSERT_TRUE(page->selectedRideInfo);
  EXPECT_EQ(page->selectedRideInfo->id, kGreyPalfrey);

  // 550 hundredths of a percent show as 5.
  EXPECT_EQ(page->m_rideAttr->GetText(), "Riding speed +5%");
  EXPECT_TRUE(page->m_lockDesc->IsActiveSelf());
  EXPECT_EQ(page->m_getPath->GetText(), "Sold in the mall.");
  EXPECT_EQ(page->mallId, kGreyWeekOffer);
  EXPECT_FALSE(Shown(page->m_getButton));
  EXPECT_TRUE(Shown(page->m_presentButtion));
  EXPECT_TRUE(Shown(page->m_buyButton));
  EXPECT_EQ(X(page->m_presentButtion), -280);
  EXPECT_EQ(X(page->m_buyButton), -110);
  EXPECT_EQ(page->m_buyPrice->diamondTxt->GetText(), "60");
  // The preview is the player, riding the mount.
  ASSERT_TRUE(page->actor);
  EXPECT_EQ(page->actor->GetProperty()->resRide, "Model/mount/horse_grey");
  EXPECT_EQ(page->actor->GetProperty()->resBody, GameData::playerProperty()->resBody);

  // Its first level's bonus; the price is the discounted one.
  Pick("Black Charger");
  EXPECT_EQ(page->m_rideAttr->GetText(), "Riding speed +8%");
  EXPECT_EQ(page->m_buyPrice->diamondTxt->GetText(), "1,088");
  EXPECT_EQ(page->actor->GetProperty()->resRide, "Model/mount/horse_black");

  // A mount that the mall does not sell has only the way to get it.
  Pick("Bay Courser");
  EXPECT_EQ(page->mallId, 0);
  EXPECT_TRUE(Shown(page->m_getButton));
  EXPECT_EQ(X(page->m_getButton), -195);
  EXPECT_FALSE(Shown(page->m_buyButton));
  EXPECT_FALSE(Shown(page->m_presentButtion));
  EXPECT_EQ(page->m_getPath->GetText(), "Sometimes sold at the auction house.");
  player.Tap("Get");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::AuctionHouse));
  // Back from the auction house, the mall shows its tabs and the mounts again.
  player.Close(WinID::AuctionHouse);
  ASSERT_TRUE(player.Shows(WinID::Mall));
  EXPECT_TRUE(player.Sees("Sales"));
  EXPECT_TRUE(player.Sees("Grey Palfrey"));

  // Hiding the page lets the preview go and forgets the card to choose.
  page->SetRideItemID(kChargerCard);
  player.Close(WinID::Mall);
  EXPECT_FALSE(page->actor);
  EXPECT_EQ(page->selRideItemID, 0);
}

TEST_F(MountPage, OpeningOnACardChoosesTheMountThatItUnlocks) {
  const std::pair<int, int> cases[] = {{kChargerCard, kBlackCharger}, {180109004, kGreyPalfrey}, {0, kGreyPalfrey}};
  for (const auto& [card, mount] : cases) {
    const auto page = OpenOn(card);
    ASSERT_TRUE(page->selectedRideInfo) << card;
    EXPECT_EQ(page->selectedRideInfo->id, mount) << card;
    player.Close(WinID::Mall);
  }
}

TEST_F(MountPage, BuysTheFirstCardUnlessTheMountIsOwnedForGood) {
  OpenOn(0);
  player.Tap("Buy");
  ASSERT_THAT(player.Alert(), HasSubstr("Grey Palfrey (seven days)"));
  player.Tap("Pay");
  const auto bought = server.Expect<Mall_BuyReq>();
  EXPECT_EQ(bought.mall_id(), static_cast<uint32_t>(kGreyWeekOffer));
  EXPECT_EQ(bought.count(), 1u);
  server.Settle();

  // The offer's card unlocks the Grey Palfrey at once, and the looks show it: owned for a time, it may be bought
  // again; for good, not.
  const auto grey = RideMgr::Inst().GetRieInfo(kGreyPalfrey);
  EXPECT_EQ(grey->unlockState, 1);
  EXPECT_TRUE(player.Shows(WinID::Surface));
  player.Close(WinID::Surface);
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("Pay"));
  player.Tap("Cancel");
  grey->SetLockState(true, true, 0, 0, 1, 0);
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("You own this for good already"));
  player.Tap("Give");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::GiftMallTips));
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);
}

// A finger still on Buy when the mall closes under it lets go of a button that nobody sees: that buys nothing and
// asks nothing.
TEST_F(MountPage, ABuyHeldWhileTheMallClosesAsksNothing) {
  OpenOn(0);
  MouseDownAt(ScreenPointOf(*player.Find("m_buyButton")));
  player.Close(WinID::Mall);
  ReleaseMouse();
  player.Settle();
  EXPECT_EQ(player.Alert(), "");
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);
}

// Each cell of the list says what its mount costs where the mall sells it, and how it is got where it does not.
TEST_F(MountPage, EachCellShowsThePriceOfAMountOnSaleAndTheWayToOneThatIsNot) {
  OpenOn(0);
  const auto cell = [&](std::string_view mount) {
    return player.Find(mount)->Parent()->GetComponent<MallRideItemUI>();
  };
  const auto sold = cell("Grey Palfrey");
  EXPECT_TRUE(sold->diamondIcon->GetNode()->IsActiveSelf());
  EXPECT_FALSE(sold->getPath->GetNode()->IsActiveSelf());
  EXPECT_EQ(sold->diamondIcon->diamondTxt->GetText(), "60");
  const auto elsewhere = cell("Bay Courser");
  EXPECT_FALSE(elsewhere->diamondIcon->GetNode()->IsActiveSelf());
  EXPECT_TRUE(elsewhere->getPath->GetNode()->IsActiveSelf());
  EXPECT_EQ(elsewhere->getPath->GetText(), "Sometimes sold at the auction house.");
}

// A mount marked as sold in the mall whose card no mount offer sells shows no price and no button to buy or give it,
// but how it was got.
TEST_F(MountPage, AMountWhoseCardIsNotOnSaleShowsNoPriceAndSellsNothing) {
  const auto page = OpenOn(0);
  const Ref<Node> cell = player.Find("Salt Pony")->Parent();
  const auto item = cell->GetComponent<MallRideItemUI>();
  EXPECT_FALSE(item->diamondIcon->GetNode()->IsActiveSelf());
  EXPECT_TRUE(item->getPath->GetNode()->IsActiveSelf());
  EXPECT_EQ(item->getPath->GetText(), "Once sold in the mall.");
  Pick("Salt Pony");
  EXPECT_EQ(page->mallId, 0);
  EXPECT_EQ(page->m_rideAttr->GetText(), "Riding speed +3%");
  EXPECT_EQ(page->m_getPath->GetText(), "Once sold in the mall.");
  for (const auto& button : {page->m_buyButton, page->m_presentButtion, page->m_getButton}) {
    EXPECT_FALSE(button->GetNode()->IsActiveSelf());
  }
}

// A cell's price turns to the warning colour as soon as the player holds less, and back, without opening the page anew.
TEST_F(MountPage, TheListsPricesFollowWhatThePlayerHolds) {
  SetDiamonds(1100);
  OpenOn(0);
  const auto charger = [this] {
    return player.Find("Black Charger")->Parent()->GetComponent<MallRideItemUI>()->diamondIcon;
  };
  const std::string affordable = "1,088";
  const std::string short_ = UIUtility::setTextColor(affordable, TextType::NoCondition);
  EXPECT_EQ(charger()->diamondTxt->GetText(), affordable);
  player.Tap("Buy");
  player.Tap("Pay");
  server.Settle();
  player.Close(WinID::Surface);  // which shows the mount just bought
  ASSERT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 1040u);
  EXPECT_EQ(charger()->diamondTxt->GetText(), short_);
  SetDiamonds(2000);
  player.Settle();
  EXPECT_EQ(charger()->diamondTxt->GetText(), affordable);
}

class QuickBuy : public MountPage {
 protected:
  Ref<QuickToBuyTipUIMgr> Tip() { return player.Window<QuickToBuyTipUIMgr>(WinID::QuickToBuyTip); }
  void Expire(int mount) { Gm("mountexpire", {std::to_string(mount)}); }
};

TEST_F(QuickBuy, AnExpiredMallMountOffersItsFirstCard) {
  RideMgr& mounts = RideMgr::Inst();
  mounts.GetRieInfo(kGreyPalfrey)->SetLockState(true, false, 0, 604800, 1, 0);
  mounts.idLast = kGreyPalfrey;
  Expire(kGreyPalfrey);
  EXPECT_EQ(mounts.GetRieInfo(kGreyPalfrey)->unlockState, 0);
  EXPECT_EQ(mounts.idLast, 0);
  EXPECT_EQ(mounts.lastActiveNumber, 0);
  EXPECT_THAT(player.Texts(WinID::Msg), testing::Contains(HasSubstr("Your Grey Palfrey's time is up.")));
  ASSERT_TRUE(player.Shows(WinID::QuickToBuyTip));
  EXPECT_EQ(Tip()->m_tip->GetText(), "Grey Palfrey has run out. Buy it again now?");
  EXPECT_EQ(Tip()->m_itemName->GetText(), "Grey Palfrey (seven days)");
  EXPECT_EQ(Tip()->m_itemCostValue->GetText(), "60");
  EXPECT_EQ(Tip()->m_curOwnValue->GetText(), UIUtility::HandlerQuilityTxt(1, "1,000"));

  // While it is shown another expiry leaves it with its offer.
  Expire(kBlackCharger);
  EXPECT_EQ(Tip()->_mallInfoItem->id, kGreyWeekOffer);
  player.Tap("Not now");
  EXPECT_FALSE(player.Shows(WinID::QuickToBuyTip));

  // No offer of the card, or a mount that the mall does not sell: the message alone.
  for (const int mount : {kSaltPony, kBayCourser}) {
    Expire(mount);
    EXPECT_FALSE(player.Shows(WinID::QuickToBuyTip)) << mount;
  }
  EXPECT_NE(GmVerbs::Run(server, *server.Peer(), "mountexpire", {"12345"}), 0u);
}

TEST_F(QuickBuy, BuysOnePieceOnlyWhenThePlayerHoldsThePrice) {
  auto param = New<QuickToBuyTipParam>();
  param->item = UIMallMgr::Inst().GetMallInfoByID(kChargerOffer);
  // One short of 1088, then exactly 1088.
  SetDiamonds(1087);
  player.Open(WinID::QuickToBuyTip, param);
  EXPECT_EQ(Tip()->m_tip->GetText(), "Black Charger has run out. Buy it again now?");
  EXPECT_EQ(Tip()->m_curOwnValue->GetText(), UIUtility::HandlerQuilityTxt(6, "1,087"));
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("You do not have enough"));
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);

  SetDiamonds(1088);
  Tip()->UpdateCurrencyShow(MallEvent(Any(kChargerOffer)));
  EXPECT_EQ(Tip()->m_curOwnValue->GetText(), UIUtility::HandlerQuilityTxt(1, "1,088"));
  player.Tap("Buy");
  ASSERT_THAT(player.Alert(), HasSubstr("Black Charger"));
  player.Tap("Pay");
  const auto bought = server.Expect<Mall_BuyReq>();
  EXPECT_EQ(bought.mall_id(), static_cast<uint32_t>(kChargerOffer));
  EXPECT_EQ(bought.count(), 1u);
  server.Settle();
  // The card is used as it is bought: the looks open on the mount, which is the player's again.
  EXPECT_EQ(RideMgr::Inst().GetRieInfo(kBlackCharger)->unlockState, 1);
  EXPECT_TRUE(player.Shows(WinID::Surface));
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 0u);
}

TEST_F(QuickBuy, MallEventsReachTheTipOnlyWhileItIsShownAndForAnOfferItKnows) {
  auto param = New<QuickToBuyTipParam>();
  param->item = UIMallMgr::Inst().GetMallInfoByID(kGreyWeekOffer);
  player.Open(WinID::QuickToBuyTip, param);
  const auto tip = Tip();
  // A purchase of another offer shows that offer's currency and price; gold here.
  tip->UpdateCurrencyShow(MallEvent(Any(7600012)));
  EXPECT_NE(tip->m_curOwnValue->GetText(), UIUtility::HandlerQuilityTxt(1, "1,000"));
  const std::string afterGold = tip->m_curOwnValue->GetText();
  for (const Any& nothing : {Any(), Any(std::string("7600012")), Any(12345)}) {
    tip->UpdateCurrencyShow(MallEvent(nothing));
    EXPECT_EQ(tip->m_curOwnValue->GetText(), afterGold);
  }
  // Opened without an offer, a shown tip closes; hidden, it hears nothing.
  tip->Open(New<QuickToBuyTipParam>());
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::QuickToBuyTip));
  tip->UpdateCurrencyShow(MallEvent(Any(kGreyWeekOffer)));
  EXPECT_EQ(tip->m_curOwnValue->GetText(), afterGold);
}

}  // namespace
}  // namespace kelm
