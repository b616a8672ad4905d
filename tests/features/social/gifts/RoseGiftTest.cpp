/*
 * Plays the rose gift window by taps against the sandbox server, from the item table that fills
 * its rows to the request it sends and the reply it reports. The fixture stocks the server's bag
 * first and then opens the window on one recipient with a rose chosen by its shown name, since the
 * amount on offer depends on what is owned. The last test leaves the window out and sends requests
 * itself, to check how the server handles the bag.
 */
#include <gmock/gmock.h>

#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "core/events/GameEvent.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/social/SocialMgr.h"
#include "features/social/gifts/GiftMgr.h"
#include "features/social/gifts/RoseGiftUI.h"
#include "features/social/gifts/RoseItem.h"
#include "features/social/gifts/WinRoseGiftParme.h"
#include "features/trade/UIMallMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Social.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr uint64_t kAda = 500001;
// The four roses in the item table's order, which is also the order of the rows. The first three
// are sent as kinds 1, 2 and 3, and the white one has kind 0.
constexpr uint32_t kRose = 180109031;
constexpr uint32_t kBunch = 180109032;
constexpr uint32_t kBasket = 180109033;
constexpr uint32_t kWhite = 180109034;
constexpr int kSundries = 200210004;  // a page of the main mall

// The window needs to know whom the gift is for, so it is opened with this parameter.
Ptr<WinRoseGiftParme> To(uint64_t id) {
  const auto param = New<WinRoseGiftParme>();
  param->m_friendId = id;
  return param;
}

class RoseGifts : public InWorld {
 protected:
  // Adds to the sandbox server's bag, not to the client's copy. The server is settled first so
  // that the change is delivered, then the player so that the interface catches up; tests that use
  // the window call this before opening it.
  void Own(uint32_t id, int count) {
    ItemProtoInfo stack;
    stack.set_item_id(id);
    stack.set_item_num(count);
    SandboxBag::Of(server).Gain(server, stack);
    server.Settle();
    player.Settle();
  }
  // Picks the row by its label, so the name must match the item table's. The window is returned
  // for tests that read its amount or kind directly.
  Ref<RoseGiftUI> OpenOn(const std::string& rose) {
    player.Open(WinID::RoseGiftWin, To(kAda)).Tap(rose);
    return player.Window<RoseGiftUI>(WinID::RoseGiftWin);
  }
};

TEST_F(RoseGifts, TheWindowListsEveryRoseOfTheItemTableInItsOrder) {
  EXPECT_EQ(GiftMgr::Inst().GetAllRoseGiftId(), (List<int>{180109031, 180109032, 180109033, 180109034}));
  // The list was already read once above, so finding a fifth rose now shows that it follows the
  // table and is not kept from the first call.
  ConfigMgr::Inst().ItemItem.Put({.id = 180109090, .name = "Paper Rose", .functionType = GiftMgr::ROSETYPE});
  EXPECT_EQ(GiftMgr::Inst().GetAllRoseGiftId().Count(), 5);
  EXPECT_FALSE(GiftMgr::Inst().GetGiftItemById(180101001));
}

// Each row names its rose with the charm and closeness it brings and how many are owned; the chosen row is ticked.
TEST_F(RoseGifts, EachRowShowsWhatItsRoseBringsAndTheChosenOneIsTicked) {
  Own(kBunch, 7);
  player.Open(WinID::RoseGiftWin, To(kAda));
  const auto rows = player.Find("Roses")->GetComponentsInChildren<RoseItem>();
  ASSERT_EQ(rows.Count(), 4);
  const auto texts = [](const Ref<RoseItem>& row) {
    std::vector<std::string> shown;
    // Hidden labels are left out, which is how the missing count on an unowned rose shows: the
    // bunch yields eight texts starting with "7", the white rose seven starting with its name.
    for (const auto& label : row->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetNode()->IsActiveInHierarchy()) shown.push_back(label->GetText());
    }
    return shown;
  };
  const auto ticked = [](const Ref<RoseItem>& row) {
    // Inactive sprites are included because the tick of an unchosen row is hidden but still there.
    // A row without any tick would also give false, so the checks for true are what prove that it
    // exists.
    for (const auto& sprite : row->GetNode()->GetComponentsInChildren<Sprite>(Inactive::Include)) {
      if (sprite->SpriteName() == "symbol_tick") return sprite->GetNode()->IsActiveInHierarchy();
    }
    return false;
  };
  EXPECT_THAT(texts(rows[1]),
              testing::ElementsAre("7", "Ninety-nine Roses", "Charm", "99", "Closeness", "99", "Owned", "7"));
  EXPECT_THAT(texts(rows[3]), testing::ElementsAre("White Rose", "Charm", "2", "Closeness", "2", "Owned", "0"));
  // With nothing chosen before, the window opens on the first row.
  EXPECT_TRUE(ticked(rows[0]));
  player.Tap("Ninety-nine Roses");
  EXPECT_TRUE(ticked(rows[1]));
  EXPECT_FALSE(ticked(rows[0]));
}

// The single rose and the basket are sent as kinds 1 and 3.
TEST_F(RoseGifts, EachFixedRoseIsSentAsItsKind) {
  for (const auto& [rose, name, kind] :
       {std::tuple{kRose, "Rose", 1u}, {kBasket, "Nine Hundred Ninety-nine Roses", 3u}}) {
    SCOPED_TRACE(name);
    // Two are owned but one is sent, because the amount starts at 1.
    Own(rose, 2);
    OpenOn(name);
    player.Tap("Give");
    const auto gift = server.Expect<HandselRoseReq>();
    EXPECT_EQ(gift.type(), kind);
    EXPECT_EQ(gift.item_id(), rose);
    EXPECT_EQ(gift.item_count(), 1u);
    // Closed at the end of each round so that the next rose starts from a newly opened window.
    player.Close(WinID::RoseGiftWin);
  }
}

TEST_F(RoseGifts, GivingNinetyNineOfTheBunchSendsItsKindAndCount) {
  Own(kBunch, 120);
  OpenOn("Ninety-nine Roses");
  player.Shot("roses");
  // The amount starts at 1, so 98 taps bring it to 99, below the 120 owned.
  for (int i = 0; i < 98; ++i) player.Tap("More");
  player.Tap("Give");
  const auto gift = server.Expect<HandselRoseReq>();
  EXPECT_EQ(gift.type(), 2u);
  EXPECT_EQ(gift.item_id(), kBunch);
  EXPECT_EQ(gift.item_count(), 99u);
  EXPECT_EQ(gift.dst_char_id(), kAda);
}

TEST_F(RoseGifts, TheAmountStaysBetweenOneAndWhatIsOwnedAndAnotherRoseHasKindNought) {
  Own(kWhite, 5);
  const auto window = OpenOn("White Rose");
  // The amount shows beside its buttons as it changes.
  const auto shown = [&] { return player.Find("Amount")->GetComponentInChildren<sp2dUILabel>()->GetText(); };
  EXPECT_EQ(window->ClickCount(), 1);
  EXPECT_EQ(shown(), "1");
  // Seven taps from 1 would reach 8, but the amount stops at the 5 owned. Going down, seven taps
  // from 4 stop at 1.
  for (int i = 0; i < 7; ++i) player.Tap("More");
  EXPECT_EQ(window->ClickCount(), 5);
  EXPECT_EQ(shown(), "5");
  player.Tap("Less");
  EXPECT_EQ(shown(), "4");
  for (int i = 0; i < 7; ++i) player.Tap("Less");
  EXPECT_EQ(window->ClickCount(), 1);
  EXPECT_EQ(shown(), "1");
  player.Tap("Max");
  EXPECT_EQ(window->ClickCount(), 5);
  EXPECT_EQ(shown(), "5");
  EXPECT_EQ(window->GetRoseType(), 0);
}

// The buy button offers the chosen rose where the mall sells it.
TEST_F(RoseGifts, WithNoneOwnedTheBuyButtonStandsInForTheGiveButtonAndLeadsToTheMall) {
  ConfigMgr::Inst().MallMall.Put({.id = 7698301, .itemID = kRose, .mallType = kSundries, .moneyType = 3, .price = 5});
  // The mall has to read its table again after the row is put in, or it would not know that the
  // rose is for sale.
  UIMallMgr::Inst().ReadMallTypeConfig();
  const auto window = OpenOn("Rose");
  // With none owned the amount is 0, below the usual minimum of 1.
  EXPECT_EQ(window->ClickCount(), 0);
  EXPECT_FALSE(player.CanTap("Give"));
  EXPECT_FALSE(player.Find("Give")) << "the buy button stands alone in its place";
  player.Tap("Buy roses");
  EXPECT_THAT(player.Alert(), HasSubstr("You have no Rose."));
  player.Tap("OK");
  EXPECT_TRUE(player.Shows(WinID::Mall));
}

// A refused gift shows the server's reason and never the thanks that only a gift given deserves.
TEST_F(RoseGifts, OnlyAGiftThatWentThroughIsThanked) {
  Own(kRose, 3);
  OpenOn("Rose");
  // Keeps the sandbox from answering gifts by itself, so the test can refuse the first one and
  // accept the second.
  server.Mute<HandselRoseReq>();
  player.Tap("Give");
  server.Expect<HandselRoseReq>();
  server.Reply<HandselRoseRsp>(ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
  EXPECT_THAT(player.Alert(), HasSubstr("You do not have that many"));
  EXPECT_FALSE(player.Sees("Your gift is on its way."));
  // The friend list coming in while the window is open is no gift either.
  SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend);
  // The friend list is announced by the same refresh event as a gift that went through, and the
  // type inside tells them apart. Thanking on any refresh would fail here.
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Sees("Your gift is on its way."));
  player.Tap("Give");
  server.Expect<HandselRoseReq>();
  server.Reply<HandselRoseRsp>();
  EXPECT_THAT(player.Alert(), HasSubstr("Your gift is on its way."));
}

// Closed by its own button and opened again, the window selects the rose chosen last and describes roses again.
TEST_F(RoseGifts, ReopeningSelectsTheRoseChosenLast) {
  Own(kWhite, 2);
  OpenOn("White Rose");
  player.Tap("UIRoseGift/Close");
  // Gives the window time to finish closing before it is checked and opened again.
  RunSeconds(0.5f);
  ASSERT_FALSE(player.Shows(WinID::RoseGiftWin));
  player.Open(WinID::RoseGiftWin, To(kAda));
  // Rows count from 0, so 3 is the white rose in the fourth row.
  EXPECT_EQ(player.Find("Roses")->GetComponent<ListItemContainer>()->clickSelIndex, 3);
  EXPECT_TRUE(player.Sees("Roses raise the charm of the one who receives them, and your closeness."));
}

// The server takes the roses given from the bag, and refuses a gift of more than the bag holds of that rose, whatever
// else it holds.
TEST_F(RoseGifts, TheServerTakesTheRosesGivenAndRefusesMoreThanTheBagHolds) {
  // Counts the gifts announced as done. It listens for its own lifetime and must unregister in its
  // destructor, because it lives on the test's stack and a later event would otherwise call into a
  // destroyed object.
  struct Thanks : Object {
    Thanks() { GameEvent::Inst().AddEventListener(enumGameEvent::UI_SocialDataRefresh_Event, {this, &Thanks::Heard}); }
    ~Thanks() override { GameEvent::Inst().RemoveListenersOf(this); }
    void Heard(const Any& news) {
      // The comparison adds 1 for a gift and 0 for other refreshes on the same event.
      given += Cast<SocialMgr::SocialRetnObj>(news)->type == SocialMgr::SocialRetnType::RoseGift;
    }
    int given = 0;
  } thanks;
  Own(kRose, 3);
  // Sends the request without the window, whose limit on the amount would keep it from asking for
  // more than is owned. The kind is left unset, and the server goes by item and count.
  const auto give = [this](uint32_t rose, uint32_t count) {
    HandselRoseReq gift;
    gift.set_dst_char_id(kAda);
    gift.set_item_id(rose);
    gift.set_item_count(count);
    GameNetWork::Inst().SendDataToLogicServer(gift);
    server.Settle();
    player.Settle();
  };
  give(kRose, 2);
  EXPECT_EQ(thanks.given, 1);
  EXPECT_EQ(SandboxBag::Of(server).Held(kRose), 1);
  // One single rose is still in the bag at this point, and it must not count towards a bunch.
  give(kBunch, 1);  // none held
  EXPECT_THAT(player.Alert(), HasSubstr("You do not have that many"));
  // One is left of the three, so asking for two is refused as a whole: nothing is taken and no
  // further gift is announced.
  give(kRose, 2);
  EXPECT_EQ(thanks.given, 1);
  EXPECT_EQ(SandboxBag::Of(server).Held(kRose), 1);
}

}  // namespace

// The window cannot be opened without a recipient, so the sweep is handed one here.
SWEEP_WINDOW(RoseGiftWin) { return To(kAda); }

}  // namespace kelm
