#include "sandbox/server/SandboxBout.h"

#include <algorithm>
#include <memory>
#include <random>

#include "config/tables/Skill.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxPeer.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxWorld.h"

namespace kelm::SandboxBout {
namespace {

using enum PlayerAttr;

constexpr uint64_t kBaseHealth = 500;
constexpr uint64_t kHealthPerLevel = 40;
// The share of the other's whole health that a blow takes between equals.
constexpr double kEvenBlow = 0.16;
constexpr double kLeastLuck = 0.7;
constexpr double kMostLuck = 1.3;
// The most that one blow, luck included, takes of a side's whole health: the loser stands for the least rounds.
constexpr double kHardestBlow = 1.0 / (kLeastRounds + 0.5);
// The rival walks up to this far from the role before the first blow.
constexpr float kReach = 2.5f;
// The turn, from the rival's way in, of where it stands: about 70 degrees.
constexpr float kSideCos = 0.34f;
constexpr float kSideSin = 0.94f;
constexpr int kBasicAttack = 1;  // A skillType.
constexpr double kLeavePollSeconds = 0.5;

struct Bout {
  uint64_t rivalId = 0;
  uint32_t rivalPower = 0;
  int round = 0;
  int strike = 0;  // The rival's calling's normal attack, which it is seen to strike with; 0 for none.
  End end = End::Fall;
  std::function<void(bool)> ended;
  std::mt19937 luck{std::random_device{}()};
};

// What one blow takes of a side whose whole health is `whole`.
uint64_t Blow(Bout& bout, uint64_t whole, double strikerPower, double otherPower) {
  const double share = 2 * kEvenBlow * strikerPower / std::max(strikerPower + otherPower, 1.0);
  const double luck = std::uniform_real_distribution(kLeastLuck, kMostLuck)(bout.luck);
  const double taken = std::min(share * luck, kHardestBlow);
  return std::max<uint64_t>(1, static_cast<uint64_t>(static_cast<double>(whole) * taken));
}

// The normal attack of a calling, or 0.
int StrikeOf(int profession) {
  const auto skill = ConfigMgr::Inst().SkillSkill.configs().FirstWhere([profession](const SkillSkillConfig& row) {
    return row.profession == profession && row.skillType == kBasicAttack;
  });
  return skill ? skill->skillID : 0;
}

// The client sees the rival strike at the role; the blow's effect is the round's.
void ShowStrike(SandboxServer& server, const SandboxCreature& rival, const Bout& bout) {
  const Ptr<SandboxPeer> client = server.Peer();
  if (!client || bout.strike == 0) return;
  const SandboxWorld& world = SandboxWorld::Of(server);
  BroadcastSkillUse cast;
  cast.set_skillId(bout.strike);
  cast.set_userCid(rival.id);
  cast.targetCids() = {world.PlayerId()};
  cast.set_targetPos(ToMessage(world.PlayerPosition()));
  cast.set_dir(ToMessage(Normalized(Flat(world.PlayerPosition() - rival.position))));
  client->Send(cast);
}

// The client is told that the role fights, as a monster's bout tells it, so that what waits for the fight's end waits.
void TellFighting(SandboxServer& server, bool fighting) {
  const Ptr<SandboxPeer> client = server.Peer();
  if (!client) return;
  CreatureUpdateState state;
  state.set_isFightState(fighting ? CreatureUpdateState::enState::en_Yes : CreatureUpdateState::enState::en_Not);
  client->Send(state);
}

// The role walks out whole, but only once it has left the fight's map: the result is seen beside the health that the
// fight left, so that a defeat is never shown at full health. A role whose player has gone, from the line or to
// another role, is made whole at once, and the watch ends with it.
void HealOnLeaving(SandboxServer& server, const Ptr<SandboxRole>& role, uint32_t mapId) {
  if (!role) return;
  const uint32_t whole = std::max(role->Attribute(P_MAX_HP), 1u);
  const Ptr<SandboxPeer> line = server.Peer();
  if (server.State<Accounts>().playing != role || !line || !line->IsOpen()) {
    role->SetAttribute(PlayerAttr::P_HP, whole);
    return;
  }
  if (role->info.mapId() == mapId) {
    server.Later(kLeavePollSeconds, [&server, role, mapId] { HealOnLeaving(server, role, mapId); });
    return;
  }
  SandboxWorld::Of(server).SetPlayerHealth(whole);
}

void Round(SandboxServer& server, const std::shared_ptr<Bout>& bout) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const SandboxWorld::Creature rival = world.Find(bout->rivalId);
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!rival || !role) return TellFighting(server, false);  // the role has left, and the fight with it
  const double rolePower = role->Attribute(P_FIGHT_POWER);
  const double rivalPower = bout->rivalPower;
  const uint64_t roleWhole = std::max(role->Attribute(P_MAX_HP), 1u);
  const uint64_t roleHealth = role->Attribute(P_HP);
  ShowStrike(server, *rival, *bout);

  const uint64_t rivalLeft =
      rival->health - std::min(rival->health, Blow(*bout, rival->maxHealth, rolePower, rivalPower));
  const uint64_t lowest = bout->end == End::Yield ? 1 : 0;
  const uint64_t roleLeft =
      std::max(lowest, roleHealth - std::min(roleHealth, Blow(*bout, roleWhole, rivalPower, rolePower)));
  world.SetHealth(rival, rivalLeft);
  if (rivalLeft > 0 && roleLeft == 0) {
    // She falls to the rival's blow, which the client tells as a death by that player.
    SynAttrsAllClient death;
    death.set_name(rival->name);
    world.KillPlayer(death);
  } else if (rivalLeft > 0) {
    world.SetPlayerHealth(static_cast<uint32_t>(roleLeft));
  }

  const bool over = rivalLeft == 0 || roleLeft <= lowest || ++bout->round >= kRounds;
  if (!over) {
    server.Later(kRoundSeconds, [&server, bout] { Round(server, bout); });
    return;
  }
  const bool won =
      rivalLeft == 0 ||
      (roleLeft > lowest && static_cast<double>(roleLeft) / static_cast<double>(roleWhole) >
                                static_cast<double>(rivalLeft) / static_cast<double>(std::max(rival->maxHealth, 1ul)));
  TellFighting(server, false);
  bout->ended(won);
  HealOnLeaving(server, role, role->info.mapId());
}

}  // namespace

uint64_t RivalHealth(uint32_t level) { return kBaseHealth + kHealthPerLevel * level; }

void Start(SandboxServer& server, uint64_t rivalId, uint32_t rivalPower, End end, std::function<void(bool won)> ended) {
  auto bout = std::make_shared<Bout>();
  bout->rivalId = rivalId;
  bout->rivalPower = rivalPower;
  bout->end = end;
  bout->ended = std::move(ended);
  SandboxWorld& world = SandboxWorld::Of(server);
  // No one fights on horseback.
  if (const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
      role && role->info.facade().cur_horse_id() != 0) {
    role->info.mutable_facade().set_cur_horse_id(0);
    world.SendPlayerLooks();
  }
  // The rival comes across the ring to the role, and the rounds begin once it stands within reach.
  double walking = 0;
  if (const SandboxWorld::Creature rival = world.Find(rivalId)) {
    bout->strike = StrikeOf(rival->profession);
    const Vec3 role = world.PlayerPosition();
    const Vec3 away = Flat(rival->position - role);
    if (Length(away) > kReach) {
      // It stops off to one side, where the role does not hide it from a camera behind her.
      const Vec3 way = Normalized(away);
      const Vec3 side{way.x * kSideCos - way.z * kSideSin, 0, way.z * kSideCos + way.x * kSideSin};
      walking = world.Walk(rival, role + side * kReach);
    }
  }
  TellFighting(server, true);
  server.Later(std::max(walking, 0.0) + kRoundSeconds, [&server, bout] { Round(server, bout); });
}

}  // namespace kelm::SandboxBout
