// The mall from the player's side: browsing the sales, buying at a discount up to the limit, giving to a friend, the
// fashion page with its preview, refusals of what cannot be paid or carried, and every way that other windows send
// the player to the offer of an item.
#include <gmock/gmock.h>

#include <map>

#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/gifts/GiftMallTips.h"
#include "features/trade/mall/BindMallData.h"
#include "features/trade/mall/MallFashionUI.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/mall/MallMainUI.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kHorn = 180109004;
constexpr int kHornOffer = 7600001;
constexpr int kStrongboxKey = 180109038;
constexpr int kCoinPouch = 180100903;
constexpr int kBrassCompass = 180116041;
constexpr int kFestivalGown = 7600112;
constexpr int kStaffOffer = 7600033;
constexpr int kCompassFunction = 29;

class MallTrip : public InWorld {
 protected:
  Ref<MallMainUI> Mall() { return player.Window<MallMainUI>(WinID::Mall); }
  Ref<MallInfoDescriptionUI> Panel() { return Mall()->mallData->infoDescription; }
  // The offer that the purchase panel shows, once the server's answers are in.
  Ptr<MallInfoItem> Shown() {
    server.Settle();
    player.Settle();
    return Panel()->m_mallData;
  }
  uint32_t Diamonds() { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND); }
  void Pick(std::string_view offer) {
    player.Tap(offer);
    server.Settle();
    player.Settle();
  }
  void BuyAndPay() {
    player.Tap("Buy");
    ASSERT_THAT(player.Alert(), HasSubstr("Pay"));
    player.Tap("Pay");
    server.Settle();
    player.Settle();
  }
};

JOURNEY(MallTrip, MallBuyAtADiscountUpToTheLimit) {
  player.Tap("Mall");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall));
  for (const char* shown : {"Sales", "Fashion", "Town Crier's Horn", "17", "15% off", "Timed", "9"}) {
    EXPECT_TRUE(player.Sees(shown)) << shown;
  }
  // Nothing is sold out yet, and an offer without a limit never is, though the server counts nothing left of it.
  EXPECT_FALSE(player.Sees("Sold out"));
  player.Shot("mall-sales");

  Pick("Town Crier's Horn");
  EXPECT_TRUE(player.Sees("Carries one message to everybody on the server."));
  EXPECT_TRUE(player.Sees("You may buy 5 more"));
  EXPECT_THAT(player.Texts(WinID::Mall), Contains(HasSubstr("Refreshes in")));
  player.Tap("+");
  EXPECT_EQ(Panel()->m_clickCount(), 2);
  EXPECT_TRUE(player.Sees("34"));
  player.Tap("Max");
  EXPECT_EQ(Panel()->m_clickCount(), 5);  // 5 × 17 is within the 100 diamonds
  EXPECT_TRUE(player.Sees("85"));
  player.Shot("mall-horn-chosen");

  const uint32_t before = Diamonds();
  BuyAndPay();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kHorn), 5);
  EXPECT_EQ(Diamonds(), before - 85);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  server.Settle();
  // The list keeps the horn chosen, with nothing left to buy.
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Shown()->id, kHornOffer);
  EXPECT_TRUE(player.Sees("You may buy 0 more"));

  // A client that thinks some are left is told by the server, and asks for the page again.
  UIMallMgr::Inst().GetMallInfoByID(kHornOffer)->amount = 5;
  Panel()->SetDescription(UIMallMgr::Inst().GetMallInfoByID(kHornOffer));
  BuyAndPay();
  EXPECT_THAT(player.Alert(), HasSubstr("as many as you may today"));
  EXPECT_EQ(UIMallMgr::Inst().GetMallInfoByID(kHornOffer)->amount, 0u);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kHorn), 5);

  // One to a customer: once bought, the coin is sold out.
  Pick("Lucky Coin");
  BuyAndPay();
  EXPECT_TRUE(player.Sees("Sold out"));
  player.Shot("mall-sold-out");

  // What was bought and used up stays so after logging in again.
  EnterAgainAs(Role());
  player.Open(WinID::Mall);
  server.Settle();
  Pick("Town Crier's Horn");
  EXPECT_TRUE(player.Sees("You may buy 0 more"));
}

JOURNEY(MallTrip, MallGiftAtADiscountToABotFriend) {
  player.Tap("Mall");
  Pick("Town Crier's Horn");
  player.Tap("+");
  player.Tap("Give");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::GiftMallTips));
  EXPECT_TRUE(player.Sees("Ada Brook"));
  player.Shot("mall-gift-friends");

  const auto window = player.Window<GiftMallTips>(WinID::GiftMallTips);
  player.Type("m_input", "Oskar");
  player.Tap("Search");
  EXPECT_TRUE(player.Sees("Oskar Vane"));
  EXPECT_FALSE(player.Sees("Ada Brook"));
  player.Tap("Clear");
  EXPECT_TRUE(player.Sees("Ada Brook"));
  player.Type("m_input", "Nobody Atall");
  player.Tap("Search");
  EXPECT_THAT(player.Alert(), HasSubstr("No one matches"));
  player.Type("m_input", GameData::playerProperty()->name);
  player.Tap("Search");
  EXPECT_THAT(player.Alert(), HasSubstr("your own name"));
  EXPECT_TRUE(player.Sees("Ada Brook"));

  const Ref<Node> adaGive = player.Find("Ada Brook")->Parent()->FindChild("Give");
  ASSERT_TRUE(adaGive);
  player.Tap(adaGive);
  EXPECT_THAT(player.Texts(WinID::GiftMallTips), Contains(HasSubstr("to Ada Brook")));
  player.Shot("mall-gift-confirm");
  const uint32_t before = Diamonds();
  player.Tap(window->m_verifyGiftObj->FindInTree("Give"));
  const auto gift = server.Expect<Mall_HandselReq>();
  EXPECT_EQ(gift.mall_id(), static_cast<uint32_t>(kHornOffer));
  EXPECT_EQ(gift.count(), 2u);
  EXPECT_THAT(gift.msg(), HasSubstr("Ada Brook"));
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("gift is on its way"));
  EXPECT_EQ(Diamonds(), before - 34);  // two at 17, not at 20
  // The gift counts against the role's limit.
  EXPECT_EQ(UIMallMgr::Inst().GetMallInfoByID(kHornOffer)->amount, 3u);

  // The gift window goes with the mall, and does not stay open behind the main screen.
  player.Tap("Give");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::GiftMallTips));
  player.Close(WinID::Mall);
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::GiftMallTips));
  EXPECT_TRUE(UIMgr::Inst().canShortKey(WinID::MAX)) << "nothing is left open to hold the keys";
}

JOURNEY(MallTrip, MallFashionPreviewFilterBuyAndGive) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  server.Settle();
  player.Tap("Mall");
  player.Tap("Fashion");
  server.Settle();
  const Ref<MallFashionUI> fashion = Mall()->fashion;
  ASSERT_TRUE(fashion->GetNode()->IsActiveInHierarchy());
  EXPECT_TRUE(player.Sees("Festival Robe"));
  EXPECT_TRUE(player.Sees("Festival Robe (women's)"));
  ASSERT_TRUE(fashion->manActor);
  player.Shot("mall-fashion");

  player.Tap("Filter");
  EXPECT_TRUE(player.Sees("Female"));
  player.Tap("Female");
  EXPECT_THAT(player.Texts(), testing::Not(testing::Contains("Festival Robe")));
  ASSERT_TRUE(player.Sees("Festival Robe (women's)"));
  // The gown dresses the turning figure as a woman.
  ASSERT_TRUE(fashion->manActor);
  EXPECT_EQ(fashion->p_sex, 2);
  EXPECT_EQ(fashion->manActor->GetProperty()->resBody, "Model/player/festival_warrior_w");
  RunSeconds(1);
  player.Shot("mall-fashion-gown");

  const uint32_t before = Diamonds();
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("Festival Robe (women's)"));
  player.Tap("Pay");
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kFestivalGown), 1);
  EXPECT_EQ(Diamonds(), before - 255);  // 300 at 85

  player.Tap("Give");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::GiftMallTips));
  player.Close(WinID::GiftMallTips);

  // Weapons: the player's own profession first, and a staff the mall does not sell has no price and no buttons.
  player.Tap("Weapons");
  EXPECT_TRUE(player.Sees("Ceremonial Blade"));
  player.Tap("Filter").Tap("Magician");
  EXPECT_FALSE(player.Sees("Ceremonial Blade"));
  EXPECT_TRUE(player.Sees("Ceremonial Staff"));
  // A magician sees the staff first, and so it is chosen.
  Property& self = *GameData::playerProperty();
  const uint64_t profession = self.GetAttr64(PlayerAttr::P_PROF);
  self.SetAttr(PlayerAttr::P_PROF, 2);
  player.Tap("Filter").Tap("All");
  EXPECT_EQ(fashion->MallId, kStaffOffer);
  self.SetAttr(PlayerAttr::P_PROF, profession);
  player.Tap("Ceremonial Staff");
  EXPECT_FALSE(fashion->BBuy->GetNode()->IsActiveSelf());
  EXPECT_FALSE(fashion->BPresent->GetNode()->IsActiveSelf());

  // Closing the mall closes the gift window and lets the figure go.
  player.Close(WinID::Mall);
  EXPECT_FALSE(fashion->manActor);
}

JOURNEY(MallTrip, MallRefusesWhatThePlayerCannotPayOrCarry) {
  player.Tap("Mall");
  player.Tap("Materials");
  server.Settle();
  Pick("Instance Pass");
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("not have enough gold"));
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);

  SandboxBag& bag = SandboxBag::Of(server);
  while (const auto place = bag.FreePlace()) {
    ItemProtoInfo boots = SandboxBag::Piece(190101004);
    boots.set_index(*place);
    bag.Put(server, boots);
  }
  server.Settle();
  player.Tap("Sales");
  server.Settle();
  Pick("Traveller's Bundle");
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("bag is full"));
  EXPECT_EQ(server.Unexpected<Mall_BuyReq>(), 0);
}

JOURNEY(MallTrip, MallIsReachedFromEveryWindowThatOffersAnItem) {
  const auto expectOffer = [&](int item, int tab) {
    ASSERT_TRUE(player.Shows(WinID::Mall));
    ASSERT_TRUE(Shown()) << item;
    EXPECT_EQ(Shown()->itemID(), item);
    EXPECT_EQ(Mall()->param->m_Type, tab);
    player.Close(WinID::Mall);
  };
  // The chat box's horn button, without a horn, asks first.
  player.Tap("Horn");
  EXPECT_THAT(player.Alert(), HasSubstr("You have no Town Crier's Horn"));
  player.Tap("OK");
  server.Settle();
  expectOffer(kHorn, 0);

  // The warehouse's expansion, without a key.
  WarehouseMgr::Inst().RequestExpand();
  player.Tap("OK");
  server.Settle();
  expectOffer(kStrongboxKey, 1);

  // The bag's expansion, once the satchels are used up.
  SandboxBag& bag = SandboxBag::Of(server);
  for (const auto& [place, stack] : std::map(bag.items)) {
    if (stack.item_id() == BagMgr::kExpandItem) bag.Empty(server, place);
  }
  server.Settle();
  player.Open(WinID::Package);
  RunFrames(2);
  ListItemContainer& cells = *player.Window<BagShowUI>(WinID::BagShow)->GetComponent<BindPlayerBagData>()->m_Container;
  cells.selIndex = cells.m_ItemDatas.Count() - 1;
  cells.Show();
  player.Settle();
  player.Tap(cells.getBaseItem(cells.m_ItemDatas.Count() - 1)->GetNode());
  player.Tap("Unlock");
  EXPECT_THAT(player.Alert(), HasSubstr("You have no Satchel Stitching"));
  player.Tap("OK");
  server.Settle();
  expectOffer(BagMgr::kExpandItem, 1);
  player.Close(WinID::Package);

  // Gold running short: the coin pouch.
  AlertMgr::Inst().ShowMoneyNoEnough(RichTextSpecialIcon::Gold);
  player.Tap("Go");
  server.Settle();
  expectOffer(kCoinPouch, 0);

  // The compass's window asks for a compass by the item's function.
  UIMallMgr::Inst().ChangeToMallByFuncType(kCompassFunction, false);
  server.Settle();
  expectOffer(kBrassCompass, 2);

  // A fashion opens the fashion page on it.
  EXPECT_TRUE(UIMallMgr::Inst().ChangeToMallByItemIDWithoutMsg(kFestivalGown));
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall));
  EXPECT_EQ(UIMallMgr::Inst().GetMallInfoByID(Mall()->fashion->MallId)->itemID(), kFestivalGown);

  // An item that the mall does not sell sends nowhere and asks nothing.
  player.Close(WinID::Mall);
  EXPECT_FALSE(UIMallMgr::Inst().ChangeToMallByItemID(190101001));
  EXPECT_FALSE(player.Shows(WinID::Mall));
}

// The forge's refining wants iron ore the player no longer has: the ore's tip says where it is sold, that place opens
// the mall on the page of the ore, and what is bought there is at once counted on the refine page.
JOURNEY(MallTrip, MallQuickBuyAMissingMaterialFromTheForge) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 50);
  SandboxBag& bag = SandboxBag::Of(server);
  for (const auto& [place, stack] : std::map(bag.items)) {
    if (stack.item_id() == BagRows::kIronOre) bag.Empty(server, place);
  }
  Await("no ore", [] { return BagMgr::Inst().GetBagItemCount(BagRows::kIronOre) == 0; });
  // A new iron sword, in hand.
  ASSERT_TRUE(bag.Gain(server, BagRows::IronSword(24)));
  Await("the sword", [] { return BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All) != nullptr; });
  BagMgr::Inst().RequestPlayerDress(BagMgr::Inst().GetBagItemFromID(BagRows::kIronSword, ItemBindType::All)->gid,
                                    EEquipPos::EEquipPos_weapon, 1);
  const auto worn = [] { return As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(1)); };
  Await("the sword in hand", [&] { return worn() && worn()->id() == BagRows::kIronSword; });
  LetTimePass(4);  // the level's toast goes away
  const auto param = New<EquipWinparam>();
  param->equipType = EEquipType::ERefine;
  param->equipItem = worn();
  player.Open(WinID::Equip, param);
  player.Settle();
  const Ref<EquipRealRefineUI> page =
      player.Window<EquipUI>(WinID::Equip)->GetNode()->GetComponentInChildren<EquipRealRefineUI>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(player.Sees("0/2"));

  player.Shot("forge-refine-no-ore");
  player.Tap("material2Obj");
  ASSERT_TRUE(player.Sees("Sold in the mall"));
  player.Shot("forge-missing-ore-sources");
  player.Tap("Sold in the mall");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Mall));
  EXPECT_FALSE(player.Shows(WinID::ItemTips)) << "the tip that led to the mall stays over it";
  EXPECT_EQ(Mall()->param->m_Type, 5);

  Pick("Iron Ore");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Shown()->itemID(), BagRows::kIronOre);
  player.Tap("+");
  player.Shot("forge-missing-ore-mall");
  BuyAndPay();
  server.Settle();
  Await("the ore bought", [] { return BagMgr::Inst().GetBagItemCount(BagRows::kIronOre) == 2; });
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_DIAMOND_BIND), 46u);

  player.Close(WinID::Mall);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Equip));
  EXPECT_TRUE(player.Sees("2/2"));
  player.Shot("forge-ore-bought");
}

}  // namespace
}  // namespace kelm
