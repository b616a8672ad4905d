/*
 * Runs item libraries and cooldowns without a world, against the sandbox tables. A test writes
 * rows into ConfigMgr, builds stacks with the helpers of BagRows, puts them into a BagLibrary and
 * checks what a lookup, a sort or a filter makes of them. Libraries hold shared pointers, so many
 * checks compare objects and not only counts: that is how a copy is told from the stack the caller
 * still holds. Rows are read when a question is asked, so replacing a row in the middle of a test
 * changes the answer of stacks made earlier. The cooldown tests work on the library owned by the
 * BagMgr singleton, which is why their fixture empties it first.
 */
#include <gmock/gmock.h>

#include "config/tables/Compose.h"
#include "config/tables/Emblem.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/bag/BagCDLibrary.h"
#include "features/bag/BagItemComparers.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "tests/support/BagRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Resources.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

using namespace BagRows;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;

// An item that stacks by ten, for the splitting of stacks.
constexpr int kTens = 180199010;

// Every test here starts from the sandbox tables plus one row of its own. Put with an id already
// in the table replaces that row, and later tests rely on this to give kTens another limit, type
// or function value.
class BagLibraries : public EngineTest {
 protected:
  BagLibraries() {
    LoadSandboxTables();
    ConfigMgr::Inst().ItemItem.Put({.id = kTens, .name = "Tens", .itemType = 2, .itemQuality = 1, .stackLimit = 10});
  }

  // Reads the counts in the library's own order, so a check of a sort covers the order of the
  // parts as well as their sizes.
  static List<int> Counts(const BagLibrary& library) {
    List<int> counts;
    for (const Ptr<BagItem>& item : library) counts.Add(item->num);
    return counts;
  }

  BagLibrary library;
};

// The loose stack goes in first. Finding the bound one under All therefore shows a preference and
// not the order of adding.
TEST_F(BagLibraries, TheBindFilterPrefersABoundStackOnlyWhileItHasPieces) {
  const auto bound = Stack(kHealing, 3, 1, true);
  const auto loose = Stack(kHealing, 5, 2);
  library.AddItem(loose);
  library.AddItem(bound);
  EXPECT_EQ(library.GetItemById(kHealing, ItemBindType::All), bound);
  EXPECT_EQ(library.GetItemById(kHealing, ItemBindType::NoBind), loose);
  // All and OutBind both add up the two stacks, 3 + 5 = 8, while Bind and NoBind take one side
  // each.
  const std::pair<ItemBindType, int> counts[] = {
      {ItemBindType::All, 8}, {ItemBindType::Bind, 3}, {ItemBindType::NoBind, 5}, {ItemBindType::OutBind, 8}};
  for (const auto& [mode, count] : counts) EXPECT_EQ(library.GetItemCountById(kHealing, mode), count);

  // The library shares this object, so emptying it here is seen by the next lookup without adding
  // it again.
  bound->num = 0;
  EXPECT_EQ(library.GetItemById(kHealing, ItemBindType::All), loose) << "an emptied bound stack is not preferred";
}

TEST_F(BagLibraries, SortingSplitsStacksAboveTheirLimitAndLeavesTheLibrariesTheirObjects) {
  // The remainder comes first and the full stacks after it: 25 with a limit of 10 gives 5, 10, 10.
  // An exact multiple leaves no empty part, and a stack at its limit is not split.
  const std::pair<int, std::vector<int>> cases[] = {{25, {5, 10, 10}}, {20, {10, 10}}, {10, {10}}};
  for (const auto& [count, stacks] : cases) {
    const auto held = Stack(kTens, count, 4);
    BagLibrary view;
    view.AddItem(held);
    view.SortItem();
    EXPECT_THAT(Counts(view).View(), ElementsAreArray(stacks)) << count;
    EXPECT_EQ(view.GetItemById(kTens, ItemBindType::All) == held, count <= 10) << "only an oversized stack is copied";
    // Another library may hold the same object, so a split must take its parts from copies.
    // Lowering the count of the original would change what the other library shows.
    EXPECT_EQ(held->num, count);
  }

  // Each part of a split stack keeps what its record says: its place, its binding, the area a map leads to, the fund
  // of a note and what a store of health holds.
  ItemProtoInfo record = Record(kTens, 15, 6, true);
  record.set_areaid(240100001);
  record.set_fund(7);
  record.set_hpmp_value(90);
  const auto rich = Stack(kTens, 15, 6);
  // Stack built the item unbound and without these fields; the record brings them in. A split that
  // copied just id and count would lose them.
  rich->InitNetData(record);
  BagLibrary split;
  split.AddItem(rich);
  split.SortItem();
  // 15 pieces with a limit of 10 make a 5 and a 10. Both parts are new objects, so neither may be
  // the stack that was added.
  ASSERT_EQ(split.GetItemCount(), 2);
  for (const Ptr<BagItem>& part : split) {
    const auto common = Cast<BagCommonItem>(part);
    EXPECT_NE(common, rich);
    // The parts share the place of the stack they came from, so after a split a place no longer
    // names a single entry of this view.
    EXPECT_EQ(common->gid, 6u);
    EXPECT_TRUE(common->bind);
    EXPECT_EQ(common->areaid, 240100001);
    EXPECT_EQ(common->Fund(), 7);
    EXPECT_EQ(common->remainHPMP_value, 90);
  }

  // A grid holds one piece of equipment: a record of two shows as two pieces under either order of equipment.
  for (void (BagLibrary::*sort)() : {&BagLibrary::SortEquip, &BagLibrary::SortEquipRecyle}) {
    BagLibrary gear;
    // The count of 2 is what a record could carry; the sort turns it into two entries of one piece
    // each.
    gear.AddItem(MakeBagItem<EquipItem>(kMilitiaSword, 2, 3));
    (gear.*sort)();
    EXPECT_THAT(Counts(gear).View(), ElementsAre(1, 1));
  }

  // A stack limit of 0 means no limit, so the 33 pieces stay one stack and the limit is not used
  // to divide them.
  ConfigMgr::Inst().ItemItem.Put({.id = kTens, .name = "No limit", .itemType = 2, .stackLimit = 0});
  library.AddItem(Stack(kTens, 33, 4));
  library.SortItem();
  EXPECT_THAT(Counts(library).View(), ElementsAre(33));
}

TEST_F(BagLibraries, AStackThatNoBagCouldHoldIsLoggedAndLeftWhole) {
  ConfigMgr::Inst().ItemItem.Put({.id = kTens, .name = "One", .itemType = 2, .stackLimit = 1});
  // One in each grid of the largest bag still fits: it is split, and nothing is logged.
  BagLibrary largest;
  // This is the edge of what is still split: with a limit of 1, kMaxGridCount pieces need exactly
  // kMaxGridCount entries. The check for a silent log has to come before the next sort, which logs
  // the same text.
  largest.AddItem(Stack(kTens, static_cast<int>(BagMgr::kMaxGridCount), 4));
  largest.SortItem();
  EXPECT_EQ(largest.GetItemCount(), BagMgr::kMaxGridCount);
  EXPECT_FALSE(Logged("more than any bag holds"));
  // Split by ones this would take two billion objects, so the sort has to compare the number of
  // parts with the largest bag before it makes them.
  library.AddItem(Stack(kTens, 2'000'000'000, 4));
  library.SortItem();
  EXPECT_EQ(library.GetItemCount(), 1);
  EXPECT_TRUE(Logged("more than any bag holds"));
}

TEST_F(BagLibraries, ItemsSortByQualityThenIdAndEquipmentByItsOwnKeys) {
  // The three go in the reverse of the order expected, so a sort that did nothing would fail.
  library.AddItem(Stack(kIronOre, 1));    // quality 1
  library.AddItem(Stack(kMoonpetal, 1));  // quality 2
  library.AddItem(Stack(kHealing, 1));    // quality 2, lower id
  library.SortItem();
  List<int> ids;
  for (const Ptr<BagItem>& item : library) ids.Add(item->id());
  EXPECT_THAT(ids.View(), ElementsAre(kHealing, kMoonpetal, kIronOre));

  // Two worn pieces go by their slot first; a worn piece against a bag piece by quality.
  const auto sword = MakeBagItem<EquipItem>(kMilitiaSword, 1, 1);  // quality 2, position 1
  const auto ring = MakeBagItem<EquipItem>(kRing, 1, 6);           // quality 3, position 6
  // A negative result puts the first argument ahead. Neither piece is worn here, so the ring's
  // quality 3 beats the sword's 2.
  EXPECT_LT(EquipCmp()(ring, sword), 0);
  sword->isPlayerEquip = ring->isPlayerEquip = true;
  // With both worn the position decides and quality does not: the sword at 1 comes before the ring
  // at 6.
  EXPECT_LT(EquipCmp()(sword, ring), 0);
  sword->isPlayerEquip = false;
  EXPECT_LT(EquipCmp()(ring, sword), 0);
  // Equal keys fall back to the higher id for equipment.
  const auto bow = MakeBagItem<EquipItem>(kBow, 1, 2);
  // Asked both ways round, the two orders have to give opposite signs; a comparer that answered
  // the same for both would leave the sort without a defined order.
  EXPECT_LT(EquipRefineCmp()(bow, sword), 0);
  EXPECT_LT(EquipRecyleCmp()(bow, sword), 0);
  EXPECT_GT(EquipRefineCmp()(sword, bow), 0);
  EXPECT_GT(EquipRecyleCmp()(sword, bow), 0);
  // An item is level with itself under every order.
  const auto ore = Stack(kIronOre, 1);
  // A sort may compare an element with itself, so every order has to answer 0 there.
  EXPECT_EQ(ItemCmp()(ore, ore), 0);
  EXPECT_EQ(EquipCmp()(bow, bow), 0);
  EXPECT_EQ(EquipComatCmp()(bow, bow), 0);
  EXPECT_EQ(EquipRecyleCmp()(bow, bow), 0);
  EXPECT_EQ(EquipRefineCmp()(bow, bow), 0);
}

TEST_F(BagLibraries, LibrariesShareObjectsAndGiveOnlyTheirOwnBackToThePool) {
  const auto ore = Stack(kIronOre, 4, 1);
  library.AddItem(ore);
  BagLibrary other;
  other.AddItemFromLibrary(library);
  // Adding the same library again changes nothing, because the stack is already held.
  other.AddItemFromLibrary(library);
  EXPECT_EQ(other.GetItemCount(), 1);
  EXPECT_EQ(other.GetItemByGid(1), ore);

  // Clearing hands objects to a pool for reuse, yet the ore is still held by the other library and
  // by this test. The slot asked for next must be a different object, or filling it would
  // overwrite the ore there.
  library.ClearAllToCache();
  EXPECT_EQ(library.GetItemCount(), 0);
  EXPECT_NE(library.getItemAtIndexWillSetData<BagCommonItem>(0), ore) << "an object still held is not handed out";
  EXPECT_EQ(library.getItemAtIndexWillSetData<BagCommonItem>(-1), nullptr);
  EXPECT_TRUE(Logged("getItemAtIndexWillSetData index<0"));
}

TEST_F(BagLibraries, TheItemTableDecidesWhatAnItemMayDo) {
  const auto crystal = Stack(kCrystal, 1);
  EXPECT_FALSE(crystal->isMarket());
  EXPECT_EQ(crystal->isGift(), 1);
  const auto ore = Stack(kIronOre, 1);
  EXPECT_TRUE(ore->isMarket());
  // Binding closes the market to the ore but leaves isGift at 1, so the two answers do not follow
  // from each other.
  ore->bind = true;
  EXPECT_FALSE(ore->isMarket()) << "a bound stack cannot be traded";
  EXPECT_EQ(ore->isGift(), 1);

  // The next level is found by searching the recipes for one that takes the item as material. Two
  // of these take a moonpetal and the earlier one wins; the crystal is in no recipe and gets 0.
  ConfigMgr::Inst().ComposeCompose.Put({.ID = 180199020, .item = {{.num = 3, .id = 180199021}}});
  ConfigMgr::Inst().ComposeCompose.Put({.ID = 180199030, .item = {{.num = 2, .id = kMoonpetal}}});
  ConfigMgr::Inst().ComposeCompose.Put({.ID = 180199040, .item = {{.num = 5, .id = kMoonpetal}}});
  EXPECT_EQ(Stack(kMoonpetal, 1)->NextLevelItemId(), 180199030) << "the first recipe in the table";
  EXPECT_EQ(crystal->NextLevelItemId(), 0);

  // The first number of the function value is the largest fund, so "500,2" gives 500.
  ConfigMgr::Inst().ItemItem.Put({.id = kTens, .name = "Note", .functionValue = "500,2", .itemType = 1});
  const auto note = Stack(kTens, 1);
  EXPECT_EQ(note->MaxFund(), 500);
  ConfigMgr::Inst().ItemItem.Put({.id = kTens, .name = "Soul", .functionValue = "10", .itemType = 1});
  // The uses left are the function value less the uses spent: 10 - 3 = 7.
  note->times = 3;
  EXPECT_EQ(note->leftTimes(), 7);
  EXPECT_EQ(note->MaxFund(), 10);
  // The same object is asked again on purpose: it remembers the 10 it read last, and "many" cannot
  // replace it.
  ConfigMgr::Inst().ItemItem.Put({.id = kTens, .name = "Soul", .functionValue = "many", .itemType = 1});
  EXPECT_EQ(note->MaxFund(), 10) << "an unreadable value keeps the last one";
}

TEST_F(BagLibraries, GemsBelowTheirTopAreTheSubTypesTwentyOneToFiftyThatStillCompose) {
  // Sub-types 20, 21, 50 and 51 that compose upward, and a 30 that has no recipe.
  const std::pair<int, int> gems[] = {{20, 1}, {21, 2}, {50, 3}, {51, 4}, {30, 5}};
  for (const auto& [subType, offset] : gems) {
    ConfigMgr::Inst().ItemItem.Put({.id = kTens + offset, .name = "Gem", .itemType = 2, .subType = subType});
    if (subType != 30)
      ConfigMgr::Inst().ComposeCompose.Put({.ID = 180199100 + offset, .item = {{.num = 3, .id = kTens + offset}}});
    library.AddItem(Stack(kTens + offset, 1, offset));
  }
  List<int> ids;
  for (const Ptr<BagItem>& gem : library.GetAllNoMaxGemItem()) ids.Add(gem->id());
  EXPECT_THAT(ids.View(), ElementsAre(kTens + 2, kTens + 3));
}

// The queries that other windows make of a library: each picks only the stacks of its own rule.
TEST_F(BagLibraries, EachQueryPicksTheStacksOfItsRule) {
  ConfigMgr::Inst().ItemItem.Put({.id = kTens + 1, .name = "Ruby", .functionType = 7, .itemType = 2, .subType = 21});
  ConfigMgr::Inst().ItemItem.Put({.id = kTens + 2, .name = "Garnet", .itemType = 2, .subType = 22});
  const auto ruby = Stack(kTens + 1, 3, 1);
  const auto garnet = Stack(kTens + 2, 2, 2);
  // An emptied stack stays in the library. The lists by sub-type and function type still return
  // it, while the counts of pieces and of grids pass over it.
  const auto spent = Stack(kTens + 1, 0, 3);
  for (const auto& item : {ruby, garnet, spent}) library.AddItem(item);
  // Returns the places and not the item ids, since the ruby and the spent stack share an id and
  // only their places tell them apart.
  const auto ids = [](const List<Ptr<BagItem>>& items) {
    std::vector<uint32_t> gids;
    for (const Ptr<BagItem>& item : items) gids.push_back(item->gid);
    return gids;
  };
  EXPECT_THAT(ids(library.GetAllItemBySubType(22, 22)), ElementsAre(2));
  EXPECT_THAT(ids(library.GetAllItemBySubType(21, 22)), ElementsAre(1, 2, 3));
  EXPECT_THAT(ids(library.GetAllGemItem(List<int>{22, 40})), ElementsAre(2));
  EXPECT_THAT(ids(library.GetAllItemByFunctionType(7)), ElementsAre(1, 3));
  EXPECT_EQ(library.GetSubTypeItemCount(21), 3) << "the emptied stack counts nothing";
  EXPECT_EQ(library.GetItemGridCount(), 2);
  // The result follows the order of the places asked for, and the unknown place 99 is skipped
  // without leaving a gap.
  EXPECT_THAT(ids(library.GetItemsByGids({2, 99, 1})), ElementsAre(2, 1));

  // Equipment: an unidentified sword, an identified one, a bound ring, white boots and a hunter's bow.
  const auto piece = [](int id, uint32_t gid, bool identified) {
    const auto item = MakeBagItem<EquipItem>(id, 1, gid);
    item->identified = identified;
    return item;
  };
  constexpr int kBoots = 190101004;
  // The unidentified sword is added ahead of the identified one, so a search that took the first
  // match without looking at that mark would return the wrong piece.
  const auto unknown = piece(kMilitiaSword, 4, false);
  const auto sword = piece(kMilitiaSword, 5, true);
  const auto ring = piece(kRing, 6, true);
  ring->bind = true;
  const auto boots = piece(kBoots, 7, true);
  const auto bow = piece(kBow, 8, true);
  BagLibrary gear;
  for (const auto& item : {unknown, sword, ring, boots, bow}) gear.AddItem(item);
  EXPECT_EQ(gear.GetFirstNormalEquip(), sword);
  EXPECT_EQ(gear.GetNormalEquip(4), nullptr) << "not identified";
  EXPECT_EQ(gear.GetNormalEquip(5), sword);
  EXPECT_EQ(gear.GetFirstEquipByPos(ProtoBuf::EEquipPos::EEquipPos_weapon), sword);
  EXPECT_EQ(gear.GetFirstEquipByPos(ProtoBuf::EEquipPos::EEquipPos_ring), ring);
  EXPECT_EQ(gear.GetFirstEquipByPos(ProtoBuf::EEquipPos::EEquipPos_necklace), nullptr);
  // Pieces of the same id are wanted, without the one at place 5 itself: of the two swords the one
  // at place 4 remains.
  EXPECT_THAT(ids(gear.GetRefineBreakEquip(5, kMilitiaSword)), ElementsAre(4));
  BagLibrary weapons;
  // The last argument is a place to leave out. Position 1 holds the places 4, 5 and 8, and without
  // 5 the pieces 4 and 8 are left.
  gear.GetEquipByPos(weapons, 1, 5);
  EXPECT_THAT(ids(weapons.mList), testing::UnorderedElementsAre(4, 8));
  BagLibrary warriors;
  gear.GetEquipByPosSortRefine(warriors, 1, 1, 5);
  EXPECT_THAT(ids(warriors.mList), ElementsAre(4)) << "the bow is a hunter's";
  // Those the inheriting page offers come with the most refined first.
  const auto refined = piece(kMilitiaSword, 9, true);
  refined->refinelev = 3;
  // The unrefined sword goes in first, so its second place in the result comes from the refinement
  // of 3 against 0. A last argument of 0 leaves no piece out.
  BagLibrary swords;
  swords.AddItem(unknown);
  swords.AddItem(refined);
  BagLibrary byRefinement;
  swords.GetEquipByPosSortRefine(byRefinement, 1, 1, 0);
  EXPECT_THAT(ids(byRefinement.mList), ElementsAre(9, 4));
  EXPECT_THAT(ids(gear.GetLibrary(true)->mList), ElementsAre(4, 5, 7, 8)) << "a bound ring cannot be traded";
  EXPECT_EQ(gear.GetLibrary(false)->GetItemCount(), 5);
  BagLibrary coloured;
  // The gear is added twice, with another library between, to show that a piece already there is
  // recognised and not appended again.
  coloured.AddItemEptWhiteFromLibrary(gear);
  coloured.AddItemEptWhiteFromLibrary(library);
  coloured.AddItemEptWhiteFromLibrary(gear);
  EXPECT_THAT(ids(coloured.mList), ElementsAre(4, 5, 6, 8)) << "no white boots, no gems, nothing twice";

  // Two swords of this id are held, yet the set counts 2 and not 3, as an id counts once. The id
  // that nobody holds and the 0 add nothing.
  ConfigMgr::Inst().EquipSuit.Put({.id = 9, .name = "Militia", .equipId = {kMilitiaSword, kRing, kBoots + 1000, 0}});
  // This writes into the live row of the table. The set is found through the row of the piece
  // asked about, so the ring, whose row is left alone, gives 0.
  ConfigMgr::GetEquipEquipCfg(kMilitiaSword)->suitId = 9;
  EXPECT_EQ(gear.GetSuitCount(kMilitiaSword), 2) << "the sword and the ring of the set";
  EXPECT_EQ(gear.GetSuitCount(kRing), 0) << "the ring's own row names no set";
  EXPECT_EQ(gear.GetSuitCount(190201001), 0) << "not held";
}

// A star soul's record carries its uses and its marked places; a copy keeps them, a record without them clears them.
TEST_F(BagLibraries, AStarSoulKeepsItsUsesAndPlacesFromItsRecord) {
  ConfigMgr::Inst().ItemItem.Put({.id = kTens, .name = "Soul", .functionValue = "10", .itemType = 1});
  ItemProtoInfo record = Record(kTens, 1, 4);
  record.mutable_soul().set_use_times(3);
  for (const int map : {100001, 100002}) record.mutable_soul().mark_list().Emplace().set_map_id(map);
  const auto soul = Stack(kTens, 1, 4);
  soul->InitNetData(record);
  EXPECT_EQ(soul->leftTimes(), 7);
  ASSERT_TRUE(soul->mark_list);
  EXPECT_EQ(soul->mark_list->Count(), 2);
  // The copy must carry the uses and the marks as well; without the uses it would show 10 left
  // again and not 7.
  const auto copy = Cast<BagCommonItem>(soul->Clone());
  EXPECT_EQ(copy->leftTimes(), 7);
  EXPECT_EQ(copy->mark_list->Count(), 2);
  // A record without a soul part resets what an earlier one set: the uses go back to 10 and the
  // list becomes null, not empty.
  soul->InitNetData(Record(kTens, 1, 4));
  EXPECT_EQ(soul->leftTimes(), 10);
  EXPECT_FALSE(soul->mark_list);

  // Without a function value there is no number of uses to subtract from, so the answer is 0 and
  // the item's id is logged.
  ConfigMgr::Inst().ItemItem.Put({.id = kTens, .name = "Soul", .itemType = 1});
  EXPECT_EQ(soul->leftTimes(), 0);
  EXPECT_TRUE(Logged("functionValue is  error id = 180199010"));
}

// An emblem's own row gives its attributes, and the row of its first level its base ones.
TEST_F(BagLibraries, AnEmblemsAttributesComeFromItsRowAndItsFirstLevel) {
  constexpr int kEmblem = 180199050;
  ConfigMgr::Inst().EmblemEmblem.Put({.emblemID = kEmblem, .level = 1, .attribute = {{.Value = 5, .ID = 11}}});
  ConfigMgr::Inst().EmblemEmblem.Put(
      {.emblemID = kEmblem + 2, .level = 3, .attribute = {{.Value = 40, .ID = 11}, {.Value = 9, .ID = 12}}});
  // The stack is of the third level's row. Its own attributes are 40 and 9, while the base one, 5,
  // comes from the row of level 1.
  const auto emblem = Stack(kEmblem + 2, 1, 4);
  const auto pairs = [](const List<ProtoBuf::Attr>& attributes) {
    std::vector<std::pair<uint32_t, uint32_t>> found;
    for (const ProtoBuf::Attr& attribute : attributes) found.emplace_back(attribute.AttrNum(), attribute.Attrvalue());
    return found;
  };
  EXPECT_THAT(pairs(emblem->EmblemBaseAttr()), ElementsAre(std::pair(11u, 5u)));
  EXPECT_THAT(pairs(emblem->EmblemAddAttr()), ElementsAre(std::pair(11u, 40u), std::pair(12u, 9u)));
}

// Counts the bag's announcements of an expansion.
struct Expansions : Object {
  Expansions() { GameEvent::Inst().AddEventListener(enumGameEvent::BagDataChange, {this, &Expansions::On}); }
  // The same event reports every kind of change in the bag, so the type in the argument has to be
  // checked before counting.
  void On(const Any& argument) {
    if (Cast<BagMgr::BagRetnObj>(argument)->type == BagMgr::BagRetnType::ExpandRet) ++count;
  }
  int count = 0;
};

TEST_F(BagLibraries, ABagThatHasNotHeardItsSizeHasTwoHundredGridsAndAnExpansionDoesNotChangeThat) {
  StartResources();
  BagMgr& bag = BagMgr::Inst();
  const auto expansions = New<Expansions>();
  EXPECT_EQ(bag.maxGridCount(), BagMgr::kDefaultGridCount);
  EXPECT_FALSE(bag.IsFull());
  // The reply is handed to the bag directly. With no first size heard there is nothing to add 20
  // to, so the size stays at the default though the listeners are still told.
  PackageUpdateExpandRet expansion;
  expansion.set_expand_grid(20);
  bag.BagExpandRet(expansion);
  EXPECT_EQ(expansions->count, 1);
  EXPECT_EQ(bag.maxGridCount(), BagMgr::kDefaultGridCount);
}

// Adds two items that cool: one shares group 7 with the broth and lasts ten seconds, the other has
// a group but no time.
class Cooldowns : public BagLibraries {
 protected:
  Cooldowns() {
    ConfigMgr::Inst().ItemItem.Put(
        {.id = kTens, .name = "Broth too", .itemType = 1, .coolingType = 3, .coolingGroup = 7, .coolingTime = 10000});
    ConfigMgr::Inst().ItemItem.Put(
        {.id = kTens + 1, .name = "Lonely", .itemType = 1, .coolingType = 3, .coolingGroup = 9});
    // The library belongs to the BagMgr singleton and may hold cooldowns that an earlier test
    // started, so it is emptied before each one.
    cooldowns.ClearAllToCache();
  }

  BagCDLibrary& cooldowns = BagMgr::Inst().CDLib();
};

TEST_F(Cooldowns, AGroupCoolsTogetherAndAUseStartsItAgain) {
  cooldowns.AddItem(kBroth);
  // Progress is the part still to wait: 1 right after the use, and 0.5 after 5 of the 10 seconds.
  // The stacks asked are new objects, so the state lives in the cooldown library and not in the
  // item.
  EXPECT_FLOAT_EQ(Stack(kTens, 1)->CDProgress(), 1) << "the other item of group 7";
  RunSeconds(5);
  EXPECT_THAT(Stack(kBroth, 1)->CDProgress(), FloatNear(0.5f, 0.01f));
  // The second use belongs to the same group and renews its entry, so the count stays 1 and the
  // broth is back at a full wait.
  cooldowns.AddItem(kTens);
  EXPECT_EQ(cooldowns.GetItemCount(), 1);
  EXPECT_THAT(Stack(kBroth, 1)->CDProgress(), FloatNear(1, 0.01f));
  EXPECT_EQ(Stack(kIronOre, 1)->CDProgress(), 0) << "an item that does not cool";

  cooldowns.AddItem(kTens + 1);
  EXPECT_EQ(Stack(kTens + 1, 1)->CDProgress(), 0) << "a group of no length";
}

TEST_F(Cooldowns, TheServersListTakesThePlaceOfTheRunningOnes) {
  cooldowns.AddItem(kHealing);
  PackageCoolProto cool;
  // The field holds either a group or an item: 7 here is the broth's group, while the entry below
  // names the healing draught by its id. With 2500 of 10000 ms left the progress is 0.25.
  cool.set_itemid_or_groupid(7);
  cool.set_left_msec(2500);
  PackageCoolRsp reply;
  reply.cool().Add(cool);
  // One that has run out already is not kept.
  PackageCoolProto done;
  done.set_itemid_or_groupid(static_cast<uint32_t>(kHealing));
  done.set_left_msec(0);
  reply.cool().Add(done);
  BagMgr::Inst().ResponseBagCool(reply);
  EXPECT_EQ(cooldowns.GetItemCount(), 1);
  // The healing draught was cooling before the reply; the server's list replaces what ran, and its
  // own entry with 0 ms left is dropped.
  EXPECT_EQ(Stack(kHealing, 1)->CDProgress(), 0);
  EXPECT_THAT(Stack(kBroth, 1)->CDProgress(), FloatNear(0.25f, 0.01f));
  RunSeconds(3);
  // The order matters: finished entries are taken out when a lookup finds nothing, so the progress
  // has to be asked for before the count can be 0.
  EXPECT_EQ(Stack(kHealing, 1)->CDProgress(), 0);
  EXPECT_EQ(cooldowns.GetItemCount(), 0) << "a miss gives the finished cooldowns back";
}

}  // namespace
}  // namespace kelm
