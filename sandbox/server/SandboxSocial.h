// What the sandbox's people look like to the playing role: the record that its relations know, with closeness and
// the day's gifts, as every message that carries a person to the role should send it.
#pragma once

#include "protocol/Records.h"

namespace kelm {

class SandboxServer;
struct SandboxPerson;

CharacterPlayerMiniInfo RelationRecord(SandboxServer& server, const SandboxPerson& person);

}  // namespace kelm
