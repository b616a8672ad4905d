#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "hud/minimap/MiniMap.h"
#include "protocol/GuildWar.h"
#include "tests/support/InWorld.h"
#include "tests/world/actors/StatesTest.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/sp2dTeleport.h"

namespace kelm {
namespace {

TEST_F(InWorld, AMarkOnTheMinimapCoversLittleOfIt) {
  RunSeconds(0.5f);
  const Ref<Camera> camera =
      player.Find("MapInfo")->GetComponentInChildren<MiniMap>()->GetNode()->GetComponentInChildren<Camera>();
  const float view = 2 * camera->orthographicSize;
  const Ref<PlainSprite> arrow = GameData::player()->GetMinimap()->gameObject()->GetComponent<PlainSprite>();
  ASSERT_TRUE(arrow && arrow->IsEnabled());
  const Vec3 size = arrow->WorldBounds().size;
  EXPECT_GT(size.x, 0.02f * view);
  EXPECT_LT(std::max(size.x, size.z), 0.1f * view) << size.x << " by " << size.z;
  // A mark keeps its size whatever the size of whom it marks.
  GameData::player()->set_scale(Vec3(3));
  RunSeconds(0.5f);
  EXPECT_NEAR(arrow->WorldBounds().size.x, size.x, 1e-3f * view);
}

// The player's own arrow lies on the minimap and turns as the player turns.
TEST_F(InWorld, ThePlayersArrowOnTheMinimapTurnsWithThePlayer) {
  RunSeconds(0.5f);
  const Ref<Player> hero = GameData::player();
  const Ref<Node> arrow = hero->GetMinimap()->gameObject();
  const auto pointing = [&](float yaw) {
    hero->set_rotate({0, yaw, 0});
    RunSeconds(1);  // the player turns smoothly
    return arrow->Rotation() * kUp;
  };
  const Vec3 north = pointing(0);
  const Vec3 east = pointing(90);
  EXPECT_NEAR(north.y, 0, 0.01f) << "the arrow lies flat";
  EXPECT_NEAR(Dot(north, east), 0, 0.01f) << "a quarter turn of the player turns the arrow by as much";
}

// A teleporter's mark tells a way out to another map from one that leads nowhere.
TEST_F(InWorld, ATeleportersMarkTellsAWayToAnotherMap) {
  const auto markFor = [](int mapId) -> std::string {
    Node::Create("door")->AddComponent<sp2dTeleport>()->SetToMapID(mapId, false);
    const Ref<Node> markers = Scene::FindNode("sp2dTeleport");
    if (!markers || markers->ChildCount() == 0) return "";
    return markers->Child(markers->ChildCount() - 1)->GetComponent<PlainSprite>()->SpriteName();
  };
  EXPECT_EQ(markFor(100002), "ditu_biaos3");
  EXPECT_EQ(markFor(0), "ditu_biaos9");
}

using MinimapMarks = StatesTest;

// In a guild war a building's mark follows the news of the buildings, and a creature's keeps its own picture.
TEST_F(MinimapMarks, AGuildWarBuildingsMarkFollowsTheNewsOfTheBuildings) {
  constexpr uint32_t kGuild = 7;
  const Ref<Actor> tower = AddMonster({.monsterID = 4712, .parentType = 18, .monsterType = 1});
  tower->GetProperty()->set_unionID(kGuild);
  const Ref<Actor> boar = AddMonster({.monsterID = 4713});
  const auto mark = [](const Ref<Actor>& actor) {
    const Ref<PlainSprite> sprite = actor->GetMinimap()->gameObject()->GetComponent<PlainSprite>();
    return sprite->IsEnabled() ? sprite->SpriteName() : "";
  };
  tower->GetMinimap()->Update(tower);
  boar->GetMinimap()->Update(boar);
  EXPECT_EQ(mark(tower), "") << "no building is known yet";
  const std::string creature = mark(boar);
  ASSERT_NE(creature, "");

  GuildCombatMgr& war = GuildCombatMgr::Inst();
  UnionWarBuilding building;
  building.set_type(UnionWarBuilding::BuildingType::Tower);
  building.set_unionid(kGuild);
  building.set_state(UnionWarBuilding::BuildingState::Live);
  war.Buildings = List<UnionWarBuilding>{building};
  war.OnRevBuildingSign();
  EXPECT_NE(mark(tower), "");
  EXPECT_EQ(mark(boar), creature);
  war.Buildings.reset();
}

}  // namespace
}  // namespace kelm
