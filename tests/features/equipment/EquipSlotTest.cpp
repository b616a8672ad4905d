/*
 * Checks the slot library and the figures of a single slot: how a full list rebuilds the library,
 * how an update changes it, how it sorts, and what strengthening costs and gives. The fixture's
 * weapon sits in slot 1 of the player's own library, while the tests of lists build a separate
 * library over the same worn pieces. Costs and attributes follow the slot's level and the table
 * rows, so those tests set level or edit a row and then read the results.
 */
#include "features/equipment/EquipSlotLibrary.h"

#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Bag.h"
#include "tests/features/equipment/EquipmentRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Tables.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace EquipmentRows;

class Slots : public EngineTest {
 protected:
  Slots() {
    LoadSandboxTables();
    EquipmentRows::Put();
    Wear(kWeapon, 0);
  }

  // The level is twice the slot number, so a level read back shows which entry it came from: 26
  // belongs to slot 13.
  static List<ProtoBuf::EquipSlotProto> Protos(std::initializer_list<int> indexes) {
    List<ProtoBuf::EquipSlotProto> protos;
    for (const int index : indexes) {
      ProtoBuf::EquipSlotProto proto;
      proto.set_index(index);
      proto.set_strenlv(index * 2);
      protos.Add(proto);
    }
    return protos;
  }

  static List<int> Numbers(const EquipSlotLibrary& library) {
    List<int> numbers;
    for (const auto& slot : library.mList) numbers.Add(slot->gid);
    return numbers;
  }

  const Ptr<BagLibrary> worn = GameData::playerProperty()->equipLib;
};

TEST_F(Slots, ARebuildKeepsTheListedSlotsAndFillsInOneToEight) {
  EquipSlotLibrary library;
  // A rebuild drops slots 9 and 11 without a word and drops 0 with a logged error, while 13 is
  // kept after 1 and 2. The slots still missing from 1 to 8 are then added at the end, at level 0.
  library.InitNetData(Protos({1, 2, 9, 11, 0, 13, 0}), worn);
  EXPECT_EQ(Numbers(library), (List<int>{1, 2, 13, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(library.GetItemByGid(13)->level, 26);
  EXPECT_EQ(library.GetItemByGid(3)->level, 0);
  // The second 0 logs the same text, so it shows up as a count and not as a line of its own.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Srv Send slotData index = 0", "... and 1 more like it"));
}

// The slots come from a pool, so a slot that the second list leaves out must not keep what the first list gave.
TEST_F(Slots, ASlotThatARebuildFillsInStartsAtLevelNoughtWhateverItsPooledObjectHeld) {
  EquipSlotLibrary library;
  List<ProtoBuf::EquipSlotProto> first = Protos({1, 2, 3, 4, 5, 6, 7, 8});
  // The second list sets no strenExp, so a 40 found afterwards could only be left over from this
  // one. That holds for slot 2 as well, which is listed both times.
  for (auto& proto : first) proto.set_strenExp(40);
  library.InitNetData(first, worn);
  library.InitNetData(Protos({2}), worn);
  ASSERT_EQ(library.GetItemCount(), 8);
  for (int slot = 1; slot <= 8; ++slot) {
    const int level = slot == 2 ? 4 : 0;
    EXPECT_EQ(library.GetItemByGid(slot)->level, level) << "slot " << slot;
    EXPECT_EQ(library.GetItemByGid(slot)->exp, 0) << "slot " << slot;
  }
}

TEST_F(Slots, AnUpdateAddsAnySlotAndTellsTheWindows) {
  EquipSlotLibrary library;
  library.InitNetData(Protos({1}), worn);
  int told = 0;
  // Listening starts after the rebuild, so told counts the update alone: one event for its two
  // entries together.
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Equip_Update, [&](const Any&) { ++told; });
  library.UpdateNetData(Protos({10, 1}), worn);
  EXPECT_EQ(library.GetItemByGid(10)->level, 20);
  EXPECT_EQ(library.GetItemByGid(1)->level, 2);
  // Eight slots come from the rebuild and one from the update; slot 1 was there already and is not
  // added twice.
  EXPECT_EQ(library.GetItemCount(), 9);
  EXPECT_EQ(told, 1);
}

TEST_F(Slots, SortingByPositionPutsTheSecondRingBeforeTheFirst) {
  EquipSlotLibrary library;
  for (const int number : {6, 11, 7, 12, 1, 13}) library.NewItemToEnd()->Init(number, worn);
  library.SortEquipByPosition();
  // Slot 12 has position 7, the same as slot 7, and comes before it. In the same way 11 comes
  // before 6, and 13 before 1.
  EXPECT_EQ(Numbers(library), (List<int>{13, 1, 11, 6, 12, 7}));
  EXPECT_EQ(library.GetItemByGid(12)->position(), 7);
}

TEST_F(Slots, StrengthenCostsComeFromTheSegmentOfTheNextLevel) {
  const Ptr<EquipSlotItem> slot = GameData::playerProperty()->equipSlotLib->GetItemByGid(1);
  struct Case {
    int level, index, material, count, gold;
  };
  // Level 9 reaches 10: 0.5 × 100 + 10 + 2. Level 10 reaches 11 in the second segment: 121 + 22 + 3.
  // Gold at level 1: (2 × 1)³ × 2; at level 10, (11 × 1)³ × 1 with the second segment.
  for (const Case c : {Case{1, 0, 1001, 6, 16}, Case{9, 0, 1001, 62, 2000}, Case{10, 1, 1002, 146, 1331},
                       Case{30, 0, 1002, 1026, 59582}}) {
    // With x as the next level, the first segment's count is 0.5x² + x + 2 and the second's is x²
    // + 2x + 3. At level 30, x is 31 and the second still supplies the material and the count, 961
    // + 62 + 3 = 1026. materialIndex is back at 0 there, and the gold takes the factor 2: 31³ × 2
    // = 59582.
    slot->level = c.level;
    EXPECT_EQ(slot->materialIndex(), c.index) << c.level;
    EXPECT_EQ(slot->getStrengthenMaterialID(), c.material) << c.level;
    EXPECT_EQ(slot->getStrengthenMaterialCountByRatio(), c.count) << c.level;
    EXPECT_EQ(slot->goldNeedCount(), c.gold) << c.level;
  }
}

TEST_F(Slots, AMalformedMaterialTextIsLoggedAndCostsNothing) {
  // Edits the row that slot 1 reads. The three getters below each meet the bad text and fall back
  // to 0, so a caller cannot tell a broken row from a cost of nothing; the log is the one sign of
  // it.
  ConfigMgr::Inst().EquipStrengthen.GetData(1)->itemId = "1,10,1001";
  const Ptr<EquipSlotItem> slot = GameData::playerProperty()->equipSlotLib->GetItemByGid(1);
  EXPECT_EQ(slot->getStrengthenMaterialID(), 0);
  EXPECT_EQ(slot->getStrengthenMaterialCountByRatio(), 0);
  EXPECT_EQ(slot->materialIndex(), 0);
  // Each of the three says the same, so the log tells it once and counts the others.
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Bad refining ratio: 1,10,1001"), "... and 2 more like it"));
}

TEST_F(Slots, StrengthenRowsRiseWithTheLevelUntilTheCap) {
  const Ptr<EquipSlotItem> slot = GameData::playerProperty()->equipSlotLib->GetItemByGid(1);
  slot->level = 3;  // 9 + 6 + 3, and 16 + 8 + 3 at the next level
  const auto& rows = slot->strengthenAttrList();
  ASSERT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows[0]->type, 11);
  EXPECT_EQ(rows[0]->nowValue, 18);
  // nextAddValue is the gain, 27 - 18 = 9, while the list for the next level holds the full 27.
  EXPECT_EQ(rows[0]->nextAddValue, 9);
  EXPECT_FALSE(rows[0]->max);
  EXPECT_EQ(slot->strengthenNextLvAttrList()[0]->baseValue, 27);
  slot->level = 40;
  // The list is asked for again because the level has changed; at 40 the slot is at its cap and
  // max is set.
  EXPECT_TRUE(slot->strengthenAttrList()[0]->max);
}

TEST_F(Slots, AnEmptySlotKeepsItsLevel) {
  const Ptr<EquipSlotItem> slot = GameData::playerProperty()->equipSlotLib->GetItemByGid(2);
  // The level is stored in the slot and not in a piece, so it can be set while the slot is empty.
  // equipItem() is null then, and callers have to check for that.
  slot->level = 4;
  EXPECT_FALSE(slot->equipItem());
  EXPECT_EQ(GameData::playerProperty()->equipSlotLib->GetItemByGid(1)->equipItem()->id(), kWeapon);
}

}  // namespace
}  // namespace kelm
