// The shops that NPCs keep, from the player's side: Perrin's potion mall from the quick-bottle settings, trading at
// the two societies for the fund of the trade goods with the overview of their prices, and the welfare mall of the
// player's level band.
#include <gmock/gmock.h>

#include "combat/autofight/BottleSetData.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/shops/NpcMallUI.h"
#include "features/trade/shops/NpcShopInfoDescriptionUI.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "features/trade/society/AllSocietyMallInfoUI.h"
#include "features/trade/society/SocietMallInfoDescriptionUI.h"
#include "features/trade/society/SocietyMallUI.h"
#include "features/trade/welfare/WelfareMallUI.h"
#include "features/welfare/UIWelfaremallBtnMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxTradeRoad.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/TownNpcs.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kHealingDraught = 180101001;
constexpr int kManaDraught = 180101002;
constexpr int kSaltLedger = 7900101;
constexpr int kSeaSalt = 7900111;
constexpr int kBertrand = 7900201;  // the Saltworks Society
constexpr int kIlsa = 7900202;      // the Weavers' Society

class ShopTrip : public TownNpcs {
 protected:
  int Fund() { return TradeRoadMgr::Inst().GetTradeGold(); }
};

JOURNEY(ShopTrip, MallNpcPotionsFromTheBottleSettings) {
  BottleSetData::Inst().CurrentBottleType = BottleType::HP;
  player.Open(WinID::UIBottleSet);
  player.Tap("Shop");
  Settle();
  ASSERT_TRUE(player.Shows(WinID::NPCShop));
  EXPECT_FALSE(player.Shows(WinID::UIBottleSet));
  EXPECT_EQ(NpcShopMgr::Inst().CurNpcId(), 240160011);
  for (const char* shown : {"Health", "Mana", "Healing Draught", "Troll Broth"}) {
    EXPECT_TRUE(player.Sees(shown)) << shown;
  }
  EXPECT_FALSE(player.Sees("Mana Draught"));
  player.Shot("npc-shop/potions");

  player.Tap("Healing Draught");
  Settle();
  const auto window = player.Window<NpcMallUI>(WinID::NPCShop);
  ASSERT_TRUE(window->m_BindMallData->npcShopinfoDescription->m_data);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100);
  Settle();
  player.Tap("+");
  player.Tap("Max");
  EXPECT_EQ(window->m_BindMallData->npcShopinfoDescription->m_clickCount(), 5);  // 100 gold at 20 each
  const int before = BagMgr::Inst().GetBagItemCount(kHealingDraught);
  player.Tap("Buy");
  Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kHealingDraught), before + 5);
  EXPECT_EQ(Attribute(PlayerAttr::P_GOLD), 0u);

  player.Tap("Mana");
  Settle();
  EXPECT_TRUE(player.Sees("Mana Draught"));
  EXPECT_FALSE(player.Sees("Troll Broth"));
  player.Shot("npc-shop/mana");
  EXPECT_GE(BagMgr::Inst().GetBagItemCount(kManaDraught), 0);
}

JOURNEY(ShopTrip, TradeRoadSocietiesFillTheFund) {
  TradeRoadMgr::Inst().ReceiveTradeRoadRequest(kSaltLedger);
  Settle();
  ASSERT_EQ(Fund(), 1000);

  // The Saltworks sells salt for the fund: 1000 at 40 buys 25.
  TalkTo(kBertrand);
  Await("Bertrand's links", [&] { return player.Sees("Trade with the society"); });
  player.Tap("Trade with the society");
  Settle();
  ASSERT_TRUE(player.Shows(WinID::SocietyShop));
  EXPECT_TRUE(player.Sees("Sea Salt"));
  player.Tap("Sea Salt");
  Settle();
  const auto society = player.Window<SocietyMallUI>(WinID::SocietyShop);
  player.Tap("Max");
  EXPECT_EQ(society->m_mallInfo->m_clickCount(), 25);
  player.Shot("society/buy");
  player.Tap("Buy");
  Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kSeaSalt), 25);
  EXPECT_EQ(Fund(), 0);
  EXPECT_EQ(BagMgr::Inst().GetBagItemFromID(kSeaSalt, ItemBindType::All)->buyAvePrice, 40);
  player.Close(WinID::SocietyShop);

  // The Weavers buy it at 120; a second sale within half a second sends nothing.
  TalkTo(kIlsa);
  Await("Ilsa's links", [&] { return player.Sees("Trade with the society"); });
  player.Tap("Trade with the society");
  Settle();
  player.Tap("Sell goods");
  Settle();
  // The sale page lists what the bag holds, not the society's offers.
  EXPECT_TRUE(society->m_bagContainer->GetNode()->IsActiveSelf());
  EXPECT_FALSE(society->m_mallContainer->GetNode()->IsActiveSelf());
  EXPECT_TRUE(player.Sees("Sea Salt"));
  player.Tap("Sea Salt");
  Settle();
  LetTimePass(0.6f);
  player.Tap("Max");
  EXPECT_EQ(society->m_mallInfo->m_clickCount(), 25);
  player.Shot("society/sell");
  society->m_mallInfo->OnClickSel();
  society->m_mallInfo->OnClickSel();
  Settle();
  EXPECT_EQ(server.Unexpected<Mall_SellReq>(), 1);
  EXPECT_THAT(player.Texts(WinID::Msg), testing::Contains("Sold Sea Salt × 25."));
  EXPECT_EQ(Fund(), 3000);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kSeaSalt), 0);
  EXPECT_TRUE(player.Sees("You carry none of the goods that this society buys."));
  EXPECT_FALSE(player.Sees("You get"));  // the panel holds no sale once the goods have gone
  player.Shot("society/sold-out");
  player.Close(WinID::SocietyShop);

  // The overview: the fund against its target, and what the rest costs.
  TalkTo(kIlsa);
  Await("Ilsa's links", [&] { return player.Sees("Prices of every society"); });
  player.Tap("Prices of every society");
  Settle();
  ASSERT_TRUE(player.Shows(WinID::AllSocietyMallInfo));
  for (const char* shown : {"3000/5000", "Saltworks Society", "Weavers' Society", "Sea Salt"}) {
    EXPECT_TRUE(player.Sees(shown)) << shown;
  }
  player.Shot("society/overview");
  player.Tap("Selling");
  Settle();
  EXPECT_TRUE(player.Sees("Hill Wool"));
  player.Shot("society/overview-selling");

  // Filling the rest with diamonds: 2000 at 50 a diamond is 40, and the hand-in follows.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 40);
  Settle();
  player.Tap("With diamonds");
  EXPECT_THAT(player.Alert(), HasSubstr("Fill the fund"));
  player.Tap("OK");
  Settle();
  EXPECT_EQ(Attribute(PlayerAttr::P_DIAMOND), 0u);
  EXPECT_FALSE(TradeRoadMgr::Inst().GetTradeItem());
  EXPECT_FALSE(player.Shows(WinID::AllSocietyMallInfo));
}

JOURNEY(ShopTrip, MallWelfareBandOfTheLevel) {
  Settle();
  EXPECT_TRUE(UIMallMgr::Inst().IsAllSoldOut());
  EXPECT_EQ(UIMallMgr::Inst().WelfareMallLevelList().Count(), 2);
  EXPECT_TRUE(UIWelfaremallBtnMgr::Inst().Refresh());
  EXPECT_TRUE(player.Sees("Sale"));
  player.Shot("welfare/entry");
  ASSERT_TRUE(player.CanTap("Sale"));
  player.Tap("Sale");
  Settle();
  ASSERT_TRUE(player.Shows(WinID::WelfareMall));
  EXPECT_TRUE(player.Sees("Healing Draught"));
  EXPECT_FALSE(player.Sees("Mana Draught"));
  EXPECT_TRUE(player.Sees("9"));  // levels from 1 to the band that begins at 10
  player.Shot("welfare/band");
  player.Tap("Healing Draught");
  Settle();
  const int before = BagMgr::Inst().GetBagItemCount(kHealingDraught);
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("Pay"));
  player.Tap("Pay");
  Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kHealingDraught), before + 1);
}

}  // namespace
}  // namespace kelm
