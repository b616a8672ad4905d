#include "world/actors/Property.h"

#include "config/tables/Monster.h"
#include "config/tables/Mount.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"

namespace kelm {
namespace {

using enum PlayerAttr;

template <class Entry>
Entry Pair(uint32_t number, uint64_t value) {
  Entry entry;
  entry.set_AttrNum(number);
  entry.set_Attrvalue(value);
  return entry;
}

class Records : public EngineTest {
 protected:
  Records() { LoadSandboxTables(); }
};

TEST_F(Records, WideValuesWinAndNumbersOutOfRangeAreLogged) {
  Property record;
  record.SetAttrs({Pair<Attr>(106, 7), Pair<Attr>(1545, 3), Pair<Attr>(1546, 4)}, {Pair<Attr64>(106, 1ULL << 40)});
  EXPECT_TRUE(Logged("1546"));
  EXPECT_EQ(record.GetAttr64(P_EXP), 1ULL << 40);
  EXPECT_EQ(record.GetAttr(P_EXP), 0u);
  EXPECT_EQ(record.GetAttr(1545), 3u);
  EXPECT_EQ(record.GetAttr(-1), 0u);
  EXPECT_TRUE(Logged("属性获取索引失败-1"));
}

TEST_F(Records, AnExplicitCampHoldsUntilTheReset) {
  Property record;
  record.set_campID(0);
  record.SetAttr(P_CAMP_ID, 2);
  record.spauseName = "Hilde";
  record.unionName = "Wardens";
  EXPECT_EQ(record.campID(), 0u);

  record.Reset();
  record.SetAttr(P_CAMP_ID, 1);
  EXPECT_EQ(record.campID(), 1u);
  EXPECT_EQ(record.spauseName, "Hilde");
  EXPECT_EQ(record.unionName, "");
}

TEST_F(Records, AMissingRowWipesTheIdentity) {
  MonsterProperty monster;
  monster.id = 5;
  monster.SetConfigId(150100001);
  EXPECT_EQ(monster.name, "Wild Boar");

  monster.SetConfigId(7);
  EXPECT_TRUE(Logged("monster配置ID7"));
  EXPECT_EQ(monster.id + monster.configId, 0u);
  EXPECT_EQ(monster.name + monster.resBody, "");
  EXPECT_FALSE(monster.SelectAble());
  EXPECT_EQ(monster.audioDead(), 0);
}

TEST_F(Records, WhichMonstersMayBeSelected) {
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
    ActorMgr::Pk = each.killingAllowed;
    EXPECT_EQ(monster.SelectAble(), each.selectable) << each.kind << " of camp " << each.camp;
  }
}

TEST_F(Records, TheTalkDistanceFollowsTheNearPoint) {
  const auto placedWithNearPointAt = [](float x) {
    const auto placement = New<PlacedNpc>();
    placement->data = New<Jnpc>();
    placement->data->near = {x, 0, 0};
    return placement;
  };
  EXPECT_FLOAT_EQ(NPCProperty::near_pos(7, 0.5f), 1.1f);
  EXPECT_FLOAT_EQ(NPCProperty::near_pos(placedWithNearPointAt(2.5f), 9), 2.6f);
  EXPECT_FLOAT_EQ(NPCProperty::near_pos(placedWithNearPointAt(0.5f), 9), 1);
}

TEST_F(Records, AHorseScalesTheAttributesOfItsRow) {
  constexpr int kHorse = 290100001;
  ConfigMgr::GetMountMountCfg(kHorse)->attribute = {{.type = 42, .value = 2500}};
  EXPECT_FLOAT_EQ(PlayerProperty::getRideRatio(kHorse, CreatureCommonAttr::C_SPEED_PERCENT), 1.25f);
  EXPECT_FLOAT_EQ(PlayerProperty::getRideRatio(kHorse, CreatureCommonAttr::C_AP), 1);
  EXPECT_FLOAT_EQ(PlayerProperty::getRideRatio(0, CreatureCommonAttr::C_SPEED_PERCENT), 1);
}

}  // namespace
}  // namespace kelm
