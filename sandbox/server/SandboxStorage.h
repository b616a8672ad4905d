// The playing role's warehouse: the stacks by grid and how many grids are open. Scripts change it through these
// operations, which tell the client as the server would.
#pragma once

#include <map>
#include <optional>

#include "protocol/Records.h"

namespace kelm {

class SandboxServer;

class SandboxStorage {
 public:
  static constexpr int kInitialGrids = 50;
  static constexpr int kExpansion = 5;
  static constexpr int kMaxGrids = 140;

  // The playing role's own; before any role has entered, nobody's.
  static SandboxStorage& Of(SandboxServer& server);

  int Grids() const { return kInitialGrids + expandGrids; }
  // Adds pieces to a stack of the same item with room, else to the lowest free grid; false when it is full.
  bool Store(SandboxServer& server, const ItemProtoInfo& item);
  // Sets a grid's stack, or empties it with a count of 0, and pushes the update.
  void Put(SandboxServer& server, const ItemProtoInfo& stack);
  // Opens more grids with `keys` expansion keys; false, changing nothing, past the largest warehouse.
  bool Expand(SandboxServer& server, int keys);

  std::map<int, ItemProtoInfo> items;  // by grid, from 1
  int expandGrids = 0;
};

}  // namespace kelm
