// What the instance manager costs where it runs often: a step of the player among usable monsters, all in range and
// all with their buttons up, and a drop list of many picked items, stacks of a few kinds among them.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "features/instances/InstanceDropLib.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/enumSceneSpriteType.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMiner = 7200503;  // a usable monster of the sandbox's barrow
constexpr int kBarrowMap = 7200101;

void UpdatePlayerPos(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  SandboxWorld& world = SandboxWorld::Of(client.server);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i)
    world.AddMonster(kMiner, world.PlayerPosition() + Vec3(0.02f * (i % 50), 0, 0.02f * (i / 50)));
  // The client makes the actors of a large crowd over many frames.
  if (!RunUntil([&] { return ActorMgr::Inst().GetCount(enumSceneSpriteType::MONSTER) >= count; }, 300)) {
    state.SkipWithError("the monsters have not all come");
    return;
  }
  // Inside an instance, where every usable monster is offered.
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::GetMapMapCfg(kBarrowMap);
  InstanceMgr& instances = InstanceMgr::Inst();
  instances.UpdatePlayerPos();
  for (auto _ : state) instances.UpdatePlayerPos();
  instances.RemoveAllMonster();
  scene.mapConfig = town;
  world.Clear();
  client.Await("an empty town", [] { return ActorMgr::Inst().GetCount(enumSceneSpriteType::MONSTER) == 0; });
}
BENCHMARK(UpdatePlayerPos)->Name("Instance/UpdatePlayerPos")->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void DropMerge(benchmark::State& state) {
  BenchClient::Get();
  // Ten stacking kinds, each picked many times, and as many pieces of equipment that keep one entry each.
  for (int kind = 0; kind < 10; ++kind) {
    ConfigMgr::Inst().ItemItem.Put({.id = 7299400 + kind, .name = "Spoil", .itemType = 2, .stackLimit = 99});
  }
  DupSingleDropProto drop;
  drop.set_charid(1);
  drop.set_name("Aldric");
  for (int i = 0; i < state.range(0); ++i) {
    ItemProtoInfo& item = drop.pick().Emplace();
    item.set_item_id(static_cast<uint32_t>(7299400 + i % 10));
    item.set_item_num(1);
  }
  const auto record = New<InstanceDropItem>();
  for (auto _ : state) record->InitNetData(drop);
}
BENCHMARK(DropMerge)->Name("Instance/DropMerge")->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
