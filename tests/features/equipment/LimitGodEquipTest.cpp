/*
 * Checks the countdown shown for a timed weapon by writing the weapon straight into the player's
 * library, dispatching the equipment event by hand, then reading the scene or the requests that
 * reach the server.
 */
#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Node.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Forge.h"
#include "protocol/Records.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kGodSword = 190209001;

class GodWeapon : public InWorld {
 protected:
  GodWeapon() {
    ConfigMgr::Inst().EquipEquip.Put(
        {.id = kGodSword, .gold = 2, .name = "Dawn blade", .profession = 1, .position = 1});
  }

  // Worn in `slot` until `secondsLeft` from now, and announced.
  void Wear(int slot, int64_t secondsLeft) {
    BagLibrary& god = *GameData::playerProperty()->GEquipLib;
    // Clearing first leaves one weapon at a time; otherwise the slot 2 case would still find the
    // earlier weapon in slot 1.
    god.ClearAllToCache();
    ItemProtoInfo info;
    info.set_item_id(kGodSword);
    info.set_item_num(1);
    info.set_index(slot);
    info.set_end_tick(ServerClock::CurTime() + secondsLeft);
    god.NewItemToEnd<EquipItem>()->InitNetData(info, true, nullptr);
    Announce();
  }

  static void Announce() {
    GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Equip_Update, GameData::playerProperty());
  }

  bool Counting() {
    player.Settle();
    const Ref<Node> countdown = player.Find("Countdown");
    // A countdown that was never created and one that is hidden both give false.
    return countdown && countdown->IsActiveInHierarchy();
  }
};

TEST_F(GodWeapon, OnlyTheLastHalfHourOfAWeaponInHandIsCounted) {
  Wear(1, 2 * 3600);
  EXPECT_FALSE(Counting());
  // 1859 seconds, 59 past the half hour, must still count.
  Wear(1, 30 * 60 + 59);
  EXPECT_TRUE(Counting());
  EXPECT_TRUE(player.Find("Countdown")->FindInTree("warrior")->IsActiveInHierarchy());
  // Sixty seconds is well inside the limit, so only the slot can make this false.
  Wear(2, 60);
  EXPECT_FALSE(Counting());
  GameData::playerProperty()->GEquipLib->ClearAllToCache();
  Announce();
  EXPECT_FALSE(Counting());
}

TEST_F(GodWeapon, AtTheEndTheWeaponIsGivenBackOnce) {
  Wear(1, 2);
  ASSERT_TRUE(Counting());
  LetTimePass(4);
  const auto request = server.Expect<DeleteGodEquip>();
  EXPECT_EQ(request.type(), 3);
  EXPECT_EQ(request.item_idx(), 1);
  // The first request was already taken by Expect, so zero here means no repeat.
  LetTimePass(3);
  EXPECT_EQ(server.Unexpected<DeleteGodEquip>(), 0);
}

}  // namespace
}  // namespace kelm
