// The rewards of the welfare and event pages are all claimed with one request. A feature whose pages keep their own
// state (a reward that comes back each day, or after each round) takes the claims of its pages before the welfare
// pages' common answer does:
//
//   static const bool kTakes = SandboxClaims::Add(&TakeMyClaim);   // true if it answered the claim
#pragma once

#include <vector>

#include "protocol/Forward.h"

namespace kelm {

class SandboxPeer;
class SandboxServer;

namespace SandboxClaims {

using Taker = bool (*)(SandboxServer& server, SandboxPeer& client,
                       const ProtoBuf::PlayerGetOperateWelfareGiftReq& claim);

std::vector<Taker>& Takers();

inline bool Add(Taker taker) {
  Takers().push_back(taker);
  return true;
}

}  // namespace SandboxClaims
}  // namespace kelm
