/*
 * Turns equipment into the comma-separated text of a link, reads it back and checks what survives.
 * The text has seventeen fields in a fixed order; semicolons split the lists inside a field and
 * colons split the pairs. The tests start from a worn piece with its wearer's slots, go on to a
 * carried piece without them and to texts that give a null piece and a logged error, and end with
 * an item that is no equipment.
 */
#include "config/tables/Item.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Common.h"
#include "protocol/Records.h"
#include "tests/features/equipment/EquipmentRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Tables.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using namespace EquipmentRows;

class ChatLink : public EngineTest {
 protected:
  ChatLink() {
    LoadSandboxTables();
    EquipmentRows::Put();
  }
};

// Walks the slots in library order and puts 0 for an empty one, so two libraries compare equal
// when the same ids sit at the same places. Slot levels play no part.
List<uint32_t> Ids(const EquipSlotLibrary& slots) {
  List<uint32_t> ids;
  for (const auto& slot : slots.mList) ids.Add(slot->equipItem() ? slot->equipItem()->id() : 0);
  return ids;
}

TEST_F(ChatLink, AWornPieceMakesTheRoundTripWithItsWearersSlots) {
  const Ptr<EquipItem> worn = Wear(kWeapon, 3);
  const auto ring = GameData::playerProperty()->equipLib->NewItemToEnd<EquipItem>();
  ring->InitNetData(Record(kRing, 6), true, GameData::playerProperty()->equipSlotLib);
  worn->bind = true;
  worn->refinelev = 7;
  worn->breakNum = 1;
  worn->holy = 42;
  worn->inlayList = {kGem, 0, 0, kGem};
  worn->inlayBindList = {1, 0, 0, 0};
  worn->creator = "Smith";
  worn->strengthenMake = true;

  const std::string text = EquipItem::EquipItemToString(worn);
  // Field by field: gid 1, id, bind 1, eight slots with the weapon first and the ring sixth, 0,
  // refine level 7, breakNum 1, holy 42, refineexList, baseAttrList, two empty fields, the gems,
  // their bind flags, creator, identified, strengthenMake.
  EXPECT_EQ(text,
            "1,190900001,1,190900001;0;0;0;0;190900006;0;0,0,7,1,42,11:20;12:30,11:100,,,"
            "170900001;0;0;170900001,1;0;0;0,Smith,1,1");

  const Ptr<EquipItem> back = EquipItem::StringToEquipItem(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id(), kWeapon);
  EXPECT_TRUE(back->bind);
  // The copy stands apart from the player's own gear: num is 0 and isPlayerEquip is false,
  // although the original is worn.
  EXPECT_EQ(back->num, 0);
  EXPECT_FALSE(back->isPlayerEquip);
  EXPECT_EQ(back->refinelev, 7);
  EXPECT_EQ(back->breakNum, 1);
  EXPECT_EQ(back->holy, 42);
  EXPECT_EQ(back->refineexList.Count(), 2);
  EXPECT_EQ(back->baseAttrList[0].Attrvalue(), 100u);
  EXPECT_EQ(back->inlayList, worn->inlayList);
  EXPECT_EQ(back->inlayBindList, worn->inlayBindList);
  EXPECT_EQ(back->creator, "Smith");
  EXPECT_TRUE(back->identified);
  EXPECT_TRUE(back->strengthenMake);
  EXPECT_FALSE(back->limitGod);
  ASSERT_TRUE(back->mSlotLib);
  EXPECT_EQ(Ids(*back->mSlotLib), Ids(*GameData::playerProperty()->equipSlotLib));
  EXPECT_EQ(EquipItem::EquipItemToString(back).substr(2), text.substr(2));
}

// Reading the empty slot field gives an empty library and not a null one, so mSlotLib can be used
// without a check.
TEST_F(ChatLink, APieceWithoutSlotsHasAnEmptyFourthField) {
  const Ptr<EquipItem> piece = MakeBagItem<EquipItem>(kWeapon, 1, 17);
  const std::string text = EquipItem::EquipItemToString(piece);
  EXPECT_EQ(text, "17,190900001,0,,0,0,0,0,11:20;12:30,11:100,11:20;12:30,,,,,1,0");
  const Ptr<EquipItem> back = EquipItem::StringToEquipItem(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->mSlotLib->GetItemCount(), 0);
  EXPECT_EQ(back->gid, 17u);
}

TEST_F(ChatLink, WhatCannotBeReadGivesNothingAndIsLogged) {
  const std::string good = EquipItem::EquipItemToString(MakeBagItem<EquipItem>(kWeapon, 1, 17));
  const std::string sixteen = good.substr(0, good.rfind(','));
  // Inserting "9:" at offset 30 turns the pair 12:30 into 9:12:30, three parts where two are read.
  // One bad field is enough to reject the whole text, be it a gid of twenty digits, a negative id,
  // a gem of -5 or a refine level of x.
  for (const std::string& bad :
       {sixteen, "x" + good, std::string("190900001"), good.substr(0, 30) + "9:" + good.substr(30),
        std::string("17,999,0,,0,0,0,0,,,,,,,,1,0"), std::string(), std::string(16, ','),
        std::string("17,190900001,0,a;b,0,0,0,0,,,,,,,,1,0"), std::string("17,190900001,0,,0,0,0,0,11,,,,,,,1,0"),
        std::string("17,190900001,0,,0,0,0,0,11:1:2,,,,,,,1,0"),
        std::string("99999999999999999999,190900001,0,,0,0,0,0,,,,,,,,1,0"),
        std::string("17,-190900001,0,,0,0,0,0,,,,,,,,1,0"), std::string("17,190900001,0,,0,0,0,0,,,,,-5,,,1,0"),
        std::string("17,190900001,0,,0,x,0,0,,,,,,,,1,0")}) {
    EXPECT_FALSE(EquipItem::StringToEquipItem(bad)) << bad;
    EXPECT_TRUE(Logged("\"" + bad + "\" cannot be read")) << bad;
  }
}

// An item that is no EquipItem gets its bare id as text; the 3 passed to MakeBagItem does not
// show.
TEST_F(ChatLink, AnythingButEquipmentIsItsId) {
  ConfigMgr::Inst().ItemItem.Put({.id = 7, .name = "Potion"});
  EXPECT_EQ(EquipItem::EquipItemToString(MakeBagItem<BagCommonItem>(7, 3)), "7");
}

}  // namespace
}  // namespace kelm
