// Each role has a bag, a warehouse and worn equipment of its own: a new hero starts with none of the last one's.
#include <gmock/gmock.h>

#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "login/LoginMgr.h"
#include "login/RoleData.h"
#include "protocol/Enums.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxStorage.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMilitiaSword = 190101001;
constexpr int kIronSword = 190201001;
constexpr int kSunMace = 190105001;
constexpr int kMoonpetal = 180102002;
constexpr int kPriest = 5;
constexpr int kFemale = 2;

class TwoHeroes : public InWorld {
 protected:
  static int Worn() { return GameData::playerProperty()->equipLib->GetItemCount(); }
  // The warehouse is requested again and the server settled before counting, so the number belongs
  // to the hero now in the world and not to a list fetched earlier.
  int Stored(int id) {
    WarehouseMgr::Inst().RequestWarehouseData();
    server.Settle();
    return WarehouseMgr::Inst().storeItems->GetItemCountById(id, ItemBindType::All);
  }
};

TEST_F(TwoHeroes, ANewHeroStartsWithAFreshBagAndTheFirstKeepsItsOwn) {
  BagMgr& bag = BagMgr::Inst();
  const Ptr<BagItem> militia = bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All);
  ASSERT_TRUE(militia);
  // Worn, the militia sword leaves the bag. Its bag count is therefore zero for the first hero too
  // when he comes back, while Worn gives one.
  bag.RequestPlayerDress(militia->gid, ProtoBuf::EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  ProtoBuf::ItemProtoInfo piece;
  piece.set_item_id(kIronSword);
  piece.set_item_num(1);
  piece.set_identify(true);
  SandboxBag::Of(server).Gain(server, piece);
  ProtoBuf::ItemProtoInfo petals;
  petals.set_item_id(kMoonpetal);
  petals.set_item_num(4);
  SandboxStorage::Of(server).Store(server, petals);
  server.Settle();
  ASSERT_EQ(Worn(), 1);
  ASSERT_EQ(Stored(kMoonpetal), 4);

  // This reference is used again after AddRole below, so adding a role must leave the existing
  // role where it is.
  const SandboxRole& first = Role();
  const SandboxRole& second = *server.State<Accounts>().AddRole(Account(), "Brenna", kPriest, kFemale);
  // The client's managers live on through the change of hero, and bag is still the reference taken
  // at the start. The checks below thus show that the managers drop the first hero's state when
  // another enters.
  EnterAgainAs(second);
  EXPECT_EQ(Worn(), 0) << "the first hero's sword";
  EXPECT_EQ(bag.GetBagItemCount(kIronSword), 0);
  EXPECT_EQ(bag.GetBagItemCount(kMilitiaSword), 0);
  EXPECT_EQ(bag.GetBagItemCount(kSunMace), 1) << "a bag of its own, with a priest's starting stock";
  EXPECT_EQ(Stored(kMoonpetal), 0);
  EXPECT_EQ(GameData::playerProperty()->resWeapon, "") << "her mace is still in the bag";
  player.Open(WinID::Package);
  Await("the bag's list", [&] { return player.Shows(WinID::BagShow); });
  player.Settle();
  player.Shot("bag/new-hero");

  // Coming back shows that the first hero's things were kept for him and not merely cleared: the
  // worn sword, the iron sword in the bag and the four petals return.
  EnterAgainAs(first);
  EXPECT_EQ(Worn(), 1);
  EXPECT_EQ(bag.GetBagItemCount(kIronSword), 1);
  EXPECT_EQ(bag.GetBagItemCount(kMilitiaSword), 0);
  EXPECT_EQ(Stored(kMoonpetal), 4);
}

}  // namespace
}  // namespace kelm
