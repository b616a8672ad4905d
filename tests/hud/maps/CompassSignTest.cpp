/*
 * Checks that the open map draws its signs from the data behind them: compass records in one test,
 * a guild war's buildings and members in the other. The compass test fills the data of CompassMgr
 * before the map is opened, then compares the layer's cells with those records and announces later
 * changes through Compass game events. The guild war test writes the lists of GuildCombatMgr
 * directly and calls the layer's refresh methods itself. Both managers outlive the window, so the
 * tests empty what they filled.
 */
#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/mounts/compass/CompassEventParam.h"
#include "features/mounts/compass/CompassMgr.h"
#include "hud/maps/CompassSign.h"
#include "hud/maps/GuildCombatSign.h"
#include "hud/maps/OneMapUI.h"
#include "hud/maps/UICompassSignItem.h"
#include "protocol/Common.h"
#include "protocol/GuildWar.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

class CompassSigns : public InWorld {
 protected:
  static constexpr int kTown = 100001;
  static constexpr int kField = 100002;

  CompassSigns() {
    // The marks of the entry's own reply give way to the test's.
    server.Settle();
    CompassMgr::Inst().Data()->ClearAll();
    const auto add = [](int index, int map, Vec3 place) {
      const auto record = New<CompassItemData>();
      record->index = index;
      record->mapID = map;
      record->mapPosition = place;
      CompassMgr::Inst().Data()->AddItem(record);
    };
    // Record 2 lies in the field, so it is the one that the town's map has to leave out of these
    // five.
    add(1, kTown, {50, 0, 50});
    add(2, kField, {30, 0, 30});
    add(3, kTown, {70, 0, 40});
    add(CompassItemData::kFixedIndex, kTown, {60, 0, 60});
    add(CompassItemData::kRebornIndex, kTown, {40, 0, 70});
    // Record 3 is the current one, which is why its sign differs from that of record 1 at first.
    CompassMgr::Inst().curItemIndex = 3;
  }
  ~CompassSigns() override { CompassMgr::Inst().Data()->ClearAll(); }

  // Opens the map and returns the first compass layer in the scene, or null if there is none, so
  // callers assert the result before using it.
  Ref<CompassSign> Layer() {
    player.Open(WinID::MapUI);
    const List<Ref<CompassSign>> layers = Scene::FindComponents<CompassSign>();
    return layers.IsEmpty() ? nullptr : layers.First();
  }

  // The cell is a position in the layer, not a record's index: cell 1 holds record 3 in the first
  // half of the test.
  static std::string SignOf(const Ref<CompassSign>& layer, int cell) {
    const Ref<BaseItem> sign = layer->GetNode()->GetComponent<ItemContainer>()->getBaseItem(cell);
    return sign->GetNode()->RequireChild("Sign")->GetComponent<Sprite>()->SpriteName();
  }
};

TEST_F(CompassSigns, OnlyTheRecordsOfTheMapShownWithTheirOwnPictures) {
  const Ref<CompassSign> layer = Layer();
  ASSERT_TRUE(layer);
  std::vector<int> shown;
  for (const Ptr<CompassItemData>& record : layer->Shown()) shown.push_back(record->index);
  EXPECT_THAT(shown, testing::ElementsAre(1, 3, 11, 100));
  EXPECT_EQ(SignOf(layer, 0), "xingpan_wdl");
  EXPECT_EQ(SignOf(layer, 1), "xingpan_dl");
  EXPECT_EQ(SignOf(layer, 2), "xingpan_yhdl");
  EXPECT_EQ(SignOf(layer, 3), "xingpan_swbj_1");
  const Ref<BaseItem> fixed = layer->GetNode()->GetComponent<ItemContainer>()->getBaseItem(2);
  EXPECT_FALSE(fixed->GetNode()->RequireChild("Number")->IsActiveSelf());
  // A numbered record shows its number, also in a cell that a fixed or reborn one had before.
  for (const int cell : {0, 1}) {
    EXPECT_TRUE(layer->GetNode()
                    ->GetComponent<ItemContainer>()
                    ->getBaseItem(cell)
                    ->GetNode()
                    ->RequireChild("Number")
                    ->IsActiveSelf())
        << cell;
  }

  // Each sign stands at its record's place on the picture, the higher numbers nearer.
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  const Ref<BaseItem> first = layer->GetNode()->GetComponent<ItemContainer>()->getBaseItem(0);
  // Cell 1 holds record 3, hence the name.
  const Ref<BaseItem> third = layer->GetNode()->GetComponent<ItemContainer>()->getBaseItem(1);
  EXPECT_NEAR(first->GetNode()->Position().x, view->convertCrood({50, 0, 50}).x, 0.01f);
  EXPECT_NEAR(first->GetNode()->Position().y, view->convertCrood({50, 0, 50}).y, 0.01f);
  // A smaller z is nearer, so record 3 has to lie below record 1 in z.
  EXPECT_LT(third->GetNode()->Position().z, first->GetNode()->Position().z);
  player.Shot("map-compass");

  // A change of selection redraws; a relocation lights the current record's sign for a second.
  CompassMgr::Inst().curItemIndex = 1;
  // The index is set before the event goes out, so that whoever handles it finds the new
  // selection.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Compass, New<CompassEventParam>(CompassEventType::OnSelectItem));
  EXPECT_EQ(SignOf(layer, 0), "xingpan_dl");
  GameEvent::Inst().DispatchEvent(enumGameEvent::Compass,
                                  New<CompassEventParam>(CompassEventType::CompassItemRelocate));
  // The effect may take some frames to appear, so it is waited for; one second later it has to be
  // gone again.
  EXPECT_TRUE(RunUntil([&] { return bool(first->GetNode()->FindInTree("CompassLocate")); }, 0.5f));
  RunSeconds(1);
  EXPECT_FALSE(first->GetNode()->FindInTree("CompassLocate"));
  GameEvent::Inst().DispatchEvent(enumGameEvent::Compass, New<CompassEventParam>(CompassEventType::UseEffect));
  EXPECT_EQ(layer->Shown().Count(), 4);

  // Bound again to numbered records only, the cells of the fixed and reborn signs show their numbers too.
  player.Close(WinID::MapUI);
  // The window is closed before the records change, so that the next call of Layer opens it on the
  // new set.
  CompassMgr::Inst().Data()->ClearAll();
  for (int index = 1; index <= 4; ++index) {
    const auto record = New<CompassItemData>();
    record->index = index;
    record->mapID = kTown;
    record->mapPosition = {40.0f + 5 * index, 0, 50};
    CompassMgr::Inst().Data()->AddItem(record);
  }
  const Ref<CompassSign> again = Layer();
  ASSERT_TRUE(again);
  // Cells 2 and 3 are the ones that matter here: they held the fixed and the reborn sign before.
  for (int cell = 0; cell < 4; ++cell) {
    EXPECT_TRUE(again->GetNode()
                    ->GetComponent<ItemContainer>()
                    ->getBaseItem(cell)
                    ->GetNode()
                    ->RequireChild("Number")
                    ->IsActiveSelf())
        << cell;
  }
}

TEST_F(InWorld, TheGuildWarsSignsStandWhereTheServerSaysAndOnlyWhatHasCome) {
  player.Open(WinID::MapUI);
  const Ref<GuildCombatSign> layer = Scene::FindComponents<GuildCombatSign>().First();
  const Ref<OneMapUI> view = player.Window<OneMapUI>(WinID::OneMap);
  GuildCombatMgr& war = GuildCombatMgr::Inst();
  const auto cells = [&](std::string_view part) {
    return layer->GetNode()->RequireChild(part)->GetComponentsInChildren<BaseItem>().Count();
  };
  // Refreshing before any data has been given has to leave both parts empty.
  layer->RefreshBuild();
  layer->RefreshMember();
  EXPECT_EQ(cells("Buildings"), 0);
  EXPECT_EQ(cells("Members"), 0);

  UnionWarBuilding tower;
  tower.set_type(UnionWarBuilding::BuildingType::Tower);
  tower.mutable_pos().set_x(70);
  tower.mutable_pos().set_z(40);
  war.Buildings = List<UnionWarBuilding>{tower};
  Vector3PB member;
  member.set_x(50);
  member.set_z(50);
  // Two members on the same spot still count as two signs.
  war.MemberInfo = List<Vector3PB>{member, member};
  war.OnRevBuildingSign();
  layer->RefreshBuild();
  layer->RefreshMember();
  ASSERT_EQ(cells("Buildings"), 1);
  EXPECT_EQ(cells("Members"), 2);
  const Ref<Node> sign = layer->GetNode()->RequireChild("Buildings")->GetComponentsInChildren<BaseItem>()[0]->GetNode();
  EXPECT_NEAR(sign->Position().x, view->convertCrood({70, 0, 40}).x, 0.01f);
  // The sign stands two units in front of its parent, on top of being placed by x and z.
  EXPECT_NEAR(sign->Position().z, sign->Parent()->Position().z - 2, 0.01f);
  war.Buildings.reset();
  war.MemberInfo.reset();
}

}  // namespace
}  // namespace kelm
