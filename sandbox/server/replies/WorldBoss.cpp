// The world bosses: each stands in its lair on the field while it lives, until it is killed, and comes back after its
// cool-down, on the server's clock; the role watches one. Every change of state is told to the client.
#include <optional>

#include "base/Text.h"
#include "config/tables/Mapboss.h"
#include "engine/scene/Clock.h"
#include "protocol/Activities.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kField = 100002;

uint64_t Now() { return Clock::UtcNow().UnixSeconds(); }

int MonsterOf(uint32_t bossId) {
  const auto row = ConfigMgr::GetMapbossBosslistCfg(static_cast<int>(bossId));
  return row ? row->monsterid : 0;
}

// Where the boss stands on the field: its placement in the field's map, which gives the ground's height there.
std::optional<Vec3> LairOf(uint32_t bossId) {
  const int monster = MonsterOf(bossId);
  const PackedContent::Map field = PackedContent::ReadMap(kField);
  const int at =
      field.monsters.FindIndex([monster](const PackedContent::Placement& each) { return each.id == monster; });
  if (monster == 0 || at < 0 || field.monsters[at].points.IsEmpty()) return std::nullopt;
  return field.monsters[at].points.First();
}

bool OnTheField(SandboxServer& server) {
  return server.State<Accounts>().playing && server.State<Accounts>().Playing().info.mapId() == kField;
}

void PlaceBoss(SandboxWorld& world, uint32_t bossId) {
  if (const std::optional<Vec3> lair = LairOf(bossId)) world.AddMonster(MonsterOf(bossId), *lair);
}

// The map places each boss in its lair; it comes back by its own cool-down, not as the map's beasts do, and one that
// is dead is not there.
void TakeOverTheBosses(SandboxServer& server, SandboxWorld& world) {
  if (!OnTheField(server)) return;
  for (const SandboxBosses::Boss& boss : SandboxBosses::Of(server).All()) {
    for (const SandboxWorld::Creature& monster : world.All(SandboxCreature::Kind::Monster)) {
      if (monster->configId != MonsterOf(boss.id)) continue;
      monster->placement = -1;
      if (!boss.alive) world.Remove(monster);
    }
  }
}

const bool kFurnishes = SandboxWorld::Furnish(&TakeOverTheBosses);

GetMBInfoNotify Notice(SandboxServer& server) {
  SandboxBosses& bosses = SandboxBosses::Of(server);
  GetMBInfoNotify notice;
  notice.set_retCode(0);
  for (const SandboxBosses::Boss& boss : bosses.All()) {
    MBInfo& info = notice.bossInfos().Emplace();
    info.set_bossId(boss.id);
    info.set_status(boss.alive ? 1 : 0);
    info.set_bossMap(kField);
    if (const std::optional<Vec3> lair = LairOf(boss.id)) info.set_bossPos(ToMessage(*lair));
    info.set_reliveTime(boss.alive ? 0 : boss.reliveTime);
  }
  notice.set_myWatchMBId(bosses.watched);
  return notice;
}

ANSWER(GetMBInfoReq) { client.Send(Notice(server)); }

// No answer: the next notice carries the watched boss.
ANSWER(SetWatchMBReq) {
  SandboxBosses::Of(server).watched = request.bossId();
  server.Later(1, [&server] { SandboxBosses::Of(server).Notify(server); });
}

GM_VERB(boss, "id, seconds: that world boss dies and returns after so many seconds") {
  const auto id = ParseUInt(args.GetOr(0));
  const auto seconds = ParseUInt(args.GetOr(1, "600"));
  if (!id || !seconds || !ConfigMgr::GetMapbossBosslistCfg(static_cast<int>(*id))) {
    return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  }
  SandboxBosses::Of(server).Kill(server, *id, *seconds);
  return 0;
}

}  // namespace

SandboxBosses& SandboxBosses::Of(SandboxServer& server) { return server.State<SandboxBosses>(); }

std::vector<SandboxBosses::Boss>& SandboxBosses::All() {
  if (bosses.empty()) {
    for (const auto& row : ConfigMgr::Inst().MapbossBosslist.configs()) {
      bosses.push_back({.id = static_cast<uint32_t>(row->bosid)});
    }
  }
  return bosses;
}

void SandboxBosses::Kill(SandboxServer& server, uint32_t bossId, uint32_t returnsIn) {
  int death = 0;
  for (Boss& boss : All()) {
    if (boss.id != bossId) continue;
    boss.alive = false;
    boss.reliveTime = Now() + returnsIn;
    death = ++boss.deaths;
  }
  // One that falls by the game master's word leaves the field as well.
  if (OnTheField(server)) {
    SandboxWorld& world = SandboxWorld::Of(server);
    for (const SandboxWorld::Creature& monster : world.All(SandboxCreature::Kind::Monster)) {
      if (monster->configId == MonsterOf(bossId) && monster->health > 0) world.Remove(monster);
    }
  }
  Notify(server);
  server.Later(returnsIn, [&server, bossId, death] {
    SandboxBosses& bosses = SandboxBosses::Of(server);
    for (Boss& boss : bosses.All()) {
      if (boss.id != bossId || boss.deaths != death) continue;
      boss.alive = true;
      if (OnTheField(server)) PlaceBoss(SandboxWorld::Of(server), bossId);
    }
    bosses.Notify(server);
  });
}

void SandboxBosses::Killed(SandboxServer& server, int monsterId) {
  for (const auto& row : ConfigMgr::Inst().MapbossBosslist.configs()) {
    if (row->monsterid == monsterId) Of(server).Kill(server, static_cast<uint32_t>(row->bosid), row->refreshCD);
  }
}

void SandboxBosses::Notify(SandboxServer& server) {
  const Ptr<SandboxPeer> peer = server.Peer();
  if (peer && peer->IsOpen() && server.State<Accounts>().playing) peer->Send(Notice(server));
}

}  // namespace kelm
