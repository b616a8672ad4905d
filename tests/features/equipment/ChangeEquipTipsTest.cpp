#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxBout.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using BagRows::kIronSword;

constexpr int kWarrior = 1;

class BetterEquipment : public InWorld {
 protected:
  void Gain() {
    ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(20)));
    ASSERT_TRUE(RunUntil([] { return BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All) != nullptr; }));
    player.Settle();
  }
};

TEST_F(BetterEquipment, ClosingThePromptDropsEveryCandidate) {
  Gain();
  ASSERT_TRUE(player.CanTap("Wear"));
  player.Tap("Dismiss").Settle();
  EXPECT_FALSE(player.CanTap("Wear"));
  EXPECT_TRUE(BagOperateDataMgr::Inst().TipsID().IsEmpty());
}

TEST_F(BetterEquipment, APieceThatLeavesTheBagIsNoLongerOffered) {
  Gain();
  ASSERT_TRUE(player.CanTap("Wear"));
  const int place = static_cast<int>(BagMgr::Inst().GetBagItemFromID(kIronSword, ItemBindType::All)->gid);
  SandboxBag::Of(server).Empty(server, place);
  EXPECT_TRUE(RunUntil([&] { return !player.CanTap("Wear"); }));
}

TEST_F(BetterEquipment, ALevelRiseOffersWhatHasJustBecomeWearableOnceThePromptKnowsTheLevel) {
  ConfigMgr::GetEquipEquipCfg(kIronSword)->wearLevel = 3;
  Gain();
  const auto riseTo = [&](uint32_t level) {
    GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, level);
    GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Info_Update, GameData::playerProperty());
    player.Settle();
  };
  // The first rise is the prompt's first look at the level, so it offers nothing yet.
  riseTo(3);
  EXPECT_FALSE(player.CanTap("Wear"));
  riseTo(4);
  EXPECT_FALSE(player.CanTap("Wear"));  // 4 is not the sword's level
  ConfigMgr::GetEquipEquipCfg(kIronSword)->wearLevel = 5;
  riseTo(5);
  EXPECT_TRUE(RunUntil([&] { return player.CanTap("Wear"); }));
}

// A piece won in the middle of a bout is not offered over the fight: the prompt waits until the bout is over, and
// then its Wear puts the piece on.
TEST_F(BetterEquipment, APieceGainedInABoutIsOfferedOnceTheBoutIsOver) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto rival = world.AddPlayer("Bram", kWarrior, 1, world.PlayerPosition() + Vec3(2, 0, 0));
  std::optional<bool> won;
  SandboxBout::Start(server, rival->id, 1, SandboxBout::End::Yield, [&won](bool result) { won = result; });
  ASSERT_TRUE(RunUntil([] { return GameData::player()->IsFightState; }, 2)) << "the server says she fights";
  Gain();
  RunSeconds(1);
  EXPECT_FALSE(player.Sees("Better equipment")) << "offered during the fight";
  ASSERT_TRUE(RunUntil([&] { return won.has_value(); }, SandboxBout::kRounds * SandboxBout::kRoundSeconds + 5));
  EXPECT_FALSE(GameData::player()->IsFightState);
  ASSERT_TRUE(RunUntil([&] { return player.CanTap("Wear"); }, 2));
  player.Tap("Wear");
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kIronSword), 0) << "not worn";
}

// A prompt that is up when a fight begins, as one is between two creatures of an automatic fight, stays up through
// it, whatever else the fight brings into the bag: the finger may be on its way to Wear, and a fight masks nothing.
// Its Wear puts the piece on there and then.
TEST_F(BetterEquipment, APromptUpAsAFightBeginsStaysAndItsWearWorksInTheFight) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto rival = world.AddPlayer("Bram", kWarrior, 1, world.PlayerPosition() + Vec3(2, 0, 0));
  Gain();
  ASSERT_TRUE(player.CanTap("Wear"));
  SandboxBout::Start(server, rival->id, 1, SandboxBout::End::Yield, [](bool) {});
  ASSERT_TRUE(RunUntil([] { return GameData::player()->IsFightState; }, 2)) << "the server says she fights";
  ProtoBuf::ItemProtoInfo loot;
  loot.set_item_id(180101001);
  loot.set_item_num(2);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, loot));
  RunSeconds(1);
  ASSERT_TRUE(GameData::player()->IsFightState);
  ASSERT_TRUE(player.CanTap("Wear")) << "gone as the fight began";
  player.Tap("Wear");
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kIronSword), 0) << "not worn";
  EXPECT_FALSE(player.CanTap("Wear"));
}

}  // namespace
}  // namespace kelm
