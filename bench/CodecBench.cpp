// Decodes and encodes a batch of 100 creatures with our message classes, and with those that protoc writes.
#include <benchmark/benchmark.h>

#include "World.pb.h"
#include "protocol/World.h"

namespace kelm {
namespace {

// Larger than 32 bits can hold, so the ids need the full 64-bit type.
constexpr uint64_t kFirstActorId = 7'000'000'000;

// A template, because players, monsters and NPCs are separate classes that merely share these
// setters.
template <class Creature>
void Place(Creature& creature, int index) {
  creature.set_posX(1.5f * index);
  creature.set_posY(2);
  creature.set_posZ(300.0f - index);
  creature.set_mspeed(5.5f);
  // Only indexes divisible by 3 are moving, 34 of the 100. The rest never touch actormove.
  if (index % 3 != 0) return;

  ActorMove& move = creature.mutable_actormove();
  move.set_cid(kFirstActorId + index);
  move.set_speed(5.5f);
  for (int step = 1; step <= 3; ++step) {
    // Add returns the stored point, which is then filled in place. Creature 3 stands at x 4.5 and
    // its path runs through 5.5, 6.5 and 7.5; y is never set.
    Vector3PB& point = move.path().Add({});
    point.set_x(1.5f * index + step);
    point.set_z(300.0f - step);
  }
}

CreaturesCreateData::Player MakePlayer(int index) {
  CreaturesCreateData::Player player;
  player.set_playerId(kFirstActorId + index);
  player.set_playername("Wanderer" + std::to_string(index));
  player.set_unionname("The Lantern Bearers");
  player.set_prof(1 + index % 5);
  player.set_level(20 + index);
  player.set_hp(41'000);
  player.set_maxhp(52'000);
  player.set_union_id(9001);
  player.set_fightValue(250'000);
  player.mutable_facade().set_weapon_id(110'101'001);
  player.mutable_facade().set_clothes_id(110'201'001);
  Place(player, index);
  return player;
}

CreaturesCreateData::Monster MakeMonster(int index) {
  CreaturesCreateData::Monster monster;
  monster.set_monsterCid(kFirstActorId + index);
  monster.set_monsterConfigId(200'100'001);
  monster.set_hp(90'000);
  monster.set_maxhp(90'000);
  monster.set_idx(index);
  Place(monster, index);
  return monster;
}

CreaturesCreateData::Npc MakeNpc(int index) {
  CreaturesCreateData::Npc npc;
  npc.set_npcCid(kFirstActorId + index);
  npc.set_npcConfigId(300'100'001);
  npc.set_level(60);
  Place(npc, index);
  return npc;
}

// The index runs on through the three lists, 0 to 39, 40 to 89 and 90 to 99, so no two creatures
// share an id.
std::string BatchBody() {
  CreaturesCreateData batch;
  for (int i = 0; i < 40; ++i) batch.players().Add(MakePlayer(i));
  for (int i = 40; i < 90; ++i) batch.monsters().Add(MakeMonster(i));
  for (int i = 90; i < 100; ++i) batch.npcs().Add(MakeNpc(i));
  return batch.Encode();
}

void Ours(benchmark::State& state) {
  const std::string body = BatchBody();
  std::string again;
  for (auto _ : state) Decode<CreaturesCreateData>(body).EncodeInto(again);
  // Checked after the timed loop, so the comparison costs the measurement nothing; it sees the
  // last pass's output.
  if (again != body) state.SkipWithError("the body changed");
}

void Protoc(benchmark::State& state) {
  const std::string body = BatchBody();
  std::string again;
  for (auto _ : state) {
    // A fresh message each pass, so building and freeing it is timed, as it is for the one Decode
    // returns in Ours.
    Baseline::CreaturesCreateData batch;
    // The partial calls skip protobuf's check for required fields. Their results are not read
    // here; the comparison below judges the outcome.
    batch.ParsePartialFromString(body);
    batch.SerializePartialToString(&again);
  }
  // The body came from our own Encode, so this passes only if both encoders write identical bytes,
  // field order included.
  if (again != body) state.SkipWithError("the body changed");
}

BENCHMARK(Ours)->Name("Codec/Ours");
BENCHMARK(Protoc)->Name("Codec/Protoc");

}  // namespace
}  // namespace kelm
