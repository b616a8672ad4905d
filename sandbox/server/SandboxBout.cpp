#include "sandbox/server/SandboxBout.h"

#include <algorithm>
#include <memory>
#include <random>

#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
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

struct Bout {
  uint64_t rivalId = 0;
  uint32_t rivalPower = 0;
  int round = 0;
  std::function<void(bool)> ended;
  std::mt19937 luck{std::random_device{}()};
};

// What one blow takes of a side whose whole health is `whole`.
uint64_t Blow(Bout& bout, uint64_t whole, double strikerPower, double otherPower) {
  const double share = 2 * kEvenBlow * strikerPower / std::max(strikerPower + otherPower, 1.0);
  const double luck = std::uniform_real_distribution(kLeastLuck, kMostLuck)(bout.luck);
  return std::max<uint64_t>(1, static_cast<uint64_t>(static_cast<double>(whole) * share * luck));
}

void Round(SandboxServer& server, const std::shared_ptr<Bout>& bout) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const SandboxWorld::Creature rival = world.Find(bout->rivalId);
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!rival || !role) return;  // the role has left, and the fight with it
  const double rolePower = role->Attribute(P_FIGHT_POWER);
  const double rivalPower = bout->rivalPower;
  const uint64_t roleWhole = std::max(role->Attribute(P_MAX_HP), 1u);
  const uint64_t roleHealth = role->Attribute(P_HP);

  const uint64_t rivalLeft =
      rival->health - std::min(rival->health, Blow(*bout, rival->maxHealth, rolePower, rivalPower));
  const uint64_t roleLeft =
      std::max<uint64_t>(1, roleHealth - std::min(roleHealth, Blow(*bout, roleWhole, rivalPower, rolePower)));
  world.SetHealth(rival, rivalLeft);
  if (rivalLeft > 0) world.SetPlayerHealth(static_cast<uint32_t>(roleLeft));

  const bool over = rivalLeft == 0 || roleLeft <= 1 || ++bout->round >= kRounds;
  if (!over) {
    server.Later(kRoundSeconds, [&server, bout] { Round(server, bout); });
    return;
  }
  const bool won = rivalLeft == 0 || (roleLeft > 1 && static_cast<double>(roleLeft) / static_cast<double>(roleWhole) >
                                                          static_cast<double>(rivalLeft) /
                                                              static_cast<double>(std::max(rival->maxHealth, 1ul)));
  world.SetPlayerHealth(static_cast<uint32_t>(roleWhole));
  bout->ended(won);
}

}  // namespace

uint64_t RivalHealth(uint32_t level) { return kBaseHealth + kHealthPerLevel * level; }

void Start(SandboxServer& server, uint64_t rivalId, uint32_t rivalPower, std::function<void(bool won)> ended) {
  auto bout = std::make_shared<Bout>();
  bout->rivalId = rivalId;
  bout->rivalPower = rivalPower;
  bout->ended = std::move(ended);
  server.Later(kRoundSeconds, [&server, bout] { Round(server, bout); });
}

}  // namespace kelm::SandboxBout
