// A fight between the playing role and one rival on an arena's or a duel's map. The role is set on foot, and the
// rival walks up to it and is seen to strike with its calling's normal attack. Every round each strikes the other,
// harder the greater its fight value is beside the other's, with some luck either way, until one is down or the
// rounds are over; then the one with more of its health left wins. The stronger side therefore usually wins, but
// no blow takes more than a fixed share of a side's health, so that even a newcomer against a far stronger rival
// fights for at least `kLeastRounds` rounds before she is down.
// In the arena the loser falls: the role is struck to 0 and lies dead until she walks out, whole. A duel is fought to
// a yield: there the role is never struck below 1 health.
//
//   SandboxBout::Start(server, rival->id, rivalPower, SandboxBout::End::Fall, [&server](bool won) { ... });
#pragma once

#include <cstdint>
#include <functional>

namespace kelm {

class SandboxServer;

namespace SandboxBout {

constexpr double kRoundSeconds = 1.5;
constexpr int kRounds = 12;
constexpr int kLeastRounds = 6;

// A rival's health, which grows with its level.
uint64_t RivalHealth(uint32_t level);
// How a bout ends for the side that loses it.
enum class End { Fall, Yield };

// Plays the rounds while the rival stands in the world; `ended` is told once, unless the role leaves first.
void Start(SandboxServer& server, uint64_t rivalId, uint32_t rivalPower, End end, std::function<void(bool won)> ended);

}  // namespace SandboxBout
}  // namespace kelm
