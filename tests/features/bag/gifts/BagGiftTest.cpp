/*
 * Drives the gift window, its confirmation and the gift manager against the sandbox server. Most
 * tests open the window for friend 77, whom the fixture adds, and hand it an item through
 * TipButtonEvent, the way the tip's gift button does. They then read the labels, the alert or the
 * request that reached the server. Replies are either pushed by hand or made by the sandbox, and
 * the tests settle before they look. The day's count lives in singletons that outlast a window, so
 * the fixture sets it back to zero.
 */
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/bag/gifts/BagGiftMrg.h"
#include "features/bag/gifts/BagGiftUI.h"
#include "features/equipment/EquipItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "protocol/Progress.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/SampleItem.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The limit without a month card; with one it is 8.
constexpr int kGiftsADay = 5;  // of the sandbox's constants

// The id has to match the fixture's friend entry, or the window answers that the two are not
// friends.
Ptr<BagGiftParam> ToFriend() {
  const auto param = New<BagGiftParam>();
  param->m_FriendId = 77;
  return param;
}

class Gifts : public InWorld {
 protected:
  Gifts() {
    // Set before each test, as the count belongs to the singleton and not to the window.
    SocialMgr::Inst().SetBagPresentCount(0);
    // The window finds both the right to give and the name it shows through this entry.
    const Ptr<SocialItem> friendEntry = SocialMgr::Inst().FriendLibrary()->NewItemToEnd();
    friendEntry->actorID = 77;
    friendEntry->name = "Ada Brook";
  }

  // Plays the server's answer to a successful gift, with no request needed before it. The number
  // is the day's total and not an addition: Given(3) leaves 2 of 5, whatever was counted before.
  void Given(uint32_t times) {
    ProtoBuf::PackageHandselRsp reply;
    reply.set_result(0);
    reply.set_handselTimes(times);
    server.Push(reply);
    player.Settle();
  }
};

TEST_F(Gifts, TheCounterFollowsTheServersCountOfTheDay) {
  SocialMgr::Inst().SetBagPresentCount(1);
  player.Open(WinID::BagGift, ToFriend());
  // The label shows what is left: the limit of 5 less the 1 given.
  EXPECT_TRUE(player.Sees("4/5")) << "the gifts given before the window opened count";
  player.Close(WinID::BagGift);
  SocialMgr::Inst().SetBagPresentCount(0);
  player.Open(WinID::BagGift, ToFriend());
  EXPECT_TRUE(player.Sees("5/5"));
  Given(3);
  EXPECT_EQ(BagGiftMrg::Inst().presentCount, 3);
  EXPECT_TRUE(player.Sees("2/5"));
  // GetText keeps colour marks, so this also proves that a count with gifts left is not coloured.
  EXPECT_EQ(player.Find("m_presentCount")->GetComponent<sp2dUILabel>()->GetText(), "2/5");
  EXPECT_THAT(player.Alert(), HasSubstr("on its way"));
}

TEST_F(Gifts, AtTheLimitTheGiftIsRefusedBeforeAnyConfirmation) {
  player.Open(WinID::BagGift, ToFriend());
  Given(kGiftsADay);
  EXPECT_TRUE(player.Sees("0/5"));
  // With none left, the count shows in red.
  EXPECT_EQ(player.Find("m_presentCount")->GetComponent<sp2dUILabel>()->GetText(), "[fc5858]0[-]/5");
  const Ref<BagGiftUI> window = player.Window<BagGiftUI>(WinID::BagGift);
  // The event goes straight to the window with an item that is not in the bag, so it is the spent
  // limit that has to answer.
  window->TipButtonEvent(ItemOpType::Op_Gift, New<SampleItem>("Herb", 2));
  player.Settle();
  // The alert counts the gifts given, 5 of 5, while the label counts those left, 0 of 5.
  EXPECT_THAT(player.Alert(), HasSubstr("(5/5)"));
}

TEST_F(Gifts, AMonthCardRaisesTheLimitAndHidesItsOffer) {
  // Set before the window opens, so that it opens with the card already held.
  GameData::Inst().ykCount = 1;
  EXPECT_EQ(BagGiftMrg::DailyLimit(), 8);
  player.Open(WinID::BagGift, ToFriend());
  EXPECT_FALSE(player.CanTap("btnAdd"));
}

// Without a month card, the "+" beside the count offers one, and a yes goes to the month card's page.
TEST_F(Gifts, ThePlusOffersTheMonthCardsPage) {
  // Opened first, so that the last tap on Go can lead to the welfare pages.
  OpenFunction(static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WEAL_ACT));
  player.Open(WinID::BagGift, ToFriend());
  player.Tap("btnAdd");
  EXPECT_EQ(player.Alert(), "A month card lets you give more gifts each day. Have a look?");
  EXPECT_TRUE(player.Sees("More gifts"));
  player.Tap("Cancel");
  // A request sent by mistake needs time to arrive; without settling, the zero below would prove
  // little.
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerRankingListIndexReq>(), 0);
  // The offer has a close button of its own, which only closes it.
  player.Tap("btnAdd");
  const Ref<Node> close =
      player.Window<IWin>(WinID::Alert)->GetNode()->RequireChild("commonObj")->RequireChild("Close");
  // Looked up under the alert's own node, because the gift window has a Close of its own.
  EXPECT_TRUE(close->IsActiveSelf());
  player.Tap(close);
  EXPECT_FALSE(player.Shows(WinID::Alert));
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerRankingListIndexReq>(), 0);
  player.Tap("btnAdd");
  player.Tap("Go");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerRankingListIndexReq>().cid(), GameData::playerProperty()->id)
      << "the welfare pages are asked for";
}

// The window names the friend it gives to, and only the gift button of a tip starts a gift.
TEST_F(Gifts, TheWindowNamesTheFriendAndOnlyTheGiftButtonGives) {
  player.Open(WinID::BagGift, ToFriend());
  EXPECT_TRUE(player.Sees("Ada Brook"));
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(180102002, ItemBindType::All);
  // The same petals are used for both buttons, so only the kind of operation can make the
  // difference.
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Use, petals);
  player.Settle();
  EXPECT_FALSE(player.CanTap("Send"));
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  player.Settle();
  EXPECT_TRUE(player.CanTap("Send"));
  // Only the bag's word of a gift changes the count.
  BagMgr::Announce(BagMgr::BagRetnType::UpdateRet);
  // Changed without the window being told. Had the sort refreshed the label, it would read 1/5; it
  // must stay at 5/5.
  BagGiftMrg::Inst().presentCount = 4;
  BagMgr::Announce(BagMgr::BagRetnType::SortRet);
  player.Settle();
  EXPECT_TRUE(player.Sees("5/5"));
  player.Tap("UIBagGift/Close");
  EXPECT_FALSE(player.Shows(WinID::BagGift));
}

// Opened for someone not on the friends list, the window sends nothing, and says why.
TEST_F(Gifts, NoGiftGoesToSomeoneWhoIsNoFriend) {
  const auto stranger = New<BagGiftParam>();
  // The fixture's friend entry is 77, so 78 is on no list.
  stranger->m_FriendId = 78;
  player.Open(WinID::BagGift, stranger);
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(180102002, ItemBindType::All);
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  player.Settle();
  EXPECT_EQ(player.Alert(), "You are not friends.");
  EXPECT_FALSE(player.CanTap("Send"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageHandselReq>(), 0);
}

// Giving away the treasure map that is being followed stops its search.
TEST_F(Gifts, GivingTheFollowedTreasureMapStopsItsSearch) {
  constexpr int kMoonpetal = 180102002;
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(kMoonpetal, ItemBindType::All);
  ProtoBuf::ItemProtoInfo map;
  map.set_item_id(kMoonpetal);
  // Id, count and index repeat the stack already held, so that the update changes nothing but its
  // active mark.
  map.set_item_num(petals->num);
  map.set_index(static_cast<int>(petals->gid));
  map.set_active(1);
  ProtoBuf::PackageUpdateRet update;
  update.item_list().Add(map);
  server.Push(update);
  player.Open(WinID::BagGift, ToFriend());
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  // No Send is tapped here: choosing the piece is enough to stop the search.
  server.Expect<ProtoBuf::TreasureUnActiveReq>();
}

// Goes past the window to the manager, and lets the sandbox answer the request instead of pushing
// a reply by hand.
TEST_F(Gifts, AGiftLeavesTheBagAndCountsForTheDay) {
  constexpr int kMoonpetal = 180102002;
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(kMoonpetal, ItemBindType::All);
  // Read before the request, since the answer takes a piece off the stack.
  const int held = petals->num;
  BagGiftMrg::Inst().RequestGiftItem(petals->gid, 77, "For you");
  const auto request = server.Expect<ProtoBuf::PackageHandselReq>();
  EXPECT_EQ(request.item_idx(), petals->gid);
  EXPECT_EQ(request.target_id(), 77u);
  EXPECT_EQ(request.msg(), "For you");
  // Expect only yields the request; the reply and the bag's update must come back before the
  // counts are read.
  server.Settle();
  EXPECT_EQ(BagGiftMrg::Inst().presentCount, 1);
  // One piece goes, not the whole stack.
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
  EXPECT_EQ(request.target_id(), 77u);
}

// The confirmation says what goes and to whom; the typed message goes with the gift, and one too long is pointed out.
TEST_F(Gifts, TheConfirmationCarriesTheTypedMessageAndWarnsOfALongOne) {
  constexpr int kMoonpetal = 180102002;
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(kMoonpetal, ItemBindType::All);
  player.Open(WinID::BagGift, ToFriend());
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::BagGift), testing::Contains(testing::StartsWith("Give ")));
  // Letters beyond the first 128 count twice: 30 plain and 35 accented make 100, the most a message may be.
  const auto accented = [](int count) {
    std::string text;
    // The letter takes two bytes in UTF-8, so it is appended as a string; count is in letters, not
    // bytes.
    for (int i = 0; i < count; ++i) text += "é";
    return text;
  };
  player.Type("m_massage", std::string(30, 'a') + accented(35));
  EXPECT_EQ(player.Alert(), "");
  // One accented letter more: 30 + 2 * 36 = 102, over the 100 allowed.
  player.Type("m_massage", std::string(30, 'a') + accented(36));
  EXPECT_EQ(player.Alert(), "Your message is too long.");
  // Typing replaces the long text, so the request below must carry this message alone.
  player.Type("m_massage", "Fair winds");
  player.Tap("Send");
  EXPECT_EQ(server.Expect<ProtoBuf::PackageHandselReq>().msg(), "Fair winds");
}

// A gift that costs more than the player holds is not sent.
TEST_F(Gifts, AGiftThePlayerCannotPayForIsNotSent) {
  constexpr int kMoonpetal = 180102002;
  ConfigMgr::GetItemItemCfg(kMoonpetal)->giveCostType = static_cast<int>(CurrencyType::Gold);
  ConfigMgr::GetItemItemCfg(kMoonpetal)->giveCostNum = 500;
  // One short of the price of 500. The second half of the test sets exactly 500, which must be
  // enough.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 499);
  server.Settle();
  const Ptr<BagItem> petals = BagMgr::Inst().GetBagItemFromID(kMoonpetal, ItemBindType::All);
  player.Open(WinID::BagGift, ToFriend());
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  player.Settle();
  player.Tap("Send");
  EXPECT_THAT(player.Alert(), HasSubstr("not have enough"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageHandselReq>(), 0);
  EXPECT_FALSE(player.CanTap("Send")) << "the confirmation goes";

  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 500);
  server.Settle();
  // The refusal closed the confirmation, so the piece has to be chosen again.
  player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, petals);
  player.Settle();
  player.Tap("Send");
  EXPECT_EQ(server.Expect<ProtoBuf::PackageHandselReq>().item_idx(), petals->gid);
}

// A piece given away with gems or a rune in it is given with them, and the confirmation says so.
TEST_F(Gifts, TheConfirmationOfAPieceWithGemsOrARuneSaysTheyGoToo) {
  constexpr char kWarning[] = "The gems and holy marks set in it go with the gift.";
  struct Case {
    List<uint32_t> gems;
    int rune;
    bool warned;
  };
  player.Open(WinID::BagGift, ToFriend());
  uint32_t gid = 300;
  // A gem of 0 is an empty socket. One filled socket of two warns, and so does a rune in a piece
  // with sockets, even empty ones. Empty sockets without a rune do not, nor does rune 4 in a piece
  // that has no sockets at all.
  for (const Case& c : {Case{{0, 7}, 0, true}, {{0, 0}, 4, true}, {{0, 0}, 0, false}, {{}, 4, false}}) {
    SCOPED_TRACE(std::to_string(c.gems.Count()) + " sockets, rune " + std::to_string(c.rune));
    // A new gid each time keeps the four pieces apart.
    const auto piece = MakeBagItem<EquipItem>(190101001, 1, gid++);
    piece->inlayList = c.gems;
    piece->holy = c.rune;
    player.Window<BagGiftUI>(WinID::BagGift)->TipButtonEvent(ItemOpType::Op_Gift, piece);
    player.Settle();
    // Without a confirmation on screen, the cases that expect no warning would pass for nothing.
    ASSERT_TRUE(player.CanTap("Send"));
    EXPECT_EQ(player.Sees(kWarning), c.warned);
    // Takes the confirmation away, so that the next case cannot read this one's text.
    player.Tap("Cancel");
  }
}

// Cancelled, the confirmation goes and nothing is sent.
TEST_F(Gifts, ACancelledConfirmationSendsNothing) {
  constexpr int kMoonpetal = 180102002;
  player.Open(WinID::BagGift, ToFriend());
  player.Window<BagGiftUI>(WinID::BagGift)
      ->TipButtonEvent(ItemOpType::Op_Gift, BagMgr::Inst().GetBagItemFromID(kMoonpetal, ItemBindType::All));
  player.Settle();
  player.Tap("Cancel");
  EXPECT_FALSE(player.CanTap("Send"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::PackageHandselReq>(), 0);
}

TEST_F(Gifts, AChosenPiecesTipLiesAboveTheGiftWindowWithItsButtonInReach) {
  player.Open(WinID::BagGift, ToFriend());
  const auto cells = player.Find("Grid");
  ASSERT_TRUE(cells);
  // Every cell: the flask's item tip and the sword's equipment tip alike.
  int tapped = 0;
  for (const auto& cell : cells->GetComponentsInChildren<Button>()) {
    // Passes over the grid's own button, should it have one, and buttons without an icon, which
    // are not item cells.
    if (cell->GetNode() == cells || !cell->GetNode()->FindChild("Icon")) continue;
    player.Tap(cell->GetNode());
    // The kind of piece decides which tip opens, and that same tip must be closed before the next
    // cell is tapped.
    const bool equipment = player.Shows(WinID::EquiptTips);
    if (!equipment && !player.Shows(WinID::ItemTips)) break;  // the first empty cell
    ++tapped;
    EXPECT_TRUE(player.CanTap("button")) << "the tip's gift button is covered, " << cell->GetNode()->Path();
    player.Close(equipment ? WinID::EquiptTips : WinID::ItemTips);
  }
  // At least two cells must have opened a tip, or an empty grid would pass unnoticed.
  EXPECT_GT(tapped, 1);
}

TEST_F(Gifts, ARefusedGiftChangesNoCount) {
  ProtoBuf::PackageHandselRsp reply;
  // Any count the reply might carry is left unset; the failing result alone must keep the
  // fixture's zero.
  reply.set_result(static_cast<int>(ERetCode::RET_FAIL));
  server.Push(reply);
  player.Settle();
  EXPECT_EQ(BagGiftMrg::Inst().presentCount, 0);
}

// Needs no world, as the count is worked out from the item alone.
TEST(GiftCount, IsTheWholeStackOnlyForItemsGivenSo) {
  struct GivenWhole : SampleItem {
    GivenWhole() : SampleItem("Pelt", 6) {}
    // With 2 the whole stack goes, 6 of 6; the plain sample item below gives 1 of its 6.
    int isGift() const override { return 2; }
  };
  EXPECT_EQ(BagGiftMrg::GetGiftCount(GivenWhole()), 6);
  EXPECT_EQ(BagGiftMrg::GetGiftCount(SampleItem("Herb", 6)), 1);
}

// Supplies the parameter with which the shared window sweep opens the gift window.
SWEEP_WINDOW(BagGift) { return ToFriend(); }

}  // namespace
}  // namespace kelm
