// What one role had or was shown is gone when another role of the same client enters.
#include <gmock/gmock.h>

#include "core/time/ServerClock.h"
#include "features/bag/BagLibrary.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "login/LoginMgr.h"
#include "protocol/Bag.h"
#include "protocol/Trade.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RoleVocation.h"

namespace kelm {
namespace {

constexpr uint32_t kCrown = 191501006;  // a god piece that sits in the weapon's place
constexpr int kGodEquipment = 1;
constexpr int kWoman = 2;

// The swap of roles happens within one process, so the singletons live through it and hold the
// first role's state until the client clears it.
class AnotherRole : public InWorld {
 protected:
  // Back to the login scene, and in again as a second role of the account.
  void EnterAsAnotherRole() {
    // The second role is added at the server before the client logs in again, so that the role
    // list fetched then contains it.
    const auto other =
        server.State<Accounts>().AddRole(Account(), "Brenna", static_cast<int>(RoleVocation::Master), kWoman);
    LoginMgr::Inst().ReGoToLoginScene(false);
    Await("the login scene", IsAtLoginScene);
    ChooseServer();
    LoginMgr& login = LoginMgr::Inst();
    login.RequestEnterRole(login.RoleLibrary()->GetRoleData(other->info.playerId()));
    Await("the world", IsInWorld);
    server.Settle();
    player.Settle();
    // Proves that the world now belongs to the second role. A failure here leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(GameData::playerProperty()->id, other->info.playerId());
  }
};

TEST_F(AnotherRole, KeepsNoneOfTheGodEquipmentNorTheCountdownOfTheLast) {
  ProtoBuf::PlayerEquipUpdateRet worn;
  worn.set_equip_type(kGodEquipment);
  ProtoBuf::ItemProtoInfo& crown = worn.update().Emplace();
  crown.set_item_id(kCrown);
  crown.set_item_num(1);
  crown.set_index(1);
  crown.set_identify(true);
  // Ten minutes ahead on the server's clock, so the countdown is still running when the test looks
  // for it.
  crown.set_end_tick(static_cast<int64_t>(ServerClock::CurTime()) + 600);
  server.Push(worn);
  player.Settle();
  // The countdown has to be seen first, or its absence after the swap would prove nothing.
  ASSERT_TRUE(player.Sees("The god weapon fades in"));

  EnterAsAnotherRole();
  // The stored equipment and the visible countdown are checked separately, as either could outlive
  // the other.
  EXPECT_TRUE(GameData::playerProperty()->GEquipLib->mList.IsEmpty());
  EXPECT_FALSE(player.Sees("The god weapon fades in"));
  player.Shot("login/another-role");
}

TEST_F(AnotherRole, KeepsNoneOfTheTradeRoadNorTheShopsOfTheLast) {
  constexpr int kSaltLedger = 7900101;
  constexpr int kSaltworks = 7900201;
  ProtoBuf::GCOpenRunBusinessRsp open;
  open.businessId().Add(kSaltLedger);
  server.Push(open);
  player.Settle();
  TradeRoadMgr& road = TradeRoadMgr::Inst();
  // The sandbox leaves the exchange unanswered, so the state checked below does not come from a
  // reply to it.
  server.Mute<ProtoBuf::CGExchangeRunBusinessReq>();
  road.ExchangeTradeRoadRequest(490, kSaltLedger, true);
  road.SetRunBusinessCurrentLayer(2);
  NpcShopMgr& shops = NpcShopMgr::Inst();
  shops.set_CurNpcId(kSaltworks);
  shops.set_CurMallType(1);
  shops.set_CurSocietyMallType(1);
  // These assertions show that there is something to lose. Managers still at their defaults would
  // pass the later checks without any reset.
  ASSERT_FALSE(shops.GetItemSocietyMallList(kSaltworks).IsEmpty());
  ASSERT_FALSE(road.TradeType().IsEmpty());
  ASSERT_TRUE(road.IsGold());

  EnterAsAnotherRole();
  EXPECT_TRUE(road.TradeType().IsEmpty());
  EXPECT_FALSE(road.IsGold());
  EXPECT_EQ(shops.CurNpcId(), 0);
  EXPECT_EQ(shops.CurMallType(), 0);
  EXPECT_EQ(shops.CurSocietyMallType(), 0);
  EXPECT_TRUE(shops.TempMallItemList().IsEmpty());
}

}  // namespace
}  // namespace kelm
