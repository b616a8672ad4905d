// The tips that the task tracker and the gem check open, and the confirmation of a mall gift.
#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "features/bag/BagMgr.h"
#include "features/bag/gifts/VerifyGiftTips.h"
#include "features/equipment/EquipItem.h"
#include "features/trade/GiftMallParam.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/gifts/GiftMallTips.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// As the task tracker opens it, with the bag's record of the item.
void ShowTrackersTip(int item) {
  TipsMgr::Inst().ShowTipsByTaskTracker(item, BagMgr::Inst().NewBagItemFromId(item, 0, ItemBindType::OutBind));
}

// The tracker's tip of an item is the tip of its kind, offering where the item is found and nothing to do with it.
TEST_F(InWorld, TheTrackersTipOfAnItemIsOfItsKindAndOffersNothingToDo) {
  struct Case {
    int item;
    std::optional<WinID> tip;
  };
  for (const Case& c : {Case{180102002, WinID::ItemTips},
                        {181501004, WinID::VoucherTips},
                        {190101001, WinID::EquiptTips},
                        {180199999, std::nullopt}}) {
    SCOPED_TRACE(c.item);
    ShowTrackersTip(c.item);
    player.Settle();
    for (const WinID tip : {WinID::ItemTips, WinID::VoucherTips, WinID::EquiptTips}) {
      EXPECT_EQ(player.Shows(tip), c.tip == tip) << static_cast<int>(tip);
    }
    for (const char* action : {"Use", "Sell", "Equip", "Show"}) EXPECT_FALSE(player.CanTap(action)) << action;
    TipsMgr::Inst().Close();
  }
  EXPECT_TRUE(Logged("180199999")) << "an item that no table has";
}

// An item that goes back to its pool between the tap and the tip's opening (used up, sold, or replaced by the bag's
// refresh) leaves nothing to describe: no tip opens, and the next one opens as ever.
TEST_F(InWorld, TheTipOfAnItemGoneBeforeItOpensDoesNotOpen) {
  const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(180102002, 0, ItemBindType::OutBind);
  ASSERT_TRUE(item);
  const auto param = New<ItemTipsParam>();
  param->mObj = Any(item);
  item->Recycle();
  UIMgr::Inst().Open(WinID::ItemTips, param);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  ShowTrackersTip(180102002);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
}

// A piece that carries gems is not given up unasked: the player is offered the gem page first.
TEST_F(InWorld, APieceWithGemsLeadsToTheGemPageFirst) {
  const auto plain = MakeBagItem<EquipItem>(190101001, 1, 1);
  EXPECT_FALSE(TipsMgr::Inst().IsSwithToInlay(plain, 100222));
  EXPECT_FALSE(player.Shows(WinID::Alert));

  const auto emptySockets = MakeBagItem<EquipItem>(190101001, 1, 3);
  emptySockets->inlayList = {0, 0};
  EXPECT_FALSE(TipsMgr::Inst().IsSwithToInlay(emptySockets, 100222)) << "empty sockets carry nothing";
  emptySockets->holy = 5;
  EXPECT_TRUE(TipsMgr::Inst().IsSwithToInlay(emptySockets, 100222)) << "a rune counts as a gem";
  player.Tap("Cancel");

  const auto gemmed = MakeBagItem<EquipItem>(190101001, 1, 2);
  gemmed->inlayList = {0, 7};
  for (const char* answer : {"Cancel", "OK"}) {
    EXPECT_TRUE(TipsMgr::Inst().IsSwithToInlay(gemmed, 100222));
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Alert));
    player.Tap(answer);
    EXPECT_EQ(player.Shows(WinID::Equip), answer == std::string("OK")) << answer;
  }
}

// A mall gift's confirmation prices it in the offer's own money; a gift in bound diamonds that they do not cover asks
// to pay the rest in diamonds, and only Pay sends it.
TEST_F(InWorld, AMallGiftIsPricedInItsOwnMoneyAndItsShortfallIsPaidOnlyWhenAsked) {
  constexpr int kGoldOffer = 7600012;   // 150 gold
  constexpr int kBoundOffer = 7600050;  // 5 bound diamonds
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, 1000);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 2);
  server.Settle();
  const auto confirmationOf = [&](int offer) {
    const auto param = New<GiftMallParam>();
    param->m_mallData = UIMallMgr::Inst().GetMallInfoByID(offer);
    param->m_count = 1;
    player.Open(WinID::GiftMallTips, param);
    server.Settle();
    player.Tap(player.Find("Ada Brook")->Parent()->FindChild("Give"));
    const Ref<Node> confirmation = player.Window<GiftMallTips>(WinID::GiftMallTips)->m_verifyGiftObj;
    EXPECT_TRUE(confirmation->IsActiveSelf());
    return confirmation;
  };

  for (const auto& [offer, price, money] :
       {std::tuple{kGoldOffer, 150, CurrencyType::Gold}, {kBoundOffer, 5, CurrencyType::BindDiamond}}) {
    SCOPED_TRACE(offer);
    const Ref<VerifyGiftTips> confirmation = confirmationOf(offer)->GetComponent<VerifyGiftTips>();
    ASSERT_TRUE(confirmation);
    EXPECT_THAT(confirmation->m_detailstxt->GetText(), HasSubstr(Utility::getCoinRichText(price, money)));
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Mall_Event);  // news with nothing in it passes it by
    player.Close(WinID::GiftMallTips);
  }

  for (const char* answer : {"Cancel", "Pay"}) {
    SCOPED_TRACE(answer);
    player.Tap(confirmationOf(kBoundOffer)->FindInTree("Give"));
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Alert));
    player.Tap(answer);
    if (answer == std::string("Pay")) {
      EXPECT_EQ(server.Expect<Mall_HandselReq>().mall_id(), static_cast<uint32_t>(kBoundOffer));
    } else {
      EXPECT_EQ(server.Unexpected<Mall_HandselReq>(), 0);
    }
    server.Settle();
    player.Close(WinID::GiftMallTips);
  }
}

}  // namespace
}  // namespace kelm
