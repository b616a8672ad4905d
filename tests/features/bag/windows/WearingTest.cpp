// What is put on shows at once: in the slots of the open bag, in the bag's list, in the figure's hand and in the
// world, whether by "Wear best" or by wearing one piece over another.
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "features/bag/windows/UIPackage.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/DisplayObject.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

using ProtoBuf::EEquipPos;

constexpr int kMilitiaSword = 190101001;
constexpr int kJerkin = 190101002;
constexpr int kIronSword = 190201001;

class Wearing : public InWorld {
 protected:
  Ref<PlayerDetailsInfoUI> Details() {
    return player.Window<UIPackage>(WinID::Package)->GetNode()->GetComponentInChildren<PlayerDetailsInfoUI>();
  }
  // The piece that a slot's cell shows, or 0 while it shows its "+".
  int InSlot(std::string_view cellName) {
    player.Settle();
    const Ref<Node> cell = Details()->GetNode()->FindInTree(cellName);
    const Ref<BaseItemUi> slot = cell ? cell->GetComponent<BaseItemUi>() : nullptr;
    return slot && cell->IsActiveInHierarchy() && slot->mItem ? slot->mItem->id() : 0;
  }
  // The quality border that a slot's cell shows.
  std::string BorderOf(std::string_view cellName) {
    const Ref<BaseItemUi> slot = Details()->GetNode()->FindInTree(cellName)->GetComponent<BaseItemUi>();
    return slot->qualityObj ? slot->qualityObj->SpriteName() : std::string();
  }
  // The model in the hand of the hero in the world, or an empty path.
  static std::string InHand() {
    const Ref<DisplayObject> weapon = ActorMgr::Inst().GetPlayerMain()->GetRes()->GetActorAsset(enumActorPos::WEAPON_R);
    return weapon && weapon->loadGameObject() ? weapon->loadPath() : std::string();
  }
  // What hangs shown from the right hand of the figure that the open bag stands, or "no figure".
  static std::string InTheFiguresHand() {
    for (int slot = 0; slot < UIModelToTextureMgr::kSlotCount; ++slot) {
      const Ref<UIModelItemUI> view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(slot);
      const Ref<Node> hand = view && view->modelParent ? view->modelParent->FindInTree("weapon_r") : nullptr;
      if (!hand) continue;
      std::string held;
      for (const Ref<Node>& part : hand->Children()) {
        if (part->IsActiveInHierarchy()) held += part->Name();
      }
      return held;
    }
    return "no figure";
  }
};

TEST_F(Wearing, WearBestFillsTheSlotsOfTheOpenBag) {
  player.Open(WinID::Package);
  Await("the bag's list", [&] { return player.CanTap("Wear best"); });
  ASSERT_EQ(InSlot("Weapon_slot"), 0);
  player.Tap("Wear best");
  server.Settle();
  EXPECT_EQ(InSlot("Weapon_slot"), kMilitiaSword);
  EXPECT_EQ(InSlot("Clothes_slot"), kJerkin);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kMilitiaSword), 0);
  EXPECT_GT(GameData::playerProperty()->GetAttr(ProtoBuf::PlayerAttr::P_FIGHT_POWER), 120u) << "what is worn counts";
  player.Shot("bag/worn-best");
  // Another tap within the button's cooldown of three seconds only says so.
  server.Expect<ProtoBuf::PlayerEquipOneKeyDressReq>();
  const double start = Clock::RealTime();
  player.Tap("Wear best");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("Too soon"));
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerEquipOneKeyDressReq>(), 0);
  const auto dressAt = [&](double second) {
    RunSeconds(static_cast<float>(std::max(second - (Clock::RealTime() - start), 0.0)));
    player.Tap("Wear best");
    server.Settle();
  };
  // A better sword comes meanwhile: only the end of the cooldown puts it on.
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(20)));
  server.Settle();
  dressAt(2.5);
  EXPECT_EQ(server.Unexpected<ProtoBuf::PlayerEquipOneKeyDressReq>(), 0);
  dressAt(3.1);
  server.Expect<ProtoBuf::PlayerEquipOneKeyDressReq>();
}

// The ring, the amulet and the circlet of renown each have a slot of their own, and a ring takes the second ring slot
// beside the warrior's copper ring: wearing the best puts on all of them.
TEST_F(Wearing, WearBestPutsEachPieceOfJewelleryInItsOwnSlot) {
  constexpr int kCopperRing = 190101003;
  constexpr int kRing = 193401001;
  constexpr int kAmulet = 193401002;
  constexpr int kCirclet = 193401003;
  for (const int piece : {kRing, kAmulet, kCirclet}) SandboxBag::Of(server).Gain(server, SandboxBag::Piece(piece));
  server.Settle();
  player.Open(WinID::Package);
  Await("the bag's list", [&] { return player.CanTap("Wear best"); });
  player.Tap("Wear best");
  server.Settle();
  EXPECT_EQ((std::set{InSlot("Ring_slot"), InSlot("SecondRing_slot")}), (std::set{kCopperRing, kRing}));
  EXPECT_EQ(InSlot("Necklace_slot"), kAmulet);
  EXPECT_EQ(InSlot("Talisman_slot"), kCirclet);
  for (const int piece : {kRing, kAmulet, kCirclet}) EXPECT_EQ(BagMgr::Inst().GetBagItemCount(piece), 0) << piece;
  player.Shot("bag/jewellery-worn");
}

// With nothing better in the bag, the button says so rather than nothing.
TEST_F(Wearing, WearBestWithNothingBetterSaysSo) {
  player.Open(WinID::Package);
  Await("the bag's list", [&] { return player.CanTap("Wear best"); });
  player.Tap("Wear best");
  server.Settle();
  RunSeconds(3.1f);
  player.Tap("Wear best");
  EXPECT_EQ(player.Alert(), "You are wearing the best you have.");
}

TEST_F(Wearing, ABetterSwordTakesTheOldOnesPlaceEverywhere) {
  BagMgr& bag = BagMgr::Inst();
  player.Open(WinID::Package);
  bag.RequestPlayerDress(bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid, EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  EXPECT_EQ(InSlot("Weapon_slot"), kMilitiaSword) << "the slot of the open bag fills";
  const std::string militiaBorder = BorderOf("Weapon_slot");
  Await("the militia's sword in the hero's hand", [] { return InHand() == "Model/weapon/sword"; });
  ProtoBuf::ItemProtoInfo iron;
  iron.set_item_id(kIronSword);
  iron.set_item_num(1);
  iron.set_identify(true);
  SandboxBag::Of(server).Gain(server, iron);
  server.Settle();

  bag.RequestPlayerDress(bag.GetBagItemFromID(kIronSword, ItemBindType::All)->gid, EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  EXPECT_EQ(InSlot("Weapon_slot"), kIronSword);
  EXPECT_NE(BorderOf("Weapon_slot"), militiaBorder) << "the slot still draws the militia's sword";
  EXPECT_EQ(bag.GetBagItemCount(kMilitiaSword), 1) << "the old sword goes back to the bag";
  EXPECT_EQ(bag.GetBagItemCount(kIronSword), 0);
  EXPECT_EQ(GameData::playerProperty()->resWeapon, "Model/weapon/iron_sword");
  // The hero in the world takes it in hand as soon as its model has loaded.
  ASSERT_TRUE(RunUntil([] { return InHand() == "Model/weapon/iron_sword"; }, 0.5f));
  EXPECT_EQ(Role().Summary().facade().weapon_id(), static_cast<uint32_t>(kIronSword)) << "the hero list's look";
  player.Shot("bag/iron-sword-worn");
}

// Worn from the better-equipment prompt while the bag is shut, a piece is in its slot when the bag opens.
TEST_F(Wearing, APieceWornFromThePromptIsInItsSlotWhenTheBagOpens) {
  player.Open(WinID::Package);
  Await("the bag's list", [&] { return player.CanTap("Wear best"); });
  player.Close(WinID::Package);
  SandboxBag::Of(server).Gain(server, SandboxBag::Piece(kIronSword));
  Await("the better-equipment prompt", [&] { return player.CanTap("Wear"); });
  player.Tap("Wear");
  server.Settle();
  player.Settle();
  ASSERT_EQ(BagMgr::Inst().GetBagItemCount(kIronSword), 0);
  player.Open(WinID::Package);
  Await("the bag's list", [&] { return player.CanTap("Wear best"); });
  EXPECT_EQ(InSlot("Weapon_slot"), kIronSword);
  player.Shot("bag/worn-from-the-prompt");
}

// The tip of a better piece shows the worn one beside it, filled in, and both with their power and score.
TEST_F(Wearing, TheTipOfABetterPieceComparesItWithTheWornOne) {
  BagMgr& bag = BagMgr::Inst();
  bag.RequestPlayerDress(bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid, EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  SandboxBag::Of(server).Gain(server, SandboxBag::Piece(kIronSword));
  Await("the better-equipment prompt", [&] { return player.CanTap("Wear"); });
  player.Tap("Piece");
  Await("the tip", [&] { return player.Shows(WinID::EquiptTips); });
  RunFrames(3);
  player.Settle();
  EXPECT_TRUE(player.Sees("Militia Sword")) << "the worn panel is filled in";
  EXPECT_TRUE(player.Sees("Iron Sword"));
  player.Shot("bag/compare-tip");
}

// The tip of the own worn piece offers what may be done with it, each time it opens: the slot's tap opens it once,
// with the bag's buttons.
TEST_F(Wearing, TheWornPiecesTipOffersToTakeItOffAndToForgeItEachTime) {
  BagMgr& bag = BagMgr::Inst();
  const auto wear = [&] {
    bag.RequestPlayerDress(bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid, EEquipPos::EEquipPos_weapon, 1);
    server.Settle();
  };
  wear();
  player.Open(WinID::Package);
  for (const std::string_view time : {"first", "again", "after it is taken off and put on"}) {
    RunFrames(3);
    player.Tap("Weapon_slot");
    RunFrames(3);
    EXPECT_THAT(player.Texts(WinID::EquiptTips), testing::IsSupersetOf({"Militia Sword", "Take off", "Forge"})) << time;
    if (time == "again") {
      player.Tap("Take off");
      server.Settle();
      wear();
    } else {
      TipsMgr::Inst().Close();
    }
  }
}

// A weapon taken off leaves the hands empty, those of the bag's figure and those of the hero in the world: no other
// weapon stands in for it.
TEST_F(Wearing, TakingTheWeaponOffEmptiesTheHandsOfTheBagsFigureAndOfTheHero) {
  BagMgr& bag = BagMgr::Inst();
  bag.RequestPlayerDress(bag.GetBagItemFromID(kMilitiaSword, ItemBindType::All)->gid, EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  player.Open(WinID::Package);
  Await("the sword in both hands", [] { return InTheFiguresHand() == "sword" && !InHand().empty(); });
  player.Tap("Weapon_slot");
  RunFrames(3);
  player.Tap("Take off");
  server.Settle();
  ASSERT_EQ(InSlot("Weapon_slot"), 0);
  EXPECT_TRUE(RunUntil([] { return InTheFiguresHand().empty() && InHand().empty(); }, 1))
      << "the bag's figure holds " << InTheFiguresHand() << ", the hero " << InHand();
  player.Shot("bag/weapon-taken-off");
}

}  // namespace
}  // namespace kelm
