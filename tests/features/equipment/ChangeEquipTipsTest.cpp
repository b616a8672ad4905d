#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using BagRows::kIronSword;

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

}  // namespace
}  // namespace kelm
