/*
 * Checks how the records behind players, monsters and NPCs take in attributes, identity and looks,
 * and what they answer from them. A test usually builds a bare record, with no figure in a scene,
 * feeds it server-style attributes or config rows, and reads its fields back. The rows come from
 * ConfigMgr, filled by the fixture and extended by some tests, so a row has to be in its table
 * before a record is dressed from it. Profession and gender also go in first, as they choose among
 * a row's models. The player's record and the killing switch are shared state, which the selection
 * test sets for itself.
 */
#include "world/actors/Property.h"

#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Monster.h"
#include "config/tables/Mount.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"
#include "world/presentation/model/EquipEffect.h"

namespace kelm {
namespace {

using enum PlayerAttr;

// Entry appears only in the return type, so each call has to name it. The one body serves both the
// narrow and the wide entry, as the two have setters of the same names.
template <class Entry>
Entry Pair(uint32_t number, uint64_t value) {
  Entry entry;
  entry.set_AttrNum(number);
  entry.set_Attrvalue(value);
  return entry;
}

// The test framework builds a new fixture for each test, so the tables are loaded before each
// test's body runs.
class Records : public EngineTest {
 protected:
  Records() { LoadSandboxTables(); }
};

TEST_F(Records, WideValuesWinAndNumbersOutOfRangeAreLogged) {
  Property record;
  // Number 106 comes both ways: the wide value is kept and the narrow reading answers 0, not 7.
  // The other two numbers mark the upper edge: 1545 is still stored, 1546 is logged.
  record.SetAttrs({Pair<Attr>(106, 7), Pair<Attr>(1545, 3), Pair<Attr>(1546, 4)}, {Pair<Attr64>(106, 1ULL << 40)});
  EXPECT_TRUE(Logged("1546"));
  EXPECT_EQ(record.GetAttr64(P_EXP), 1ULL << 40);
  EXPECT_EQ(record.GetAttr(P_EXP), 0u);
  EXPECT_EQ(record.GetAttr(1545), 3u);
  // A negative index must neither read out of bounds nor pass in silence: it answers 0 and leaves
  // a log line.
  EXPECT_EQ(record.GetAttr(-1), 0u);
  EXPECT_TRUE(Logged("No attribute index -1"));
}

TEST_F(Records, AnExplicitCampHoldsUntilTheReset) {
  Property record;
  // Zero is a camp like any other here. Once it is set explicitly, the attribute's 2 no longer
  // counts, so a zero camp must not be taken for one that was never set.
  record.set_campID(0);
  record.SetAttr(P_CAMP_ID, 2);
  record.spauseName = "Hilde";
  record.unionName = "Wardens";
  EXPECT_EQ(record.campID(), 0u);

  // The reset lifts the explicit camp, and the attribute decides again. It clears the union's name
  // but leaves spauseName standing.
  record.Reset();
  record.SetAttr(P_CAMP_ID, 1);
  EXPECT_EQ(record.campID(), 1u);
  EXPECT_EQ(record.spauseName, "Hilde");
  EXPECT_EQ(record.unionName, "");
}

// A record that is reset, for a new role or a pooled creature's next life, keeps nothing of its last owner: no
// attribute, piece, slot or look, no identity, map, plane, modes, guild, owner, names or titles.
TEST_F(Records, AResetRecordKeepsNothingOfItsLastOwner) {
  Property record;
  // Each field gets a value other than its empty one, so that a field which the reset skips shows
  // up below.
  record.SetAttr(P_LEVEL, 30);
  record.equipLib->NewItemToEnd<EquipItem>();
  record.GEquipLib->NewItemToEnd<EquipItem>();
  record.equipSlotLib->NewItemToEnd();
  record.resBody = "Model/player/warrior";
  record.resRide = "Model/mount/horse";
  record.id = 7;
  record.configId = 8;
  record.mapId = 100001;
  record.plane_id = 12;
  record.pkModeId = 3;
  record.pkKillingValue = 4;
  record.set_unionID(77);
  record.masterid = 5;
  record.name = "Ivo Marsh";
  record.titleName = "Elder";
  record.unionName = "Wardens";

  record.Reset();
  EXPECT_EQ(record.GetAttr(P_LEVEL), 0u);
  EXPECT_EQ(record.equipLib->GetItemCount(), 0);
  EXPECT_EQ(record.GEquipLib->GetItemCount(), 0);
  EXPECT_EQ(record.equipSlotLib->GetItemCount(), 0);
  // Joined strings are empty only if every part is, so one check covers them all.
  EXPECT_EQ(record.resBody + record.resRide, "");
  EXPECT_EQ(record.id, 0u);
  EXPECT_EQ(record.configId, 0);
  EXPECT_EQ(record.mapId, 0u);
  EXPECT_EQ(record.plane_id, 0u);
  EXPECT_EQ(record.pkModeId, 0u);
  EXPECT_EQ(record.pkKillingValue, 0u);
  EXPECT_EQ(record.unionID(), 0u);
  EXPECT_EQ(record.masterid, 0u);
  EXPECT_EQ(record.name + record.titleName + record.unionName, "");
}

TEST_F(Records, AMissingRowWipesTheIdentity) {
  MonsterProperty monster;
  monster.id = 5;
  monster.SetConfigId(150100001);
  EXPECT_EQ(monster.name, "Wild Boar");

  // An unknown row must not leave the boar's data behind: name, body and even the id set by hand
  // go, and questions that need the row answer false or 0.
  monster.SetConfigId(7);
  EXPECT_TRUE(Logged("No monster row 7"));
  EXPECT_EQ(monster.id + monster.configId, 0u);
  EXPECT_EQ(monster.name + monster.resBody, "");
  EXPECT_FALSE(monster.SelectAble());
  EXPECT_EQ(monster.audioDead(), 0);
}

TEST_F(Records, WhichMonstersMayBeSelected) {
  // Kind 9 hangs on camp and killing together: only its row of camp 2, against the player's camp 1
  // and with killing allowed, may be selected. Kinds 5 and 14 are refused under those same terms,
  // while 1 and 15 are accepted without either.
  const struct {
    int kind;
    uint32_t camp;
    bool killingAllowed;
    bool selectable;
  } cases[] = {{1, 1, false, true},   {5, 2, true, false},  {9, 2, false, false},
               {9, 2, true, true},    {9, 1, true, false},  {10, 2, false, true},
               {11, 1, false, false}, {14, 2, true, false}, {15, 1, false, true}};
  GameData::playerProperty()->SetAttr(P_CAMP_ID, 1);
  for (const auto& each : cases) {
    const auto row = New<MonsterMonsterConfig>();
    row->parentType = each.kind;
    MonsterProperty monster;
    monster.set_config(row);
    monster.set_campID(each.camp);
    // This switch is static and outlives the monster, so every case sets it anew.
    ActorMgr::Pk = each.killingAllowed;
    EXPECT_EQ(monster.SelectAble(), each.selectable) << each.kind << " of camp " << each.camp;
  }
}

TEST_F(Records, WhichMonsterKindsMayBeAttacked) {
  for (int kind = 0; kind <= 17; ++kind) {
    // Attackable are 1, 3, 4, 10 to 13, 15 and 16. The loop runs from 0 to 17 to take in the kinds
    // just outside both ends.
    const bool attackable = kind == 1 || kind == 3 || kind == 4 || (kind >= 10 && kind <= 16 && kind != 14);
    EXPECT_EQ(MonsterProperty::canAtk(New<MonsterMonsterConfig>(MonsterMonsterConfig{.parentType = kind})), attackable)
        << kind;
  }
  EXPECT_FALSE(MonsterProperty::canAtk(Row<MonsterMonsterConfig>()));
}

TEST_F(Records, TheTalkDistanceFollowsTheNearPoint) {
  const auto placedWithNearPointAt = [](float x) {
    const auto placement = New<PlacedNpc>();
    placement->data = New<Jnpc>();
    placement->data->near = {x, 0, 0};
    return placement;
  };
  EXPECT_FLOAT_EQ(NPCProperty::near_pos(7, 0.5f), 1.1f);
  // A near point 2.5 away gives 2.6, a tenth beyond it. At 0.5 the same sum would be 0.6, and the
  // answer is raised to 1. The 9 is far from both results, so it would show if it were used.
  EXPECT_FLOAT_EQ(NPCProperty::near_pos(placedWithNearPointAt(2.5f), 9), 2.6f);
  EXPECT_FLOAT_EQ(NPCProperty::near_pos(placedWithNearPointAt(0.5f), 9), 1);
}

// A window's preview puts one piece on, where its row says, and the glows that it is given.
TEST_F(Records, APreviewPutsOnePieceWhereItsRowSays) {
  constexpr int kBlade = 71;
  constexpr int kCloak = 72;
  constexpr int kRing = 73;
  constexpr int kGown = 74;
  ConfigMgr::Inst().EquipEquip.Put(
      {.id = kBlade, .displayModelM = "blade_m", .displayModelW = "blade_w", .position = 1});
  ConfigMgr::Inst().EquipEquip.Put(
      {.id = kCloak, .displayModelM = "cloak_m", .displayModelW = "cloak_w", .position = 2});
  ConfigMgr::Inst().EquipEquip.Put({.id = kRing, .displayModelM = "ring_m", .displayModelW = "ring_w", .position = 3});
  ConfigMgr::Inst().EquipFashion.Put(
      {.id = kGown,
       .position = 2,
       .displayModel = {{.w = "gown1_w", .m = "gown1_m"}, {.w = "gown2_w", .m = "gown2_m"}}});
  // Position 1 changes the weapon, position 2 the body, and the ring's position 3 neither. Gender
  // 1 takes the m model and 2 the w model. The gown has a model pair for each profession:
  // profession 2 takes the second pair, hence gown2.
  const struct {
    int row;
    uint32_t sex;
    const char* body;
    const char* weapon;
  } cases[] = {{kBlade, 2, "body", "blade_w"}, {kBlade, 1, "body", "blade_m"},  {kCloak, 2, "cloak_w", "weapon"},
               {kRing, 1, "body", "weapon"},   {kGown, 1, "gown2_m", "weapon"}, {kGown, 2, "gown2_w", "weapon"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.row);
    Property record;
    record.SetAttr(P_PROF, 2);
    record.SetAttr(P_GENDER, each.sex);
    // The placeholder looks make an untouched slot recognisable, as it still reads "body" or
    // "weapon".
    record.SetFacadeStr("body", "weapon", "", "", "", "", "", "glow", "shine");
    if (each.row == kGown) {
      record.prevFashion(ConfigMgr::GetEquipFashionCfg(kGown), nullptr, 5, 6);
    } else {
      record.prevGodEquip(ConfigMgr::GetEquipEquipCfg(each.row), nullptr, 5, 6);
    }
    EXPECT_EQ(record.resBody, each.body);
    EXPECT_EQ(record.resWeapon, each.weapon);
    // The preview clears the clothes' effect whichever piece is put on, but leaves the weapon's
    // effect alone.
    EXPECT_EQ(record.res_eft_cloth, "");
    EXPECT_EQ(record.res_eft_weapon, "shine");
    EXPECT_EQ(record.resIntBody, 5u);
    EXPECT_EQ(record.resIntWeapon, 6u);
  }
}

TEST_F(Records, AFashionCoversTheClothesUntilItIsTakenOff) {
  constexpr uint32_t kMail = 11;
  constexpr uint32_t kGown = 12;
  ConfigMgr::Inst().EquipEquip.Put({.id = kMail, .displayModelM = "mail_m", .displayModelW = "mail_w"});
  ConfigMgr::Inst().EquipFashion.Put({.id = kGown, .displayModel = {{.w = "gown_w", .m = "gown_m"}}});
  // Passed to setFashion, this number leaves that slot as it is, while 0 takes the fashion off.
  // The first argument is for the clothes, the second for the weapon.
  constexpr uint32_t kKeep = 1;
  Property record;
  record.SetAttr(P_PROF, 1);
  record.SetAttr(P_GENDER, 2);
  record.SetFacade(false, 1, 2, {.cloth = kMail, .bodyEffect = 3, .weaponEffect = 3});
  ASSERT_EQ(record.resBody, "mail_w");
  const std::string weapon = record.resWeapon;

  // The steps build on one another, so their order matters: the gown goes on, is kept, comes off
  // to show the mail again, and the last keep must not bring it back.
  const struct {
    uint32_t fashion;
    const char* body;
  } steps[] = {{kGown, "gown_w"}, {kKeep, "gown_w"}, {0, "mail_w"}, {kKeep, "mail_w"}};
  for (const auto& step : steps) {
    record.setFashion(step.fashion, kKeep);
    EXPECT_EQ(record.resBody, step.body) << step.fashion;
    EXPECT_EQ(record.resWeapon, weapon) << step.fashion;
  }
  record.setFashion(kKeep, kGown);
  // A weapon fashion replaces the model and also puts out the glow, both its number and its
  // effect.
  EXPECT_EQ(record.resWeapon, "gown_w");
  EXPECT_EQ(record.resIntWeapon, 0u);
  EXPECT_EQ(record.res_eft_weapon, "");
  // Taken off, the fashion gives the weapon its glow back.
  record.setFashion(kKeep, 0);
  EXPECT_EQ(record.resWeapon, weapon);
  EXPECT_EQ(record.resIntWeapon, 3u);
  EXPECT_EQ(record.res_eft_weapon, EquipEffect::getEfxWeapon(3, 1));
  // Without this, the comparison above would also pass if both effects were empty.
  EXPECT_FALSE(record.res_eft_weapon.empty());
  // The weapon's fashion goes on again so that the preview below has one to take over. The body's
  // came off in the steps above, so mail is expected there.
  record.setFashion(kKeep, kGown);

  // A horse preview takes the rider's look over first.
  Property window;
  window.prevRide("Model/mount/horse", nullptr, Ref<Property>(&record));
  EXPECT_EQ(window.resBody, "mail_w");
  EXPECT_EQ(window.resWeapon, "gown_w");
  EXPECT_EQ(window.resRide, "Model/mount/horse");
  Property copy;
  copy.copyPropPS(record);
  EXPECT_EQ(copy.sex(), 2u);
  EXPECT_EQ(copy.prof(), 1u);
}

// The figure that a window shows of the player is dressed from his record: it takes his name, place, looks, map and
// every attribute, and keeps no attribute of its own.
TEST_F(Records, AFigureTakesOverTheRecordThatItShows) {
  Property player;
  player.name = "Ivo Marsh";
  player.SetPosition(1, 2, 3);
  player.f_weapon.set(7, "Model/weapon/sword", "");
  player.f_ride.set(3, "Model/mount/horse", "");
  player.resIntBody = 5;
  player.mapId = 100001;
  player.SetAttr(P_LEVEL, 30);
  Property figure;
  // The player has no experience set, so this 9 must give way to 0. Copying only the attributes
  // that the player does have would leave it standing.
  figure.SetAttr(P_EXP, 9);

  figure.SetProperty(player);
  EXPECT_EQ(figure.name, "Ivo Marsh");
  EXPECT_EQ(figure.position, Vec3(1, 2, 3));
  EXPECT_EQ(figure.f_weapon.id, 7u);
  EXPECT_EQ(figure.f_weapon.res, "Model/weapon/sword");
  EXPECT_EQ(figure.f_ride.res, "Model/mount/horse");
  EXPECT_EQ(figure.resIntBody, 5u);
  EXPECT_EQ(figure.mapId, 100001u);
  EXPECT_EQ(figure.GetAttr(P_LEVEL), 30u);
  EXPECT_EQ(figure.GetAttr64(P_EXP), 0u);
}

TEST_F(Records, AHorseScalesTheAttributesOfItsRow) {
  constexpr int kHorse = 290100001;
  // The loaded row itself is changed, and getRideRatio reads it from there. Values count in
  // ten-thousandths on top of 1: 2500 gives 1.25. An attribute that the row lacks, or horse 0,
  // gives a plain 1, which leaves a product unchanged.
  ConfigMgr::GetMountMountCfg(kHorse)->attribute = {{.type = 42, .value = 2500}};
  EXPECT_FLOAT_EQ(PlayerProperty::getRideRatio(kHorse, CreatureCommonAttr::C_SPEED_PERCENT), 1.25f);
  EXPECT_FLOAT_EQ(PlayerProperty::getRideRatio(kHorse, CreatureCommonAttr::C_AP), 1);
  EXPECT_FLOAT_EQ(PlayerProperty::getRideRatio(0, CreatureCommonAttr::C_SPEED_PERCENT), 1);
}

}  // namespace
}  // namespace kelm
