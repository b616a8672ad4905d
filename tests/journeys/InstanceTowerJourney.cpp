// The Spire from the player's side: its panel in the instance window with the floors around the current one and the
// best floors, a floor climbed and won, and the next floor entered from the result.
#include <gmock/gmock.h>

#include "config/tables/Map.h"
#include "engine/scene/Scene.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/windows/InstanceTowerUI.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kSpireMap = 7200102;
constexpr int kFloor1 = 7200211;
constexpr int kFloor2 = 7200212;
constexpr int kFloor3 = 7200213;
constexpr int kFloor4 = 7200214;
constexpr int kHealingDraught = 180101001;

class AtTheSpire : public LoggingIn {
 protected:
  AtTheSpire() {
    Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
    EnterWorld();
  }

  static int MapId() { return SceneMgr::Inst().mapConfig ? SceneMgr::Inst().mapConfig->mapId : 0; }

  void OpenTheTower() {
    player.Open(WinID::Instance, New<InstanceParam>());
    player.Tap("The Spire");
    ASSERT_TRUE(player.Find("Tower")) << "the tower group shows its own panel";
  }

  // The floors the panel shows, by their rows' ids.
  static List<int> ShownFloors() {
    List<int> floors;
    const auto panel = Scene::FindComponents<InstanceTowerUI>().First();
    if (!panel || !panel->IsShown()) return floors;
    for (int index = 0; index < 3; ++index) {
      const auto cell = panel->instanceItemContainer->getBaseItem(index);
      if (!cell || !cell->GetNode()->IsActiveSelf()) continue;
      if (const auto floor = As<InstanceItem>(cell->m_Data)) floors.Add(floor->id);
    }
    return floors;
  }

  // The floors whose rows show the mark of a state: a floor not reached, the current one, or one the server has
  // opened. Only the current floor's picture is in colour.
  enum FloorState { kClosed, kCurrent, kOpened };
  static List<int> FloorsMarked(FloorState state) {
    List<int> floors;
    for (const auto& cell : Scene::FindComponents<InstanceTowerItemUI>()) {
      const auto floor = As<InstanceItem>(cell->m_Data);
      if (!floor || !cell->IsShown() || !cell->stateObjs[state]->IsActiveSelf()) continue;
      floors.Add(floor->id);
      EXPECT_EQ(cell->iconObj->IsGray(), state != kCurrent) << floor->id;
    }
    return floors;
  }
  static List<int> CurrentFloors() { return FloorsMarked(kCurrent); }

  // Kills the floor's rats, as the player's blows would; the instance screen counts the rats left after each.
  void ClearTheFloor() {
    SandboxInstances& instances = SandboxInstances::Of(server);
    SandboxWorld& world = SandboxWorld::Of(server);
    Await("the floor's rats", [&] { return instances.run && !instances.run->alive.IsEmpty(); });
    for (const uint64_t id : List<uint64_t>(instances.run->alive)) {
      world.SetHealth(world.Find(id), 0);
      instances.Killed(server, id);
      server.Settle();
      player.Settle();
      if (instances.run && !instances.run->alive.IsEmpty()) {
        EXPECT_EQ(InstanceMgr::Inst().CurInstanceData()->leftMonster, instances.run->alive.Count()) << "rats left";
      }
    }
    player.Settle();
  }
};

JOURNEY(AtTheSpire, InstanceTowerPanelClimbedFloorByFloor) {
  OpenTheTower();
  EXPECT_TRUE(player.Sees("No floor passed yet"));
  EXPECT_TRUE(player.Sees("Ada Brook")) << "the server's best climber";
  EXPECT_FALSE(player.Sees("Bosses")) << "the floors have no bosses, so the list hides with its caption";
  EXPECT_FALSE(player.Find("TowerEntryItem")) << "the climb counts no entries, so no item buys one";
  EXPECT_EQ(ShownFloors(), (List<int>{kFloor2, kFloor1})) << "at the bottom, the first floor and the one above it";
  EXPECT_EQ(CurrentFloors(), List<int>{kFloor1});
  player.Shot("journey/instance-tower");

  player.Tap("Climb");
  server.Expect<Duplicate_EnterReq>();
  Await("the first floor", [] { return MapId() == kSpireMap && IsInWorld(); });
  EXPECT_EQ(InstanceMgr::Inst().curInstanceId, kFloor1);
  EXPECT_FALSE(player.Find("ExploitShopOpen")) << "the Spire has no exploit shop";
  // Every floor is the same room: the player is told which one this is.
  Await("the floor's name", [&] { return player.Sees("The Spire, floor 1 of 4"); });
  const auto draughts = [] { return BagMgr::Inst().GetBagItemCount(kHealingDraught); };
  const int before = draughts();
  ClearTheFloor();
  Await("the win panel", [&] { return player.Sees("Floor cleared"); });
  // What the floor gave is in the bag, and the player is told so.
  Await("the floor's spoils", [&] { return player.Sees("Gained Healing Draught ×2"); });
  EXPECT_EQ(draughts(), before + 2);
  player.Shot("journey/instance-tower-spoils");
  ASSERT_TRUE(player.CanTap("Next floor")) << "a won floor below the top goes on";
  player.Shot("journey/instance-tower-won");
  player.Tap("Next floor");
  EXPECT_EQ(server.Expect<Duplicate_EnterReq>().duplicate_id(), kFloor2);
  server.Settle();
  player.Settle();
  EXPECT_EQ(InstanceMgr::Inst().curInstanceId, kFloor2);
  EXPECT_FALSE(player.Shows(WinID::InstanceResult)) << "the floor below's result ends with it";
  Await("the second floor's rats", [&] { return SandboxInstances::Of(server).run->wave == 1; });
  Await("the second floor's name", [&] { return player.Sees("The Spire, floor 2 of 4"); });

  // Lost on the second floor, the panel stands at the second floor between the first and the third.
  SandboxInstances::Of(server).Finish(server, false);
  Await("the fail panel", [&] { return player.Sees("Defeat"); });
  RunSeconds(10.5f);
  server.Expect<Duplicate_LeaveReq>();
  Await("the field", [] { return MapId() != kSpireMap && IsInWorld(); });
  const auto tower = InstanceMgr::Inst().towerGroup();
  ASSERT_TRUE(tower);
  EXPECT_EQ(tower->maxFloor, 1);
  EXPECT_EQ(tower->towerInstanceId, kFloor2);
  OpenTheTower();
  EXPECT_EQ(ShownFloors(), (List<int>{kFloor3, kFloor2, kFloor1})) << "three floors, highest first";
  EXPECT_EQ(CurrentFloors(), List<int>{kFloor2}) << "the floor climbed before is current no more";
  EXPECT_EQ(FloorsMarked(kOpened), (List<int>{kFloor3, kFloor1})) << "the floors around it";
  EXPECT_FALSE(player.Sees("No floor passed yet"));
  const Ref<Node> myBest = player.Find("MyBestFloor");
  ASSERT_TRUE(myBest);
  EXPECT_EQ(myBest->GetComponent<sp2dUILabel>()->GetText(), "1");
  player.Shot("journey/instance-tower-again");

  // The server's best is everyone's: a climb above Ada Brook's makes the player's own the best, at once.
  Duplicate_LadderUpdate higher;
  higher.mutable_ladder_update().set_history_layer(3);
  higher.mutable_ladder_update().mutable_dup().set_dupliate_id(kFloor4);
  server.Push(higher);
  EXPECT_THAT(player.Texts(WinID::Instance),
              testing::IsSupersetOf<std::string>({"Server best", "3", Role().info.playername()}));
  EXPECT_FALSE(player.Sees("Ada Brook"));

  // A new best climb on the server is shown while the panel stands open.
  Duplicate_NotifyHistoryLayerRsp best;
  best.set_max_layer(4);
  best.set_name("Tomas Reed");
  server.Push(best);
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  EXPECT_FALSE(player.Sees("Ada Brook"));
  EXPECT_THAT(player.Texts(WinID::Instance), testing::IsSupersetOf({"Server best", "4", "Tomas Reed"}));

  // With every floor passed the server names no floor: the tower reads as climbed, its top floor passed with the tick
  // of a tower climbed, and nothing is left to enter.
  EXPECT_FALSE(player.Find("AllPassed")) << "floors are left to climb";
  EXPECT_TRUE(player.CanTap("Climb"));
  Duplicate_LadderUpdate climbed;
  climbed.mutable_ladder_update().set_history_layer(4);
  server.Push(climbed);
  EXPECT_TRUE(player.Find("AllPassed"));
  EXPECT_EQ(CurrentFloors(), List<int>()) << "no floor is current";
  EXPECT_TRUE(FloorsMarked(kOpened).Contains(kFloor4)) << "the top floor reads passed";
  EXPECT_FALSE(player.Find("Climb")) << "nothing to enter";
  EXPECT_TRUE(player.Sees("Every floor climbed"));
  player.Shot("journey/instance-tower-climbed");
  // The top floor has none above it: its row and the one below, and no empty row over them.
  const auto panel = Scene::FindComponents<InstanceTowerUI>().First();
  int rows = 0;
  for (int index = 0; index < 3; ++index) {
    const auto cell = panel->instanceItemContainer->getBaseItem(index);
    rows += cell && cell->GetNode()->IsActiveInHierarchy();
  }
  EXPECT_EQ(rows, 2);
}

}  // namespace
}  // namespace kelm
