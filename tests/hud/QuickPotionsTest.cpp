/*
 * Follows the quick potions from the stored choice to the server's answer. A choice is a list of
 * item ids in Preferences, parted by commas. Refreshing BottleSetData turns the choices into
 * QuickBottleItemDataList, where entry 0 is mana and entry 1 is health, in the same order as the
 * slots on screen. A tap, a key or a fight then sends a PackageUseReq, which the tests await with
 * Expect or rule out with Unexpected. Changes on the sandbox server are followed by Settle, so
 * that the client knows of them before the next check.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "base/Format.h"
#include "combat/autofight/BottleSetData.h"
#include "combat/autofight/FightHelper.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "engine/platform/Key.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "hud/bottles/QuickBottleItem.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kHealing = 180101001;  // 20 in the starting bag, bound
constexpr int kMana = 180101002;     // 12
// An id that is not in the bag, put ahead of a real one to show that the slot passes over it.
constexpr int kAbsent = 180100040;

class QuickPotions : public InWorld {
 protected:
  // The tests index the data list by 0 and 1, so both entries must be there before any of them
  // starts. Health is set to a known 100; a test that needs another value sets it itself.
  void SetUp() override {
    InWorld::SetUp();
    ASSERT_TRUE(RunUntil([] { return BottleSetData::Inst().QuickBottleItemDataList.Count() == 2; }, 5));
    SandboxWorld::Of(server).SetPlayerHealth(100);
    server.Settle();
  }

  // Writes the choice straight to Preferences, without the window, so the data must be refreshed
  // by hand. Only the given key changes, and the other slot keeps its choice. The two frames let
  // the slots catch up.
  static void Choose(const std::string& key, std::string_view ids) {
    Preferences::SetString(key, ids);
    BottleSetData::Inst().ReFreshQuickBottle({});
    RunFrames(2);
  }

  // The two slots of the main screen: mana, then health.
  Ref<Node> Slot(int index) {
    return player.Find("Potions")->GetComponentsInChildren<QuickBottleItem>()[index]->GetNode();
  }
  // Gives the label's text and not a number, so callers compare with strings such as "20".
  std::string Count(int index) { return Slot(index)->RequireChild("LNum")->GetComponent<sp2dUILabel>()->GetText(); }
};

TEST_F(QuickPotions, TheSlotTakesTheFirstChosenPotionThatTheBagHoldsAndDrinksIt) {
  // The stored text is "180100040,180101001". The bag lacks the first id, so the slot must take
  // the second.
  Choose(BottleSetData::HPKey, Format("{0},{1}", kAbsent, kHealing));
  EXPECT_EQ(BottleSetData::Inst().QuickBottleItemDataList[1]->id, kHealing);
  EXPECT_EQ(Count(1), "20");
  player.Shot("quick-potions");

  player.Tap(Slot(1));
  const auto use = server.Expect<PackageUseReq>();
  // The request names the potion by the gid of its bag item, not by its item id. The healing
  // draughts are bound, and ItemBindType::All finds them all the same.
  EXPECT_EQ(use.index(), static_cast<int>(BagMgr::Inst().GetBagItemFromID(kHealing, ItemBindType::All)->gid));
  EXPECT_EQ(use.num(), 1);
  // The count on the slot is checked after the server's answer has come in, when 20 has become 19.
  server.Settle();
  EXPECT_EQ(Count(1), "19");
  EXPECT_TRUE(Slot(1)->RequireChild("Mask")->IsActiveSelf()) << "the draught cools down";
  // for its three seconds
  RunSeconds(2.6f);
  // The mask must outlast 2.6 seconds and be gone within 0.6 more, so the cooldown ends between
  // 2.6 and about 3.2 seconds.
  EXPECT_TRUE(Slot(1)->RequireChild("Mask")->IsActiveSelf());
  EXPECT_TRUE(RunUntil([&] { return !Slot(1)->RequireChild("Mask")->IsActiveSelf(); }, 0.6f));
}

// Neither the arena nor the competition lets a slot drink.
TEST_F(QuickPotions, ASlotDrinksNothingInTheArenaOrTheCompetition) {
  Choose(BottleSetData::HPKey, Format("{0}", kHealing));
  // The instance is set up without travelling there. The map's script, the row in the table and
  // the current instance id are all set before the slot is tapped.
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  for (const auto kind : {InstanceMgr::DuplicateType::Arena, InstanceMgr::DuplicateType::Compete}) {
    constexpr int kInstance = 949301;
    // Both rounds use one id, so the second kind takes the place of the first in the table.
    ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = kInstance, .duplicateType = static_cast<int>(kind)});
    InstanceMgr::Inst().curInstanceId = kInstance;
    player.Tap(Slot(1));
    EXPECT_EQ(player.Alert(), "Potions cannot be drunk here.") << static_cast<int>(kind);
    // Settling first gives a request that was sent after all the time to arrive and be counted.
    server.Settle();
    EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
    EXPECT_EQ(Count(1), "20");
  }
}

// The player's own fight drinks from the health slot once a second while health is at most the mark, but not once the
// player has died.
TEST_F(QuickPotions, TheIntelligentFightDrinksBelowTheMarkWhileAlive) {
  FightHelper& fight = FightHelper::Inst();
  Choose(BottleSetData::HPKey, Format("{0}", kHealing));
  // The fight drinks once a second, so 1.5 seconds would hold at least one draught if it were
  // running.
  RunSeconds(1.5f);
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0) << "no fight, no draught";

  SettingData::Inst().reliveToAutoFight = true;
  // A mark of one half, which a float holds exactly: above it the fight does not drink; at it, it does.
  SettingData::Inst().recoveryHPvalue = 0.5f;
  const uint32_t most = static_cast<uint32_t>(GameData::playerProperty()->GetAttr(PlayerAttr::P_MAX_HP));
  // Half of the maximum must be a whole number for the edge to be exact. With a maximum of 500,
  // 251 is just above the mark and 250 lies on it.
  ASSERT_EQ(most % 2, 0u);
  SandboxWorld::Of(server).SetPlayerHealth(most / 2 + 1);
  server.Settle();
  fight.AutoFightIntelligence(0);
  RunSeconds(1.5f);
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0) << "above the mark";
  SandboxWorld::Of(server).SetPlayerHealth(most / 2);
  server.Settle();
  const auto use = server.Expect<PackageUseReq>();
  EXPECT_EQ(use.index(), static_cast<int>(BagMgr::Inst().GetBagItemFromID(kHealing, ItemBindType::All)->gid));
  server.Settle();

  // Once the draught has cooled down, the player falls.
  LetTimePass(5);
  SandboxWorld::Of(server).SetPlayerHealth(0);
  ASSERT_TRUE(RunUntil([] { return GameData::player()->IsDead(); }, 2));
  // The fight must still be on, or the missing request would only show that it had ended.
  ASSERT_TRUE(fight.InIntelligenceFight());
  // Drops what was asked for while the player lived, so that only requests made after his death
  // count.
  server.ForgetRequests();
  RunSeconds(2.5f);
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0) << "the dead do not drink";
}

// A guild fight drinks from the health slot by itself, with no fight of the player's own.
TEST_F(QuickPotions, AGuildFightDrinksBelowTheMarkWithoutAnAutomaticFight) {
  Choose(BottleSetData::HPKey, Format("{0}", kHealing));
  SettingData::Inst().recoveryHPvalue = 0.3f;
  SceneMgr::Inst().mapConfig->mapInitScript = "DuplicateScene";
  constexpr int kInstance = 949302;
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = kInstance, .duplicateType = static_cast<int>(InstanceMgr::DuplicateType::GuildCombat)});
  InstanceMgr::Inst().curInstanceId = kInstance;
  InstanceMgr::Inst().ClearSceneTran();
  // Nothing was tapped and no fight of the player's own was started, so the request can come only
  // from the guild fight. Health is still the 100 from SetUp.
  const auto use = server.Expect<PackageUseReq>();
  EXPECT_EQ(use.index(), static_cast<int>(BagMgr::Inst().GetBagItemFromID(kHealing, ItemBindType::All)->gid));
  EXPECT_FALSE(GameData::player()->AutoFight());

  // The next map, which is no guild fight, drinks no more by itself.
  SceneMgr::Inst().mapConfig->mapInitScript = "";
  InstanceMgr::Inst().curInstanceId = 0;
  constexpr int kVale = 100002;
  SandboxWorld::Of(server).Transfer(kVale, {60, 0, 52});
  // The scene's id alone is not enough, since loading may still be under way when it changes.
  ASSERT_TRUE(RunUntil([] {
    const SceneMgr& scene = SceneMgr::Inst();
    return scene.m_sceneID == kVale && scene.IsLoadComplete() && !scene.IsLoading();
  }));
  server.Settle();
  // Health is made low again on the new map, so that a fight that still drank by itself would have
  // a reason to do so.
  SandboxWorld::Of(server).SetPlayerHealth(100);
  server.Settle();
  server.ForgetRequests();
  // More than two of the one-second turns at which the guild fight could have drunk.
  RunSeconds(2.5f);
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
}

TEST_F(QuickPotions, TheKeysDrinkHealthAndManaThoughTheManaSlotComesFirst) {
  Choose(BottleSetData::HPKey, Format("{0}", kHealing));
  Choose(BottleSetData::MPKey, Format("{0}", kMana));
  // Mana is lowered so that the draught is not asked for at full mana.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_MP, 1);
  server.Settle();
  const auto gidOf = [](int id) {
    return static_cast<int>(BagMgr::Inst().GetBagItemFromID(id, ItemBindType::All)->gid);
  };
  // The keys go by kind and not by place: q drinks from slot 1, health, and e from slot 0, mana.
  player.Press(KeyOf('q'));
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), gidOf(kHealing));
  server.Settle();
  player.Press(KeyOf('e'));
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), gidOf(kMana));
}

TEST_F(QuickPotions, AnEmptySlotOpensTheChoiceWhichStoresTheMarks) {
  // A stored "0" stands for no choice, which gives the slot the id 0 and shows its plus.
  Choose(BottleSetData::MPKey, "0");
  EXPECT_EQ(BottleSetData::Inst().QuickBottleItemDataList[0]->id, 0);
  EXPECT_TRUE(Slot(0)->RequireChild("IMGAdd")->IsActiveSelf());

  player.Tap(Slot(0));
  ASSERT_TRUE(player.Shows(WinID::UIBottleSet));
  EXPECT_THAT(player.Texts(WinID::UIBottleSet), testing::Contains("Mana Draught"));
  EXPECT_THAT(player.Texts(WinID::UIBottleSet), testing::Not(testing::Contains("Healing Draught")));
  player.Shot("quick-potions-choice");
  // The window is tried on a small screen, where its texts have the least room, and the size is
  // set back before the next tap.
  Screen::Resize(854, 480);
  RunFrames(2);
  player.Shot("quick-potions-choice-854x480");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  Screen::Resize(1280, 720);
  RunFrames(2);
  // A tap on a potion turns its mark on or off, and the choice is stored at once, with no button
  // to confirm it.
  player.Tap("Mana Draught");
  EXPECT_EQ(Preferences::GetString(BottleSetData::MPKey), Format("{0}", kMana));
  EXPECT_EQ(BottleSetData::Inst().QuickBottleItemDataList[0]->id, kMana);
  EXPECT_EQ(Count(0), "12");
  EXPECT_FALSE(Slot(0)->RequireChild("IMGAdd")->IsActiveSelf()) << "a filled slot has no plus";

  // Unmarking the last one stores "0" and empties the slot.
  player.Tap("Mana Draught");
  EXPECT_EQ(Preferences::GetString(BottleSetData::MPKey), "0");
  EXPECT_EQ(BottleSetData::Inst().QuickBottleItemDataList[0]->id, 0);
  EXPECT_TRUE(Slot(0)->RequireChild("IMGAdd")->IsActiveSelf());
}

TEST_F(QuickPotions, TheSlotReturnsToTheFirstPotionAndTheChoiceOffersEachOnceWithinTheLevel) {
  constexpr int kBroth = 180101003;  // 3 in the starting bag
  SandboxBag& bag = SandboxBag::Of(server);
  // Returns a copy of the first stack of the item, which stays valid when the bag changes. Without
  // such a stack it returns an empty one, whose item_num is 0.
  const auto stackOf = [&](int id) {
    for (const auto& [place, stack] : bag.items) {
      if (stack.item_id() == static_cast<uint32_t>(id)) return stack;
    }
    return ItemProtoInfo();
  };
  // Kept before the place is emptied, so that the very same stack can be put back later.
  const ItemProtoInfo broth = stackOf(kBroth);
  ASSERT_NE(broth.item_num(), 0);
  bag.Empty(server, broth.index());
  server.Settle();
  Choose(BottleSetData::HPKey, Format("{0},{1}", kBroth, kHealing));
  EXPECT_EQ(BottleSetData::Inst().QuickBottleItemDataList[1]->id, kHealing);
  bag.Put(server, broth);
  server.Settle();
  RunFrames(2);
  // The choice was not stored again: the broth's return to the bag is enough for it to take its
  // place ahead of the healing draught.
  EXPECT_EQ(BottleSetData::Inst().QuickBottleItemDataList[1]->id, kBroth);

  // A second stack of the healing draught, and the broth beyond the player's level.
  ItemProtoInfo more = stackOf(kHealing);
  more.set_item_num(5);
  // The copy still has the first stack's place, so it needs a free one of its own to lie beside
  // it.
  more.set_index(*bag.FreePlace());
  bag.Put(server, more);
  server.Settle();
  // Changes the row in the table itself, so the broth is refused for its level though it lies in
  // the bag.
  ConfigMgr::GetItemItemCfg(kBroth)->itemLevel = 30;
  // Opened directly, because a tap on a filled slot drinks from it instead.
  BottleSetData::Inst().OpenUIBottleSet(BottleType::HP);
  RunFrames(2);
  ASSERT_TRUE(player.Shows(WinID::UIBottleSet));
  const std::vector<std::string> texts = player.Texts(WinID::UIBottleSet);
  EXPECT_EQ(std::ranges::count(texts, "Healing Draught"), 1);
  // The two stacks appear as one entry with their sum, 20 + 5.
  EXPECT_THAT(texts, testing::Contains("25"));
  EXPECT_THAT(texts, testing::Not(testing::Contains("Troll Broth")));
}

// Every stored choice that the bag holds is marked again at each entry, not only at the first.
TEST_F(QuickPotions, EachEntryMarksTheStoredChoices) {
  constexpr int kBroth = 180101003;  // 3 in the starting bag
  Choose(BottleSetData::HPKey, Format("{0},{1}", kBroth, kHealing));
  EnterAgainAs(Role());
  // The list is awaited again, as in SetUp, because the marks are read right after the new entry.
  ASSERT_TRUE(RunUntil([] { return BottleSetData::Inst().QuickBottleItemDataList.Count() == 2; }, 5));
  const Dict<int, bool>& marks = BottleSetData::Inst().BottleTypeDict[BottleType::HP];
  EXPECT_TRUE(marks.Contains(kBroth));
  EXPECT_TRUE(marks.Contains(kHealing));
}

// The choice's shop button opens the potion merchant at health or mana, whichever slot it is for; the market button
// opens the auction house.
TEST_F(QuickPotions, TheChoicesShopsSellWhatTheSlotIsFor) {
  // Each round names the potion that must be on sale and the one that must not, so a shop that
  // opened on the wrong kind, or on both, would fail.
  for (const auto& [type, sold, other] : {std::tuple{BottleType::HP, "Healing Draught", "Mana Draught"},
                                          std::tuple{BottleType::MP, "Mana Draught", "Healing Draught"}}) {
    SCOPED_TRACE(sold);
    BottleSetData::Inst().OpenUIBottleSet(type);
    RunFrames(2);
    player.Tap("Shop");
    EXPECT_FALSE(player.Shows(WinID::UIBottleSet));
    ASSERT_TRUE(player.Shows(WinID::NPCShop));
    EXPECT_THAT(player.Texts(WinID::NPCShop), testing::Contains(sold));
    EXPECT_THAT(player.Texts(WinID::NPCShop), testing::Not(testing::Contains(other)));
    player.Close(WinID::NPCShop);
  }
  // The shop button closed the choice, so it is opened again for the market button.
  BottleSetData::Inst().OpenUIBottleSet(BottleType::HP);
  RunFrames(2);
  player.Tap("Market");
  EXPECT_FALSE(player.Shows(WinID::UIBottleSet));
  EXPECT_TRUE(player.Shows(WinID::AuctionHouse));
}

}  // namespace
}  // namespace kelm
