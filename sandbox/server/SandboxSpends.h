// Diamonds that the playing role spends, told once where they are taken, to the pages that reward spending: the gift
// pages' spending rewards and the events' spending rounds. Bound diamonds are not told.
//
//   SandboxSpends::Diamonds(server, price);   // after the price is taken
#pragma once

#include <cstdint>
#include <vector>

namespace kelm {

class SandboxServer;

namespace SandboxSpends {

using Listener = void (*)(SandboxServer& server, uint32_t diamonds);

// The pages that count spends; each adds itself as the program starts.
inline std::vector<Listener>& Listeners() {
  static std::vector<Listener> listeners;
  return listeners;
}

// Tells every page that counts spends that the playing role has spent that many diamonds.
inline void Diamonds(SandboxServer& server, uint32_t diamonds) {
  if (diamonds == 0) return;
  for (const Listener listener : Listeners()) listener(server, diamonds);
}

}  // namespace SandboxSpends
}  // namespace kelm
