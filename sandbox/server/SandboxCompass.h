// What the sandbox keeps of the playing role's compass: its marks, the inlaid compass item and its uses, and the
// transport effects it has activated.
#pragma once

#include <cstdint>
#include <map>

#include "protocol/Character.h"
#include "protocol/Forge.h"

namespace kelm {

class SandboxPeer;
class SandboxServer;

struct SandboxCompass {
  static constexpr uint32_t kMarks = 10;
  static constexpr uint32_t kOpenAtFirst = 3;  // the first marks are open; the rest need a key
  static constexpr uint32_t kReborn = 100;

  std::map<uint32_t, ProtoBuf::ChracterPandosPos> marks;  // by index, the reborn mark among them
  uint32_t itemId = 0;
  uint32_t uses = 0;
  std::map<uint32_t, ProtoBuf::PandosEffectInfo> effects;  // the activated ones, by id
  uint32_t curEffect = 0;

  // The role's compass, with its marks laid out on first use.
  static SandboxCompass& Of(SandboxServer& server);
  // A free relive keeps the place where the role fell in the reborn mark, before it takes her to the relive point, and
  // tells the client so.
  static void MarkReborn(SandboxServer& server, SandboxPeer& client);
};

}  // namespace kelm
