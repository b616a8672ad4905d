/*
 * Keeps the playing role's warehouse as stacks by grid and tells the client of changes. Store
 * picks the grid and leaves the writing to Put, which changes the map and sends the update
 * together. Expand raises the number of grids that Store may fill.
 */
#include "sandbox/server/SandboxStorage.h"

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "protocol/Bag.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {
namespace {

int StackLimit(uint32_t itemId) {
  const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(itemId));
  // An item with no row, or with a limit below 1, does not stack.
  return row ? std::max(row->stackLimit, 1) : 1;
}

}  // namespace

SandboxStorage& SandboxStorage::Of(SandboxServer& server) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  return role ? role->State<SandboxStorage>() : server.State<SandboxStorage>();
}

bool SandboxStorage::Store(SandboxServer& server, const ItemProtoInfo& item) {
  for (auto& [grid, stack] : items) {
    if (stack.item_id() != item.item_id() || stack.bind() != item.bind()) continue;
    // Pieces are not split between stacks: with a limit of 99, 10 pieces do not top up a stack of
    // 95 but look for another.
    if (stack.item_num() + item.item_num() > StackLimit(item.item_id())) continue;
    ItemProtoInfo grown = stack;
    grown.set_item_num(stack.item_num() + item.item_num());
    Put(server, grown);
    return true;
  }
  for (int grid = 1; grid <= Grids(); ++grid) {
    if (items.contains(grid)) continue;
    ItemProtoInfo placed = item;
    placed.set_index(grid);
    Put(server, placed);
    return true;
  }
  return false;
}

void SandboxStorage::Put(SandboxServer& server, const ItemProtoInfo& stack) {
  if (stack.item_num() > 0) {
    items[stack.index()] = stack;
  } else {
    items.erase(stack.index());
  }
  StorageUpdateRsp update;
  // An emptied grid is sent too, its count of 0 telling the client which one to clear.
  update.item_list().Add(stack);
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(update);
}

bool SandboxStorage::Expand(SandboxServer& server, int keys) {
  // At 135 grids one key reaches 140 and is accepted, while two would make 145 and are refused.
  if (Grids() + kExpansion * keys > kMaxGrids) return false;
  expandGrids += kExpansion * keys;
  StorageExpandRsp reply;
  reply.set_retcode(0);
  // This is the number beyond the initial 50, not the total.
  reply.set_expand_grid(expandGrids);
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(reply);
  return true;
}

}  // namespace kelm

namespace kelm {

KEEP_ROLE_STATE(SandboxStorage, &SandboxStorage::items, &SandboxStorage::expandGrids)

}  // namespace kelm
