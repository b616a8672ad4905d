// The arena's ranks and fights.
#pragma once

#include <cstdint>

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class ChatItem;

class ArenaMgr : public ISingleton<ArenaMgr> {
 public:
  void ArenaInfoRequset();
  // Sends a duel challenge to the world channel, and accepts another player's.
  void CompeteReq(const Ptr<ChatItem>& item);
  void CompeteReplyReq(uint64_t challengerId);
  // The arena part of an instance's enter reply, or nothing.
  void EnterDuplicateResult(const DupArenaProto* arena);
  // The server's seconds.
  uint32_t LeftTime = 0;
  uint32_t EnterTime = 0;
};

}  // namespace kelm
