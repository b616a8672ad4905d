// Leaving an instance that was entered by its window, not by walking into an entry area, brings the role back to the
// map and the spot it went in from.
#include <cmath>

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/actors/monsters/Monster.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kTown = 100001;
constexpr int kGuildhold = 210189001;
constexpr int kBarrow = 7200201;

int MapId() { return SceneMgr::Inst().mapConfig ? SceneMgr::Inst().mapConfig->mapId : 0; }

class LeavingAnInstance : public LoggingIn {
 protected:
  // Enters the Barrow by its window from there, leaves it, and checks where the role stands then.
  void GoInAndOutFrom(int mapId, Vec3 at) {
    Role().info.set_mapId(static_cast<uint32_t>(mapId));
    Role().info.set_posX(at.x);
    Role().info.set_posZ(at.z);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
    EnterWorld();
    ASSERT_EQ(MapId(), mapId);
    const Vec3 before = ActorMgr::Inst().GetPlayerMain()->GetPosition();
    InstanceMgr::Inst().RequestEnterInstance(kBarrow, 0, 0);
    server.Expect<Duplicate_EnterReq>();
    Await("the barrow", [] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); });
    InstanceMgr::Inst().RequestInstanceLeave();
    server.Expect<Duplicate_LeaveReq>();
    Await("out of the barrow", [] { return IsInWorld() && !SceneMgr::Inst().IsDuplicate(); });
    EXPECT_EQ(MapId(), mapId) << "not at the vale's fort gate";
    const Vec3 after = ActorMgr::Inst().GetPlayerMain()->GetPosition();
    EXPECT_LT(std::hypot(after.x - before.x, after.z - before.z), 1.0f) << "where it went in";
  }
};

TEST_F(LeavingAnInstance, FromTheGuildholdComesBackToTheGuildhold) { GoInAndOutFrom(kGuildhold, {20, 0, 18}); }

TEST_F(LeavingAnInstance, FromTheTownComesBackToTheTown) { GoInAndOutFrom(kTown, {60, 0, 52}); }

// A dungeon opens on a place of its own, named as it is, not on the barrow's hollow; the quarry is walked into.
TEST_F(LeavingAnInstance, EachDungeonHasAPlaceOfItsOwn) {
  constexpr int kBarrowMap = 7200101;
  const struct {
    int instance;
    const char* place;
  } dungeons[] = {{7200202, "Fort Cellars"}, {7300202, "Sunken Crypt"},    {7300203, "Dragon Roost"},
                  {7300204, "Old Quarry"},   {150271001, "The Old Mill"},  {150271002, "The Old Mill"},
                  {150110011, "The Plague"}, {7200801, "The Cloud Train"}, {7300201, "Hollow Mine"}};
  for (const auto& dungeon : dungeons) {
    const auto row = ConfigMgr::GetDuplicateDuplicateCfg(dungeon.instance);
    ASSERT_TRUE(row) << dungeon.instance;
    EXPECT_NE(row->sceneResource, kBarrowMap) << dungeon.place;
    const auto map = ConfigMgr::GetMapMapCfg(row->sceneResource);
    ASSERT_TRUE(map) << dungeon.place;
    EXPECT_EQ(map->mapName, dungeon.place);
  }

  Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
  EnterWorld();
  InstanceMgr::Inst().RequestEnterInstance(7300204, 0, 0);
  server.Expect<Duplicate_EnterReq>();
  Await("the quarry", [] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); });
  EXPECT_EQ(SceneMgr::Inst().mapConfig->mapName, "Old Quarry");
  player.Shot("instance-old-quarry");
}

// A won run whose row shows no rewards leaves the first two kinds of stacking item, two of each, and they are in the
// bag: what the spoils window shows as picked up is the role's. Every dungeon of the content names its spoils, so the
// Cellars' row is made to show none here.
TEST_F(InWorld, ARunWonWithNoRewardsShownLeavesTheFirstStackingItemsInTheBag) {
  constexpr int kCellars = 7200202;
  ConfigMgr::GetDuplicateDuplicateCfg(kCellars)->itemsShow.clear();
  List<uint32_t> stacking;
  for (const auto& item : ConfigMgr::Inst().ItemItem.configs()) {
    if (item->stackLimit > 1 && stacking.Count() < 2) stacking.Add(static_cast<uint32_t>(item->id));
  }
  const auto held = [&](uint32_t id) {
    int count = 0;
    for (const auto& [place, stack] : SandboxBag::Of(server).items)
      count += stack.item_id() == id ? stack.item_num() : 0;
    return count;
  };
  List<int> before;
  for (const uint32_t id : stacking) before.Add(held(id));
  SandboxInstances& instances = SandboxInstances::Of(server);
  instances.Enter(server, kCellars, 0);
  instances.Finish(server, true);
  List<uint32_t> picked;
  for (const ItemProtoInfo& item : instances.run->picked) {
    picked.Add(item.item_id());
    EXPECT_EQ(item.item_num(), 2u);
  }
  EXPECT_EQ(picked, stacking);
  for (int i = 0; i < stacking.Count(); ++i) EXPECT_EQ(held(stacking[i]), before[i] + 2) << stacking[i];
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// The Twin Wardens' goal names both wardens: after the Trial Hall's own monsters both come in the last wave, the first
// to fall is ticked off on the goal panel while the stage goes on, and only the second one's fall clears it.
TEST_F(InWorld, AStageIsClearedWhenTheLastBossItsGoalNamesHasFallen) {
  constexpr int kWardens = 7400213;
  constexpr int kDawn = 7400501;
  constexpr int kDusk = 7400502;
  constexpr int kHound = 7400505;
  server.Push(Duplicate_SingleLadderUpdateRsp());
  InstanceMgr::Inst().RequestEnterInstance(kWardens, 0, 0);
  server.Settle();
  Await("the stage", [] { return IsInWorld() && InstanceMgr::Inst().curInstanceId == kWardens; });
  SandboxInstances& instances = SandboxInstances::Of(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto killAll = [&](const auto& which) {
    for (const uint64_t id : List<uint64_t>(instances.run->alive)) {
      if (!which(world.Find(id)->configId)) continue;
      world.SetHealth(world.Find(id), 0);
      instances.Killed(server, id);
    }
    server.Settle();
    player.Settle();
  };
  Await("the first wave", [&] { return instances.run && !instances.run->alive.IsEmpty(); });
  // The hall's own hounds come first, not the barrow's rats.
  for (const uint64_t id : instances.run->alive) EXPECT_EQ(world.Find(id)->configId, kHound);
  killAll([](int) { return true; });
  Await("the wardens", [] {
    return ActorMgr::Inst().GetMonsterbyId(kDawn) != nullptr && ActorMgr::Inst().GetMonsterbyId(kDusk) != nullptr;
  });
  const auto fallen = [] {
    List<int> bosses;
    for (const auto& state : InstanceMgr::Inst().CurInstanceData()->bossStateList) {
      if (state.state() == 1) bosses.Add(static_cast<int>(state.mons_id()));
    }
    return bosses;
  };

  killAll([](int config) { return config == kDawn; });
  EXPECT_FALSE(instances.run->ended) << "the Warden of Dusk still stands";
  EXPECT_FALSE(player.Shows(WinID::InstanceResult));
  EXPECT_EQ(fallen(), List<int>({kDawn}));

  killAll([](int config) { return config == kDusk; });
  EXPECT_TRUE(instances.run->ended && instances.run->won);
  Await("the result", [&] { return player.Shows(WinID::InstanceResult); });
  EXPECT_EQ(fallen(), List<int>({kDawn, kDusk}));
}

// On the cloud train each wave's count is of the monsters that came in it: the panel reads none down of all of them,
// and one more down for each that falls. Each count names the train's boss too.
TEST_F(InWorld, TheCloudTrainsWaveCountsTheMonstersThatCame) {
  constexpr int kCloudTrain = 7200801;
  SandboxInstances& instances = SandboxInstances::Of(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  instances.Enter(server, kCloudTrain, 0);
  Await("the first wave", [&] { return instances.run && !instances.run->alive.IsEmpty(); });
  server.Settle();
  player.Settle();
  const DupCloudWaveProto& shown = InstanceMgr::Inst().CurInstanceData()->CloudWaveInfo;
  const int came = instances.run->alive.Count();
  EXPECT_EQ(InstanceMgr::Inst().CurInstanceData()->WaveTotalMonster, came) << "as the wave was announced";
  EXPECT_EQ(shown.total_mons(), static_cast<uint32_t>(came));
  EXPECT_EQ(shown.mons_die(), 0u);
  ASSERT_FALSE(instances.run->bosses.IsEmpty());
  EXPECT_EQ(shown.boss_lst().Count(), instances.run->bosses.Count()) << "the boss that the panel names";
  const uint64_t first = instances.run->alive.First();
  world.SetHealth(world.Find(first), 0);
  instances.Killed(server, first);
  server.Settle();
  player.Settle();
  EXPECT_EQ(shown.total_mons(), static_cast<uint32_t>(came));
  EXPECT_EQ(shown.mons_die(), 1u);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// Back at the start after a death, the hero stays there until the player sends her on: nothing walks her back to the
// boss that felled her, not even the way to it that her attack had set out on, and her attack does not go on.
TEST_F(InWorld, BackAtTheStartAfterADeathTheHeroStaysThere) {
  constexpr int kMine = 7300201;
  constexpr int kMineMap = 7300101;
  constexpr int kCryptLord = 7300501;
  InstanceMgr::Inst().RequestEnterInstance(kMine, 0, 0);
  server.Settle();
  Await("the mine", [] { return IsInWorld() && MapId() == kMineMap; });
  SandboxInstances& instances = SandboxInstances::Of(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  Await("the first wave", [&] { return instances.run && !instances.run->alive.IsEmpty(); });
  for (const uint64_t id : List<uint64_t>(instances.run->alive)) {
    world.SetHealth(world.Find(id), 0);
    instances.Killed(server, id);
  }
  Await("the lord", [] { return ActorMgr::Inst().GetMonsterbyId(kCryptLord) != nullptr; });
  // She falls in the middle of her attack on the lord.
  const auto lord = ActorMgr::Inst().GetMonsterbyId(kCryptLord);
  ActorMgr::Inst().GetPlayerMain()->CurrentSelectedActorId = lord->GetActorId();
  Await("the attack button", [&] { return player.CanTap("Attack"); });
  player.Tap("Attack");
  RunSeconds(1);
  instances.KillPlayer(server);
  Await("the relive window", [&] { return player.Shows(WinID::InstanceRelive); });
  EXPECT_EQ(ActorMgr::Inst().GetPlayerMain()->CurrentSelectedActorId, 0u) << "the fall ends her attack";
  player.Tap("Back to the start");
  Await("the relive", [] { return !ActorMgr::Inst().GetPlayerMain()->IsDead(); });
  server.ForgetRequests();
  const Vec3 start = ActorMgr::Inst().GetPlayerMain()->GetPosition();
  RunSeconds(7);
  const Vec3 now = ActorMgr::Inst().GetPlayerMain()->GetPosition();
  EXPECT_LT(std::hypot(now.x - start.x, now.z - start.z), 0.5f) << "walked off towards the lord";
  EXPECT_FALSE(player.Sees("Finding the way"));
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << "her attack went on by itself";
}

}  // namespace
}  // namespace kelm
