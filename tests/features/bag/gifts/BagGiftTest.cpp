#include <gmock/gmock.h>

#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/bag/gifts/BagGiftMrg.h"
#include "features/bag/gifts/BagGiftUI.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "protocol/Trade.h"
#include "tests/support/InWorld.h"
#include "tests/support/SampleItem.h"
#include "tests/support/WindowSweep.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kGiftsADay = 5;  // of the sandbox's constants

Ptr<BagGiftParam> ToFriend() {
  const auto param = New<BagGiftParam>();
  param->m_FriendId = 77;
  return param;
}

class Gifts : public InWorld {
 protected:
  Gifts() { SocialMgr::Inst().SetBagPresentCount(0); }

  void Given(uint32_t times) {
    ProtoBuf::PackageHandselRsp reply;
    reply.set_result(0);
    reply.set_handselTimes(times);
    server.Push(reply);
    player.Settle();
  }
};

TEST_F(Gifts, TheCounterFollowsTheServersCountOfTheDay) {
  player.Open(WinID::BagGift, ToFriend());
  EXPECT_TRUE(player.Sees("5/5"));
  Given(3);
  EXPECT_EQ(BagGiftMrg::Inst().presentCount, 3);
  EXPECT_TRUE(player.Sees("2/5"));
  EXPECT_THAT(player.Alert(), HasSubstr("on its way"));
}

TEST_F(Gifts, AtTheLimitTheGiftIsRefusedBeforeAnyConfirmation) {
  player.Open(WinID::BagGift, ToFriend());
  Given(kGiftsADay);
  EXPECT_TRUE(player.Sees("0/5"));
  const Ref<BagGiftUI> window = player.Window<BagGiftUI>(WinID::BagGift);
  window->TipButtonEvent(ItemOpType::Op_Gift, New<SampleItem>("Herb", 2));
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("(5/5)"));
}

TEST_F(Gifts, AMonthCardRaisesTheLimitAndHidesItsOffer) {
  GameData::Inst().ykCount = 1;
  EXPECT_EQ(BagGiftMrg::DailyLimit(), 8);
  player.Open(WinID::BagGift, ToFriend());
  EXPECT_FALSE(player.CanTap("btnAdd"));
}

// Without a month card, the "+" beside the count offers one, and a yes goes to the month card's page.
TEST_F(Gifts, ThePlusOffersTheMonthCardsPage) {
  OpenFunction(static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WEAL_ACT));
  player.Open(WinID::BagGift, ToFriend());
  player.Tap("btnAdd");
  EXPECT_EQ(player.Alert(), "A month card lets you give more gifts each day. Have a look?");
  EXPECT_TRUE(player.Sees("More gifts"));
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerRankingListIndexReq>(), 0);
  player.Tap("btnAdd");
  player.Tap("Go");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerRankingListIndexReq>().cid(), GameData::playerProperty()->id)
      << "the welfare pages are asked for";
}

// The window names the friend it gives to, and only the gift button of a tip starts a gift.
TEST_F(Gifts, TheWindowNamesTheFriendAndOnlyTheGiftButtonGives) {
  const Ptr<SocialItem> friendEntry = SocialMgr::Inst().FriendLibrary()->NewItemToEnd();
  friendEntry->actorID = 77;
  friendEntry->name = "Ada Brook";
  player.Open(WinID::BagGift, ToFriend());
  EXPECT_TRUE(player.Sees("Ada Brook"));
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(180102002, ItemBindType::All);
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Use, petals);
  player.Settle();
  EXPECT_FALSE(player.CanTap("Send"));
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  player.Settle();
  EXPECT_TRUE(player.CanTap("Send"));
  // Only the bag's word of a gift changes the count.
  BagMgr::Announce(BagMgr::BagRetnType::UpdateRet);
  BagGiftMrg::Inst().presentCount = 4;
  BagMgr::Announce(BagMgr::BagRetnType::SortRet);
  player.Settle();
  EXPECT_TRUE(player.Sees("5/5"));
}

// Giving away the treasure map that is being followed stops its search.
TEST_F(Gifts, GivingTheFollowedTreasureMapStopsItsSearch) {
  constexpr int kMoonpetal = 180102002;
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(kMoonpetal, ItemBindType::All);
  ProtoBuf::ItemProtoInfo map;
  map.set_item_id(kMoonpetal);
  map.set_item_num(petals->num);
  map.set_index(static_cast<int>(petals->gid));
  map.set_active(1);
  ProtoBuf::PackageUpdateRet update;
  update.item_list().Add(map);
  server.Push(update);
  player.Open(WinID::BagGift, ToFriend());
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  server.Expect<ProtoBuf::TreasureUnActiveReq>();
}

TEST_F(Gifts, AGiftLeavesTheBagAndCountsForTheDay) {
  constexpr int kMoonpetal = 180102002;
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(kMoonpetal, ItemBindType::All);
  const int held = petals->num;
  BagGiftMrg::Inst().RequestGiftItem(petals->gid, 77, "For you");
  const auto request = server.Expect<ProtoBuf::PackageHandselReq>();
  EXPECT_EQ(request.item_idx(), petals->gid);
  EXPECT_EQ(request.target_id(), 77u);
  EXPECT_EQ(request.msg(), "For you");
  server.Settle();
  EXPECT_EQ(BagGiftMrg::Inst().presentCount, 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kMoonpetal), held - 1);
}

// The tip's gift button asks first: the confirmation sends the chosen piece to the friend.
TEST_F(Gifts, AGiftIsConfirmedBeforeItIsSent) {
  constexpr int kMoonpetal = 180102002;
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(kMoonpetal, ItemBindType::All);
  player.Open(WinID::BagGift, ToFriend());
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  player.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageHandselReq>(), 0) << "nothing goes before the confirmation";
  player.Tap("Send");
  const auto request = server.Expect<ProtoBuf::PackageHandselReq>();
  EXPECT_EQ(request.item_idx(), petals->gid);
}

TEST_F(Gifts, AChosenPiecesTipLiesAboveTheGiftWindowWithItsButtonInReach) {
  player.Open(WinID::BagGift, ToFriend());
  const auto cells = player.Find("Grid");
  ASSERT_TRUE(cells);
  // Every cell: the flask's item tip and the sword's equipment tip alike.
  int tapped = 0;
  for (const auto& cell : cells->GetComponentsInChildren<Button>()) {
    if (cell->GetNode() == cells || !cell->GetNode()->FindChild("Icon")) continue;
    player.Tap(cell->GetNode());
    const bool equipment = player.Shows(WinID::EquiptTips);
    if (!equipment && !player.Shows(WinID::ItemTips)) break;  // the first empty cell
    ++tapped;
    EXPECT_TRUE(player.CanTap("button")) << "the tip's gift button is covered, " << cell->GetNode()->Path();
    player.Close(equipment ? WinID::EquiptTips : WinID::ItemTips);
  }
  EXPECT_GT(tapped, 1);
}

TEST_F(Gifts, ARefusedGiftChangesNoCount) {
  ProtoBuf::PackageHandselRsp reply;
  reply.set_result(static_cast<int>(ERetCode::RET_FAIL));
  server.Push(reply);
  player.Settle();
  EXPECT_EQ(BagGiftMrg::Inst().presentCount, 0);
}

TEST(GiftCount, IsTheWholeStackOnlyForItemsGivenSo) {
  struct GivenWhole : SampleItem {
    GivenWhole() : SampleItem("Pelt", 6) {}
    int isGift() const override { return 2; }
  };
  EXPECT_EQ(BagGiftMrg::GetGiftCount(GivenWhole()), 6);
  EXPECT_EQ(BagGiftMrg::GetGiftCount(SampleItem("Herb", 6)), 1);
}

SWEEP_WINDOW(BagGift) { return ToFriend(); }

}  // namespace
}  // namespace kelm
