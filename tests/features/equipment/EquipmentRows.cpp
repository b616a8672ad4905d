/*
 * Fills the shared config tables with a small set of equipment, attribute, refine and gem rows,
 * and builds pieces whose numbers agree with them. The window tests put the rows in first and make
 * their pieces afterwards. A piece is described by a protocol message, which a test can hand to
 * the bag itself or have worn by the main player in one call.
 */
#include "tests/features/equipment/EquipmentRows.h"

#include "config/tables/Attribute.h"
#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Records.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm::EquipmentRows {
namespace {

// Rows made here differ only in their id, the priority that follows it, and their worth.
void Attribute(int id, float worth) {
  ConfigMgr::Inst().AttributeAttribute.Put(
      {.id = id, .name = "Attribute", .priority = id, .powerAmend = worth, .power = 1, .profForbid = {1, 1, 1, 1, 1}});
}

// The two refine strings run in parallel: type 9 goes with 20 and type 10 with 30.
EquipEquipConfig Weapon(int id, int gold) {
  return {.id = id,
          .gold = gold,
          .name = "Test blade",
          .quality = 3,
          .profession = kWarrior,
          .wearLevel = 10,
          .refineLevel = -1,
          .position = 1,
          .sellPrice = 40,
          .refineAttributeUp = 2,
          .refineAttribute_typeLibrary = "9,10",
          .refineAttribute_valueMax = "20,30",
          .attribute = {{.type = 9, .valueMax = 100, .valueMin = 80}}};
}

}  // namespace

void Put() {
  ConfigMgr& tables = ConfigMgr::Inst();
  Attribute(9, 2);
  Attribute(10, 3);
  Attribute(11, 0.5f);
  Attribute(12, 1);
  tables.EquipEquip.Put(Weapon(kWeapon, 1));
  tables.EquipEquip.Put(Weapon(kGodWeapon, 2));
  // The ring copies the weapon's row but sits at position 6, so the strengthen and refine rows
  // below, written for position 1, do not match it.
  EquipEquipConfig ring = Weapon(kRing, 1);
  ring.position = 6;
  tables.EquipEquip.Put(ring);
  tables.EquipStrengthen.Put({.id = 1,
                              .quality = 3,
                              .wearLevel = 10,
                              .streng_value = kStrengthenPerLevel,
                              .profession = kWarrior,
                              .position = 1,
                              .itemId = "1,10,1001,0.5,1,2|11,20,1002,1,2,3",
                              .gold = "1,0,0,0,2|1,0,0,0,1",
                              .streng = {{.type = 9, .then = "1,2,3"}}});
  // Both ends are included, giving ids 900 to 915. The proportion grows by 0.05 a level, so level
  // 10 has 0.5.
  for (int level = 0; level <= 15; ++level) {
    tables.EquipRefine.Put(
        {.id = 900 + level, .position = 1, .refineLv = level, .wearLevel = 10, .refineProportion = 0.05f * level});
  }
  tables.ConstantConstant.Put({.constantid = 130100025, .constantdata = 40});
  tables.ItemItem.Put(
      {.id = kGem, .name = "Ruby", .functionValue = "9,50", .itemType = 2, .itemLevel = 5, .subType = 21});
  tables.ItemItem.Put(
      {.id = kHighGem, .name = "Star ruby", .functionValue = "9,50", .itemType = 2, .itemLevel = 60, .subType = 21});
  // The two rows meet between 40 and 41 without a gap. The test weapon, worn at level 10, falls in
  // the first, whose gem range takes in the level 5 ruby but not the level 60 one.
  tables.EquipGemlimt.Put({.id = 1, .equipMinLv = 1, .equipMaxLv = 40, .gemMinLv = 1, .gemMaxLv = 40, .grade = 1});
  tables.EquipGemlimt.Put({.id = 2,
                           .equipMinLv = 41,
                           .equipMaxLv = 99,
                           .gemMinLv = 41,
                           .gemMaxLv = 99,
                           .grade = 2,
                           .differenceValue = 1,
                           .coefficient = 60});
}

// The attributes are the same whatever the id. Their values, 100, 20 and 30, are the tops of the
// weapon row's ranges, but they are numbered 11 and 12 here where that row has 9 and 10.
ProtoBuf::ItemProtoInfo Record(int id, int gid) {
  ProtoBuf::ItemProtoInfo info;
  info.set_item_id(static_cast<uint32_t>(id));
  info.set_item_num(1);
  info.set_index(gid);
  info.set_identify(true);
  ProtoBuf::Attr base;
  base.set_AttrNum(11);
  base.set_Attrvalue(100);
  info.baseattr().Add(base);
  ProtoBuf::Attr extra;
  extra.set_AttrNum(11);
  extra.set_Attrvalue(20);
  info.refineex().Add(extra);
  extra.set_AttrNum(12);
  extra.set_Attrvalue(30);
  info.refineex().Add(extra);
  return info;
}

Ptr<EquipItem> Wear(int id, int slotLevel) {
  const Ptr<PlayerProperty> player = GameData::playerProperty();
  player->SetAttr(ProtoBuf::PlayerAttr::P_PROF, kWarrior);
  player->SetAttr(ProtoBuf::PlayerAttr::P_LEVEL, 30);
  // Emptied first, so that a second call does not add to the pieces of the one before.
  player->equipLib->ClearAllToCache();
  const Ptr<EquipItem> worn = player->equipLib->NewItemToEnd<EquipItem>();
  worn->InitNetData(Record(id, 1), true, player->equipSlotLib);
  ProtoBuf::EquipSlotProto slot;
  // The same number as the gid given to the piece above, and it stays 1 even for the ring.
  slot.set_index(1);
  slot.set_strenlv(slotLevel);
  // The slots come last because they are filled in against the library that now holds the piece.
  player->equipSlotLib->InitNetData({slot}, player->equipLib);
  return worn;
}

}  // namespace kelm::EquipmentRows
