#include <gmock/gmock.h>

#include "features/welfare/WelfareData.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/SandboxStore.h"
#include "tests/support/InWorld.h"
#include "ui/framework/WinID.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

class PurchaseWindow : public InWorld {
 protected:
  void Open() {
    player.Open(WinID::Purchase);
    server.Settle();
    player.Settle();
  }
};

// Another window over the top-up and gone again leaves every card as it was: its price, its diamonds and its bonus,
// and the month card's name, which a heap of diamonds does without.
TEST_F(PurchaseWindow, TheCardsKeepTheirWordsUnderAnotherWindowAndTheMonthCardIsNamed) {
  Open();
  const std::vector<std::string> before = player.Texts(WinID::Purchase);
  EXPECT_THAT(before, testing::IsSupersetOf({"Month card, 30 days", "Buy for $25.00", "First time +60"}));
  EXPECT_THAT(before, testing::Not(testing::Contains("60 diamonds")));
  player.Open(WinID::Mail);
  server.Settle();
  player.Settle();
  player.Close(WinID::Mail);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Texts(WinID::Purchase), before);
}

// Real money is spent as every other purse is: the second tap of a double tap on a Buy orders nothing more, whether
// it tops up diamonds or buys a package of items, and a tap of its own later is a second order.
TEST_F(PurchaseWindow, ADoubleTapOnABuyForRealMoneyPlacesOneOrder) {
  ProtoBuf::WelfareItemInfo legend;
  legend.set_item_id(690201001);
  struct Case {
    WinID window;
    const char* buy;
    const char* product;
  };
  for (const Case& each : {Case{WinID::Purchase, "Buy for $6.00", "kelm.diamonds.60"},
                           Case{WinID::LegendEquip, "UILegendEquip/Get", "kelm.legend.low"}}) {
    SCOPED_TRACE(each.buy);
    WelfareData::Instance().CurLegendItemInfo = New<ProtoBuf::WelfareItemInfo>(legend);
    player.Open(each.window);
    server.Settle();
    player.Settle();
    server.ForgetRequests();
    player.DoubleTap(each.buy);
    server.Settle();
    player.Settle();
    EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), each.product);
    EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0) << "a second order";
    if (player.Shows(each.window)) {
      player.Tap(each.buy);
      server.Settle();
      EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), each.product) << "a tap of its own";
    }
    player.Close(each.window);
  }
}

// While the store has not answered an order, however long it takes, a Buy of the same product orders nothing more and
// says that the payment waits; once the store has paid or declined it, the Buy orders again. Another product may be
// ordered meanwhile.
TEST_F(PurchaseWindow, AnOrderThatWaitsForTheStoreIsNotPlacedTwice) {
  SandboxStore& store = server.State<SandboxStore>();
  store.confirmAtOnce = false;
  ProtoBuf::WelfareItemInfo legend;
  legend.set_item_id(690201001);
  WelfareData::Instance().CurLegendItemInfo = New<ProtoBuf::WelfareItemInfo>(legend);
  const auto tap = [&](WinID window, const char* buy) {
    player.Open(window);
    server.Settle();
    player.Settle();
    server.ForgetRequests();
    player.Tap(buy);
    server.Settle();
    player.Settle();
  };
  tap(WinID::Purchase, "Buy for $6.00");
  ASSERT_EQ(store.waiting.size(), 1u);
  LetTimePass(5);
  tap(WinID::Purchase, "Buy for $6.00");
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0) << "a second order of the top-up";
  EXPECT_EQ(player.Alert(), "The payment waits for the store. Your purchase comes once it is paid.");
  EXPECT_EQ(store.waiting.size(), 1u);

  tap(WinID::LegendEquip, "UILegendEquip/Get");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.legend.low") << "another product";
  tap(WinID::LegendEquip, "UILegendEquip/Get");
  EXPECT_EQ(server.Unexpected<ProtoBuf::GamePayOrderReq>(), 0) << "a second order of the package";
  ASSERT_EQ(store.waiting.size(), 2u);

  SandboxStore::Pay(server, store.waiting.front().id);
  SandboxStore::Decline(server, store.waiting.back().id);
  server.Settle();
  player.Settle();
  tap(WinID::Purchase, "Buy for $6.00");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.diamonds.60") << "after the payment";
  tap(WinID::LegendEquip, "UILegendEquip/Get");
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.legend.low") << "after the refusal";
}

// An order that still waits for the store when the player logs out is not held against the next log-in: there the
// same Buy orders again.
TEST_F(PurchaseWindow, AnOrderLeftWaitingIsForgottenAtTheNextLogIn) {
  SandboxStore& store = server.State<SandboxStore>();
  store.confirmAtOnce = false;
  const auto buy = [&] {
    Open();
    server.ForgetRequests();
    player.Tap("Buy for $6.00");
    server.Settle();
    player.Settle();
  };
  buy();
  ASSERT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.diamonds.60");
  ASSERT_EQ(store.waiting.size(), 1u);
  EnterAgainAs(Role());
  buy();
  EXPECT_EQ(server.Expect<ProtoBuf::GamePayOrderReq>().productId(), "kelm.diamonds.60") << "after the new log-in";
}

// The store's answer comes in its own time; a payment that it declines is said, and brings nothing.
TEST_F(PurchaseWindow, ADeclinedPaymentIsSaid) {
  SandboxStore& store = server.State<SandboxStore>();
  store.confirmAtOnce = false;
  Open();
  player.Tap("Buy for $6.00");
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "The payment waits for the store. Your purchase comes once it is paid.");
  ASSERT_EQ(store.waiting.size(), 1u);
  const uint64_t diamonds = GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND);
  SandboxStore::Decline(server, store.waiting.front().id);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "The store declined the payment.");
  EXPECT_TRUE(store.waiting.empty());
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_DIAMOND), diamonds);
}

}  // namespace
}  // namespace kelm
