// What the sandbox's people look like to the playing role: the record that its relations know, with closeness and
// the day's gifts, as every message that carries a person to the role should send it.
#pragma once

#include <optional>

#include "protocol/Records.h"

namespace kelm {

class SandboxServer;
struct SandboxPerson;

CharacterPlayerMiniInfo RelationRecord(SandboxServer& server, const SandboxPerson& person);
// The closeness of a friend of the playing role; nothing for a person who is no friend.
std::optional<uint32_t> FriendsCloseness(SandboxServer& server, uint64_t personId);

}  // namespace kelm
