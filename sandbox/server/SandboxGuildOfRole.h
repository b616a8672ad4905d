// What other features of the sandbox ask of the playing role's guild, which replies/Guild.cpp keeps.
#pragma once

#include <cstdint>

namespace kelm {

class SandboxServer;
class SandboxPeer;

namespace SandboxGuildOfRole {

// 0 for none.
uint32_t Id(SandboxServer& server);
// 1 president, 2 vice-president ... 5 member; 0 without a guild.
int Duty(SandboxServer& server);
uint64_t Money(SandboxServer& server);
// Adds the amount to the guild's funds; a negative one spends, and is refused, with nothing spent, if the guild
// has less.
bool AddMoney(SandboxServer& server, int64_t amount);
// The contribution the role may still spend; 0 without a guild.
uint32_t UsableContribution(SandboxServer& server);
// Spends that much of it and tells the client the figure left, as the guild's sync does; refused, with nothing
// spent, when the role has less.
bool SpendContribution(SandboxServer& server, SandboxPeer& client, uint32_t amount);

}  // namespace SandboxGuildOfRole
}  // namespace kelm
