// The tip of an item of the item table: the buttons that it offers to whom, what they send, its places of origin
// and a star soul's places.
#include <gmock/gmock.h>

#include "combat/autofight/BottleSetData.h"
#include "config/tables/Avocation.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/pages/EquipClearUI.h"
#include "features/equipment/pages/EquipInlayUI.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "features/equipment/tips/BindItemTipData.h"
#include "features/equipment/tips/ItemTipsUI.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/equipment/windows/GemComposeUI.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "protocol/Progress.h"
#include "protocol/Records.h"
#include "protocol/Trade.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using enum ItemOpType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

constexpr int kHealing = 180101001;
constexpr int kStarSoul = 181501001;
constexpr int kStarChart = 181501002;
constexpr int kTreasureMap = 181501003;
constexpr int kFlux = 181501006;      // three places of origin
constexpr int kRareFlux = 181501007;  // four
constexpr int kCake = 181501009;      // used at once
constexpr int kGemOfMight = 181501005;
constexpr int kLuckyScroll = 180104010;
constexpr int kHorn = 180109004;  // described, with no words of its use
constexpr int kMountCard = 8600102;
constexpr uint32_t kFirstFreeGid = 90;

ProtoBuf::ItemMarkPos Place(uint32_t map, float x, float z) {
  ProtoBuf::ItemMarkPos place;
  place.set_map_id(map);
  auto& pos = place.mutable_pos();
  pos.set_x(x);
  pos.set_y(0);
  pos.set_z(z);
  return place;
}

class ItemTips : public InWorld {
 protected:
  // A stack in the player's bag.
  Ptr<BagCommonItem> Carry(int id, int num = 1) {
    const uint32_t gid = nextGid++;
    BagMgr::Inst().OtherSystemAddItem(gid, id, num, false);
    return Cast<BagCommonItem>(BagMgr::Inst().GetBagItemFromGID(gid));
  }

  // As the bag window opens it, or with the caller's own operations.
  Ref<ItemTipsUI> Show(const Ptr<BagItem>& item, const Ptr<ItemOpParam>& operations = Defaults()) {
    TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, kZero, {40, 40, 0}, ETipsShowAlign::Auto, item, operations);
    player.Settle();
    return UIMgr::Inst().GetWin<ItemTipsUI>(WinID::ItemTips);
  }

  // Taps a button of the tip's bar, unfolding the others first where it is one of them.
  void Press(std::string_view label) {
    if (!player.CanTap(label)) player.Tap("More");
    player.Tap(label);
  }

  static Ptr<ItemOpParam> Defaults() {
    const auto operations = New<ItemOpParam>();
    operations->isUseDefualt = true;
    return operations;
  }

  uint32_t nextGid = kFirstFreeGid;
};

TEST_F(ItemTips, OffersTheButtonsOfItsKindOrOnlyTheCallers) {
  struct Case {
    int id;
    bool defaults;
    List<ItemOpType> given;
    std::vector<ItemOpType> expected;
  };
  const Case cases[] = {
      {kHealing, true, {}, {Op_Use, Op_Setting_Medician, Op_Sell, Op_Consignment}},
      {kStarSoul, true, {}, {Op_Use, Op_Mark, Op_Sell, Op_Consignment}},
      {kFlux, true, {}, {Op_Sell, Op_Consignment, Op_Source}},
      // A map offers its hunt, and no use.
      {kTreasureMap, true, {}, {Op_Start_Treasure, Op_Sell, Op_Consignment}},
      // A caller's own list gains nothing, and loses the sources of an item that has none.
      {kHealing, false, {Op_In, Op_Source}, {Op_In}},
      {kFlux, false, {Op_In, Op_Source}, {Op_In, Op_Source}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto operations = New<ItemOpParam>();
    operations->isUseDefualt = c.defaults;
    operations->opList = c.given;
    const auto tip = Show(Carry(c.id), operations);
    EXPECT_THAT(tip->opParam()->opList, UnorderedElementsAreArray(c.expected));
    TipsMgr::Inst().Close();
  }
}

// An item that words its use shows that; one that has only a description, as the horn or the flux, shows the
// description.
TEST_F(ItemTips, DescribesAnItemByItsUseOrElseByItsDescription) {
  for (const auto& [id, text] : {std::pair{kHorn, "Carries one message to everybody on the server."},
                                 {kFlux, "Wanted by every smith."},
                                 {kGemOfMight, "Set it into a piece of equipment."}}) {
    Show(Carry(id));
    EXPECT_TRUE(player.Sees(text)) << id;
    TipsMgr::Inst().Close();
  }
}

TEST_F(ItemTips, AMapBeingFollowedOffersToStopInsteadOfStart) {
  const auto followed = Carry(kTreasureMap);
  followed->SetActived(true);
  // Another map that says it is active, while the one being followed is the first.
  const auto map = Carry(kTreasureMap);
  map->Actived = true;
  const auto tip = Show(map);
  EXPECT_TRUE(tip->VerifyButton(Op_Stop_Treasure));
  EXPECT_FALSE(tip->VerifyButton(Op_Start_Treasure));
  player.Tap("Stop hunt");
  EXPECT_THAT(player.Alert(), HasSubstr("not the map you are following"));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  EXPECT_EQ(server.Unexpected<TreasureUnActiveReq>(), 0);

  Show(followed);
  player.Tap("Stop hunt");
  server.Expect<TreasureUnActiveReq>();
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
}

// A treasure map names the map and the camp of its area, and its hunt begins only on that map.
TEST_F(ItemTips, AMapNamesWhereItsTreasureLiesAndItsHuntBeginsOnlyThere) {
  constexpr int kFortGate = 7200123;        // in Boarwood Vale
  constexpr int kMarketSquare = 240100001;  // in Kelmford, where the player stands
  const auto map = Carry(kTreasureMap);
  map->areaid = kFortGate;
  Show(map);
  EXPECT_THAT(player.Texts(WinID::ItemTips), testing::IsSupersetOf({"Boarwood Vale", "No camp"}));
  player.Tap("Start hunt");
  EXPECT_EQ(player.Alert(), "The treasure lies in Boarwood Vale.");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  EXPECT_EQ(server.Unexpected<TreasureActiveReq>(), 0);

  map->areaid = kMarketSquare;
  Show(map);
  EXPECT_THAT(player.Texts(WinID::ItemTips), testing::Contains("Kelmford"));
  player.Tap("Start hunt");
  EXPECT_EQ(server.Expect<TreasureActiveReq>().item_idx(), map->gid);
  EXPECT_FALSE(player.Shows(WinID::ItemTips));

  // Below the map's level the hunt is refused and the tip stays.
  const Row<ItemItemConfig> row = map->itemConfig();
  row->levelRequest = 999;
  Show(map);
  player.Tap("Start hunt");
  EXPECT_THAT(player.Alert(), HasSubstr("level is too low"));
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
  EXPECT_EQ(server.Unexpected<TreasureActiveReq>(), 0);
}

// Using a map of a treasure opens the treasure's window on its area. While a dig goes on it opens nothing, and the tip
// closes all the same.
TEST_F(ItemTips, UsingATreasureMapOpensItsWindow) {
  ConfigMgr::Inst().ItemItem.Put(
      {.id = 180199940, .name = "Torn map", .functionType = 17, .itemType = 1, .isCanUse = 1});
  const auto map = Carry(180199940);
  map->areaid = 7200123;
  Show(map);
  player.Tap("Use");
  EXPECT_TRUE(player.Shows(WinID::Treasure));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  player.Close(WinID::Treasure);

  TreasureMgr::Inst().NotifyByServer(TreasureMgr::kDigRunning);
  Show(map);
  player.Tap("Use");
  EXPECT_FALSE(player.Shows(WinID::Treasure));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  TreasureMgr::Inst().NotifyByServer(TreasureMgr::kDigStopped);
}

// A mount card asks first, naming the mount, and is used only on OK; the tip closes at once.
TEST_F(ItemTips, AMountCardIsUsedOnceThePlayerAgrees) {
  ConfigMgr::Inst().ItemItem.Put(
      {.id = 180199910, .name = "Card of the grey horse", .functionType = 26, .itemType = 1, .itemQuality = 2});
  const auto card = Carry(180199910);
  for (const bool agree : {false, true}) {
    Show(card);
    player.Tap("Activate");
    EXPECT_EQ(player.Alert(), "Unlock the mount of Card of the grey horse?");
    EXPECT_FALSE(player.Shows(WinID::ItemTips));
    player.Tap(agree ? "OK" : "Cancel");
    if (agree) {
      EXPECT_EQ(server.Expect<PackageUseReq>().index(), static_cast<int>(card->gid));
    } else {
      EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
    }
  }
}

// The other buttons each open their window: the potion settings, the forge's compose page, the emblems, the auction.
TEST_F(ItemTips, EachButtonOpensTheWindowThatDoesItsWork) {
  Show(Carry(kHealing));
  Press("Auto-use");
  EXPECT_TRUE(player.Shows(WinID::UIBottleSet));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  player.Close(WinID::UIBottleSet);
  // Each kind of potion opens the quick potions on its own page, health or mana.
  const struct {
    int subType;
    BottleType page;
  } potions[] = {{1, BottleType::HP}, {556, BottleType::HP}, {1051, BottleType::HP},
                 {2, BottleType::MP}, {557, BottleType::MP}, {1052, BottleType::MP}};
  int id = 180199930;
  for (const auto& potion : potions) {
    SCOPED_TRACE(potion.subType);
    ItemItemConfig row = *ConfigMgr::GetItemItemCfg(kHealing);
    row.id = id;
    row.subType = potion.subType;
    ConfigMgr::Inst().ItemItem.Put(row);
    BottleSetData::Inst().CurrentBottleType = potion.page == BottleType::HP ? BottleType::MP : BottleType::HP;
    Show(Carry(id++));
    Press("Auto-use");
    EXPECT_TRUE(player.Shows(WinID::UIBottleSet));
    EXPECT_EQ(BottleSetData::Inst().CurrentBottleType, potion.page);
    player.Close(WinID::UIBottleSet);
  }

  constexpr int kRuby = 181601001;  // three make the next ruby
  Show(Carry(kRuby));
  Press("Combine");
  const Ref<EquipUI> forge = player.Window<EquipUI>(WinID::Equip);
  ASSERT_TRUE(forge);
  EXPECT_TRUE(forge->GetNode()->GetComponentInChildren<GemComposeUI>());
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  player.Close(WinID::Equip);

  // A god weapon's piece combines at the god equipment's page.
  ConfigMgr::Inst().ItemItem.Put(
      {.id = 180199905, .name = "Shard of a god's blade", .functionType = 38, .itemType = 1});
  Show(Carry(180199905));
  Press("Combine");
  EXPECT_TRUE(player.Shows(WinID::Surface));
  player.Close(WinID::Surface);
  TipsMgr::Inst().Close();
  player.Settle();

  Show(Carry(kHealing));
  Press("Consign");
  EXPECT_TRUE(player.Shows(WinID::AuctionHouse));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  player.Close(WinID::AuctionHouse);

  // An emblem shows the emblem's panel, and its fusion and its use ask for the player's emblems.
  constexpr int kEmber = 282001001;
  for (const char* button : {"Fuse", "Use"}) {
    SCOPED_TRACE(button);
    ConfigMgr::GetItemItemCfg(kEmber)->isCanUse = 1;
    Show(Carry(kEmber));
    EXPECT_THAT(player.Texts(WinID::ItemTips), testing::Contains("Fight power"));
    Press(button);
    server.Expect<EmblemInfoReq>();
    player.Settle();
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// A potion's text names what it restores: what is left in it, or else the amount of its row.
TEST_F(ItemTips, APotionsTextNamesWhatItRestores) {
  ConfigMgr::Inst().ItemItem.Put({.id = 180199920,
                                  .name = "Flask",
                                  .functionType = 25,
                                  .functionValue = "1,300,5",
                                  .descFunction = "Restores xxx health.",
                                  .itemType = 1,
                                  .isCanUse = 1});
  const auto flask = Carry(180199920);
  Show(flask);
  EXPECT_THAT(player.Texts(WinID::ItemTips), testing::Contains("Restores 300 health."));
  TipsMgr::Inst().Close();
  player.Settle();
  flask->remainHPMP_value = 120;
  Show(flask);
  EXPECT_THAT(player.Texts(WinID::ItemTips), testing::Contains("Restores 120 health."));
}

// What a new player sets out with says what it does.
TEST_F(ItemTips, TheFirstThingsInANewBagSayWhatTheyDo) {
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {kHealing, "Restores 150 health."},
      {180101002, "Restores 80 mana."},
      {180109001, "Opens five more places in the bag."},
      {180190001, "Edda's word that you are new to Kelm. The guide reads it and shows you the way."},
  };
  for (const auto& c : cases) {
    Show(Carry(c.id));
    EXPECT_THAT(player.Texts(WinID::ItemTips), testing::Contains(c.text)) << c.id;
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// A star soul of a team calls the team away only for its leader, and only where the map lets it.
TEST_F(ItemTips, AStarSoulOfATeamIsForItsLeader) {
  ConfigMgr::Inst().ItemItem.Put(
      {.id = 180199921, .name = "Team star", .functionType = 20, .itemType = 1, .subType = 904, .isCanUse = 1});
  const auto star = Carry(180199921);
  Show(star);
  player.Tap("Use");
  EXPECT_EQ(player.Alert(), "Only a team's leader can call it away.");
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::ItemTips));

  // A member of a team is refused too; its leader is, where the map bars travel, and is carried away elsewhere.
  UITeamMgr& team = UITeamMgr::Inst();
  team.TeamId = 5;
  team.LeaderId = GameData::playerProperty()->id + 1;
  player.Tap("Use");
  EXPECT_EQ(player.Alert(), "Only a team's leader can call it away.");
  team.LeaderId = GameData::playerProperty()->id;
  SceneMgr::Inst().mapConfig->rndtrans = 0;
  player.Tap("Use");
  EXPECT_EQ(player.Alert(), "That cannot be done on this map.");
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  // Called away from another screen, the leader is back on the main screen for the journey.
  SceneMgr::Inst().mapConfig->rndtrans = 1;
  player.Open(WinID::Mall);
  ASSERT_FALSE(UIStack::Inst().IsOnTop(WinID::Main));
  Show(star);
  player.Tap("Use");
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), static_cast<int>(star->gid));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  player.Settle();
  EXPECT_TRUE(UIStack::Inst().IsOnTop(WinID::Main));
  team.TeamId = 0;
  team.LeaderId = 0;
}

// A star soul of travel goes to its first marked place, where the map lets it carry the player away.
TEST_F(ItemTips, AStarSoulOfTravelGoesToItsFirstPlace) {
  const auto star = Carry(kStarSoul);
  star->mark_list = List<ItemMarkPos>{Place(100002, 4, 5), Place(100001, 1, 2)};
  SceneMgr::Inst().mapConfig->rndtrans = 0;
  Show(star);
  player.Tap("Use");
  EXPECT_THAT(player.Alert(), HasSubstr("cannot carry you away"));
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  SceneMgr::Inst().mapConfig->rndtrans = 1;
  player.Tap("Use");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), static_cast<int>(star->gid));
}

TEST_F(ItemTips, UsingSendsTheRequestOrSaysWhatIsMissing) {
  const auto potion = Carry(kCake);
  Show(potion);
  player.Tap("Use");
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), static_cast<int>(potion->gid));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));

  // A place of the item table that is not where the player stands names that place.
  const Row<ItemItemConfig> row = potion->itemConfig();
  row->otherRequest = "1,100002";
  Show(potion);
  player.Tap("Use");
  EXPECT_THAT(player.Alert(), HasSubstr("only be used in Boarwood"));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  player.Tap("OK");

  // A kind of place that nothing knows does nothing, and a rule that cannot be read is logged.
  row->otherRequest = "3,1";
  Show(potion);
  player.Tap("Use");
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
  row->otherRequest = "x";
  player.Tap("Use");
  EXPECT_TRUE(Logged("has bad extra conditions"));
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  row->otherRequest = "";
}

// A gem, a lucky scroll or a scroll of scrutiny is used at the forge: its tip opens the page that takes it.
TEST_F(ItemTips, UsingAForgeMaterialOpensThePageThatTakesIt) {
  const auto opens = [&](int id) {
    ConfigMgr::GetItemItemCfg(id)->isCanUse = 1;
    Show(Carry(id));
    player.Tap("Use");
    EXPECT_FALSE(player.Shows(WinID::ItemTips));
    return player.Window<EquipUI>(WinID::Equip);
  };
  const Ref<EquipUI> forGems = opens(kGemOfMight);
  ASSERT_TRUE(forGems);
  EXPECT_TRUE(forGems->GetNode()->GetComponentInChildren<EquipInlayUI>());
  player.Close(WinID::Equip);
  const Ref<EquipUI> forRefining = opens(kLuckyScroll);
  ASSERT_TRUE(forRefining);
  EXPECT_TRUE(forRefining->GetNode()->GetComponentInChildren<EquipRealRefineUI>());
  player.Close(WinID::Equip);
  ConfigMgr::Inst().ItemItem.Put({.id = 180199901, .name = "Scroll of scrutiny", .itemType = 1, .subType = 163});
  const Ref<EquipUI> forScrutiny = opens(180199901);
  ASSERT_TRUE(forScrutiny);
  EXPECT_TRUE(forScrutiny->GetNode()->GetComponentInChildren<EquipClearUI>());
}

// Using an item does what its kind asks: it opens that kind's window and closes the tip, or it names what the player
// lacks and keeps the tip, sending nothing.
TEST_F(ItemTips, UsingAnItemDoesWhatItsKindAsks) {
  struct Case {
    const char* what;
    ItemItemConfig row;
    std::optional<WinID> opens;
    const char* says;
  };
  const Case cases[] = {
      {"a horn", {.functionType = 24}, WinID::HornInput, nullptr},
      {"a horn above the player's level", {.functionType = 24, .levelRequest = 999}, {}, "level is too low"},
      {"a firework", {.functionType = 33}, WinID::FireworkInput, nullptr},
      {"a name change", {.subType = 934}, WinID::ChangeName, nullptr},
      {"a guild's name change", {.subType = 935}, {}, "Only the guild's leader"},
      {"another people's", {.raceRequest = 99}, {}, "not for your people"},
      {"another sex's", {.sexRequest = 99}, {}, "not for your sex"},
      {"another profession's", {.careerRequest = 99}, {}, "not for your profession"},
      {"a guild's research", {.subType = 933}, {}, "Join a guild first"},
      {"the first strengthening stone", {.subType = 101}, WinID::Bag, nullptr},
      {"the last strengthening stone", {.subType = 150}, WinID::Bag, nullptr},
      {"a scrutiny scroll", {.subType = 162}, WinID::Equip, nullptr},
      {"the first refining stone", {.subType = 151}, WinID::Equip, nullptr},
      {"the last refining stone", {.subType = 200}, WinID::Equip, nullptr},
      {"a refining scroll", {.functionType = 47}, WinID::Equip, nullptr},
      {"a refining material", {.functionType = 7, .subType = 921}, WinID::Equip, nullptr},
      {"a star chart", {.functionType = 29}, WinID::StarSoul, nullptr},
      {"a compass", {.functionType = 34}, WinID::StarSoul, nullptr},
      {"a card of attribute points", {.subType = 932}, WinID::Bag, nullptr},
  };
  int id = 180199800;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemItemConfig row = c.row;
    row.id = ++id;
    row.name = c.what;
    row.itemType = 1;
    row.isCanUse = 1;
    ConfigMgr::Inst().ItemItem.Put(row);
    Show(Carry(id));
    player.Tap("Use");
    if (c.opens) {
      EXPECT_TRUE(player.Shows(*c.opens));
      EXPECT_FALSE(player.Shows(WinID::ItemTips));
      player.Close(*c.opens);
    } else {
      EXPECT_THAT(player.Alert(), HasSubstr(c.says));
      EXPECT_TRUE(player.Shows(WinID::ItemTips));
      TipsMgr::Inst().Close();
    }
    EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
    player.Settle();
  }
}

// A forge material whose page is not open yet says at which level it opens, and the tip stays: no page opens and
// nothing is sent.
TEST_F(ItemTips, AForgeMaterialWhosePageIsShutSaysWhenItOpensAndKeepsTheTip) {
  using enum FunctionUnlock_ID_TYPE;
  struct Case {
    const char* what;
    ItemItemConfig row;
    FunctionUnlock_ID_TYPE page;
  };
  const Case cases[] = {
      {"a gem", {.functionType = 6}, FunctionUnlock_ID_TYPE_EQUIP_INLAY},
      {"a rune", {.functionType = 10}, FunctionUnlock_ID_TYPE_EQUIP_INLAY},
      {"a strengthening stone", {.subType = 101}, FunctionUnlock_ID_TYPE_EQUIP_STRENGER},
      {"a scrutiny scroll", {.subType = 162}, FunctionUnlock_ID_TYPE_SCRUTINY},
      {"a refining stone", {.subType = 151}, FunctionUnlock_ID_TYPE_EQUIP_REFINE},
  };
  int id = 180199850;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put({.functionId = static_cast<int>(c.page), .unlockLevel = 200});
    ItemItemConfig row = c.row;
    row.id = ++id;
    row.name = c.what;
    row.itemType = 1;
    row.isCanUse = 1;
    ConfigMgr::Inst().ItemItem.Put(row);
    Show(Carry(id));
    player.Tap("Use");
    EXPECT_THAT(player.Alert(), HasSubstr("Opens at level 200"));
    EXPECT_TRUE(player.Shows(WinID::ItemTips));
    EXPECT_FALSE(player.Shows(WinID::Equip));
    EXPECT_FALSE(player.Shows(WinID::Bag));
    EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// Some kinds are used at once, by a request of their own: a part of a treasure map is put together, a stack of a kind
// used in batches first asks how many, and a kind that does nothing sends nothing.
TEST_F(ItemTips, UsingSendsTheRequestOfItsKind) {
  ConfigMgr::Inst().ItemItem.Put(
      {.id = 180199902, .name = "Piece of a map", .functionType = 16, .itemType = 1, .isCanUse = 1});
  const auto piece = Carry(180199902);
  Show(piece);
  player.Tap("Use");
  EXPECT_EQ(server.Expect<TreasureCompsReq>().item_idx(), piece->gid);
  EXPECT_FALSE(player.Shows(WinID::ItemTips));

  ConfigMgr::Inst().ItemItem.Put({.id = 180199903, .name = "Pebble", .functionType = 30, .itemType = 1, .isCanUse = 1});
  Show(Carry(180199903, 3));
  player.Tap("Use");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  EXPECT_FALSE(player.Shows(WinID::ChoiceNumUI));
  // So does a star soul that neither takes anyone anywhere nor is set in place.
  ConfigMgr::Inst().ItemItem.Put(
      {.id = 180199905, .name = "Dim star", .functionType = 20, .itemType = 1, .subType = 905, .isCanUse = 1});
  Show(Carry(180199905));
  player.Tap("Use");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));

  ConfigMgr::Inst().ItemItem.Put({.id = 180199904, .name = "Bun", .itemType = 1, .isCanUse = 1, .isCanBatchUse = 1});
  Show(Carry(180199904, 3));
  player.Tap("Use");
  EXPECT_TRUE(player.Shows(WinID::ChoiceNumUI));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  player.Close(WinID::ChoiceNumUI);
  // A single one of that kind is used at once.
  const auto bun = Carry(180199904);
  Show(bun);
  player.Tap("Use");
  EXPECT_FALSE(player.Shows(WinID::ChoiceNumUI));
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), static_cast<int>(bun->gid));
}

// The tip's rows show only what the item has: a use level, red above the player's; a price; the trade mark; the
// marked places of a star soul and the uses left.
TEST_F(ItemTips, TheRowsShowOnlyWhatTheItemHas) {
  ConfigMgr::Inst().ItemItem.Put({.id = 180199930,
                                  .name = "Charm",
                                  .itemType = 1,
                                  .levelRequest = 50,
                                  .sellControl = 1,
                                  .tradeControl = 1,
                                  .isCanUse = 1});
  ConfigMgr::Inst().ItemItem.Put({.id = 180199931, .name = "Pebble", .itemType = 1, .sellPrice = 0});
  struct Case {
    int id;
    std::string level;
    bool price, untradeable, places;
  };
  const Case cases[] = {
      {kCake, "", true, false, false},      // a level of 0: none to name
      {kHealing, "1", true, false, false},  // the sandbox's draught: a level that reads as one
      {180199930, "[fc5858]50[-]", false, true, false},
      {kFlux, "", true, false, false},  // not to be used: no level
      {kStarSoul, "", true, false, true},
      {kMountCard, "", false, false, false},  // no level and, not to be sold, no price
      {180199931, "", false, false, false},   // sold for nothing: no empty price
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Ref<Node> tip = Show(Carry(c.id))->GetNode();
    const Ref<Node> level = tip->FindInTree("B Level");
    EXPECT_EQ(level->IsActiveSelf(), !c.level.empty());
    if (!c.level.empty()) EXPECT_EQ(tip->FindInTree("useLevelTxt")->GetComponent<sp2dUILabel>()->GetText(), c.level);
    const std::vector<std::string> texts = player.Texts(WinID::ItemTips);
    EXPECT_EQ(testing::Value(texts, testing::Contains("Sells for")), c.price);
    if (c.price) {
      // The row's price, in gold.
      std::vector<std::string> amounts;
      for (const auto& label : tip->FindInTree("priceNum")->GetComponentsInChildren<sp2dUILabel>()) {
        if (label->IsShown()) amounts.push_back(label->GetText());
      }
      EXPECT_THAT(amounts, testing::Contains(std::to_string(ConfigMgr::GetItemItemCfg(c.id)->sellPrice)));
    }
    EXPECT_EQ(testing::Value(texts, testing::Contains("Not tradeable")), c.untradeable);
    EXPECT_EQ(testing::Value(texts, testing::Contains("Marked places")), c.places);
    if (c.places) {
      EXPECT_THAT(texts, testing::Contains("No place is marked yet"));
      EXPECT_THAT(texts, testing::Contains("Uses left"));
    }
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// A level the player has not reached is named and keeps the tip; nothing is used.
TEST_F(ItemTips, UsingBelowTheItemsLevelIsRefused) {
  const auto cake = Carry(kCake);
  const Row<ItemItemConfig> row = cake->itemConfig();
  const int level = row->levelRequest;
  row->levelRequest = 999;
  Show(cake);
  player.Tap("Use");
  EXPECT_THAT(player.Alert(), HasSubstr("level is too low"));
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::ItemTips));

  // The level itself is enough.
  row->levelRequest = static_cast<int>(GameData::playerProperty()->level());
  player.Tap("Use");
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), static_cast<int>(cake->gid));
  row->levelRequest = level;
}

// A formula whose craft has not reached the recipe's level is refused, naming it; one that asks no level is not.
TEST_F(ItemTips, AFormulaNamesTheLevelItsCraftLacks) {
  constexpr int kFormula = 180199901;
  constexpr int kRecipe = 5001;
  ConfigMgr::Inst().ItemItem.Put(
      {.id = kFormula, .name = "Formula of bread", .functionType = 27, .functionValue = "5001", .itemType = 1});
  for (const int level : {0, 3}) {
    SCOPED_TRACE(level);
    ConfigMgr::Inst().AvocationCompose.Put({.id = kRecipe, .type = 1, .creatList = level});
    Show(Carry(kFormula));
    player.Tap("Activate");
    if (level == 0) {
      EXPECT_EQ(player.Alert(), "");
    } else {
      EXPECT_THAT(player.Alert(), HasSubstr("level 3 first"));
    }
    TipsMgr::Inst().Close();
    player.Settle();
  }
}

// An item of the life skills says what yields it, from which level: its gathering, the gathering it is found beside,
// or a making.
TEST_F(ItemTips, AnItemOfTheLifeSkillsNamesWhatYieldsIt) {
  constexpr int kMoonpetal = 180102002;
  constexpr int kIronOre = 180102001;
  constexpr int kDewdrop = 180160005;
  constexpr int kHealingDraught = 180101001;
  for (const auto& [item, line] :
       {std::pair{kMoonpetal, "From level 1 Herbalism"}, std::pair{kIronOre, "From level 1 Mining"},
        std::pair{kDewdrop, "From level 1 gathering, as a find"},
        std::pair{kHealingDraught, "Made with Alchemy, from skill level 1"}}) {
    Show(Carry(item));
    EXPECT_THAT(player.Texts(WinID::ItemTips), testing::Contains(line)) << item;
    TipsMgr::Inst().Close();
    player.Settle();
  }
  // Any other item has no such line.
  Show(Carry(kStarChart));
  EXPECT_FALSE(UIMgr::Inst().GetWin<ItemTipsUI>(WinID::ItemTips)->GetNode()->FindInTree("C Skill")->IsActiveSelf());
}

// One item is sold at once; a stack first asks how many, and nothing is sent until then.
TEST_F(ItemTips, SellingOneSendsTheSaleAndAStackAsksHowMany) {
  const auto one = Carry(kHealing);
  const auto tip = Show(one);
  ASSERT_TRUE(tip->VerifyButton(Op_Sell));
  Press("Sell");
  const PackageSellReq sale = server.Expect<PackageSellReq>();
  ASSERT_EQ(sale.sell().Count(), 1);
  EXPECT_EQ(sale.sell()[0].index(), static_cast<int>(one->gid));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));

  Show(Carry(kHealing, 5));
  Press("Sell");
  EXPECT_EQ(server.Unexpected<PackageSellReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::ChoiceNumUI));
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
}

TEST_F(ItemTips, FewPlacesOfOriginFillOneListAndManyTheOther) {
  for (const auto& [id, many] : {std::pair(kFlux, false), std::pair(kRareFlux, true)}) {
    SCOPED_TRACE(id);
    Show(Carry(id));
    player.Tap("More").Tap("Sources");
    const auto panel = UIMgr::Inst().GetWin<ItemTipsUI>(WinID::ItemTips)->GetNode()->FindInTree("Sources");
    ASSERT_TRUE(panel && panel->IsActiveInHierarchy());
    EXPECT_EQ(panel->GetComponent<BindItemTipData>()->m_Sources.Count(), many ? 4 : 3);
    EXPECT_EQ(panel->FindInTree("m_Container2")->IsActiveSelf(), many);
    EXPECT_TRUE(player.Sees("Sold by the smith"));
    player.Shot(many ? "tips/item_sources_many" : "tips/item_sources");
    TipsMgr::Inst().Close();
  }
}

// An opener that asks for the places of origin has them shown with the tip.
TEST_F(ItemTips, AnOpenerMayAskForThePlacesOfOriginAtOnce) {
  const auto operations = Defaults();
  operations->resource = true;
  const Ref<Node> panel = Show(Carry(kFlux), operations)->GetNode()->FindInTree("Sources");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsActiveInHierarchy());
  TipsMgr::Inst().Close();
  player.Settle();
  EXPECT_FALSE(Show(Carry(kFlux))->GetNode()->FindInTree("Sources")->IsActiveInHierarchy());
}

// A place of origin leads there: the tip closes behind it, and the panel's own close hides only the panel.
TEST_F(ItemTips, APlaceOfOriginLeadsThereAndClosesTheTip) {
  Show(Carry(kFlux));
  player.Tap("More").Tap("Sources");
  const Ref<Node> panel = UIMgr::Inst().GetWin<ItemTipsUI>(WinID::ItemTips)->GetNode()->FindInTree("Sources");
  ASSERT_TRUE(panel);
  panel->GetComponent<BindItemTipData>()->BtnCloseEvent();
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_TRUE(player.Shows(WinID::ItemTips));
  Press("Sources");
  ASSERT_TRUE(panel->IsActiveSelf());
  player.Tap("Sold by the smith of Kelmford");
  EXPECT_FALSE(player.Shows(WinID::ItemTips));
}

// A star soul whose list of places came empty marks the first at once, without asking to mark over one.
TEST_F(ItemTips, AStarSoulWithAnEmptyListOfPlacesMarksWithoutAsking) {
  const auto star = Carry(kStarSoul);
  star->mark_list = List<ItemMarkPos>{};
  Show(star)->BtnMarkEvent();
  server.Expect<MarkStarSoulReq>();
  EXPECT_EQ(player.Alert(), "");
}

TEST_F(ItemTips, AStarSoulListsItsPlacesAndMarksOrTravels) {
  const auto star = Carry(kStarChart);
  Show(star);
  player.Tap("Use");
  // Five free places, each of which marks where the player stands.
  EXPECT_TRUE(player.Sees("A free place: mark here"));
  player.Shot("tips/star_soul_empty");
  player.Tap("A free place: mark here");
  const MarkStarSoulReq mark = server.Expect<MarkStarSoulReq>();
  EXPECT_EQ(mark.pos_idx(), 0);
  EXPECT_EQ(mark.item_idx(), static_cast<int>(star->gid));

  star->mark_list = List<ItemMarkPos>{Place(100001, 12.9f, -3.7f), Place(100002, 1, 2)};
  TipsMgr::Inst().Close();
  Show(star);
  EXPECT_TRUE(player.Sees("Kelmford(12,-3)"));
  player.Tap("Use");
  player.Shot("tips/star_soul_places");
  EXPECT_TRUE(player.Sees("12,-3"));

  // Where random travel is barred, going is refused and nothing is sent.
  SceneMgr::Inst().mapConfig->rndtrans = 0;
  player.Tap("12,-3");
  EXPECT_THAT(player.Alert(), HasSubstr("cannot carry you away"));
  SceneMgr::Inst().mapConfig->rndtrans = 1;
  player.Tap("12,-3");
  EXPECT_EQ(server.Expect<PackageUseReq>().index(), static_cast<int>(star->gid));

  // Marking again over a place asks first, and names the place counted from one.
  Show(star);
  player.Tap("More").Tap("Mark").Tap("1,2");
  EXPECT_THAT(player.Alert(), HasSubstr("over the old one"));
  EXPECT_EQ(server.Unexpected<MarkStarSoulReq>(), 0);
  player.Tap("OK");
  EXPECT_EQ(server.Expect<MarkStarSoulReq>().pos_idx(), 2);
}

}  // namespace
}  // namespace kelm
