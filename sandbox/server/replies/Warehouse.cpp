// Answers the warehouse's requests: its contents, sorting, and moving stacks between it and the bag.
#include <algorithm>
#include <vector>

#include "config/tables/Item.h"
#include "protocol/Bag.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxStorage.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Moves stacks between two maps keyed by place number, the bag's and the warehouse's. A move works
// on copies: it checks the request, puts the moved part into its destination, and only then writes
// the remainder back to the source, so a refusal for lack of space leaves the source stack as it
// was. Sorting rebuilds the warehouse's map with new places counted from 1.
enum class Operate { PutIn = 1, TakeOut = 2 };

void Answer(SandboxPeer& client, ERetCode code) {
  StorageOperateRsp reply;
  reply.set_retcode(static_cast<int>(code));
  client.Send(reply);
}

bool MayBeStored(uint32_t itemId) {
  const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(itemId));
  // An item that the table does not know may be stored.
  return !row || row->denyToStorage == 0;
}

ANSWER(StorageInfoReq) {
  const SandboxStorage& storage = SandboxStorage::Of(server);
  StorageInfoRsp reply;
  reply.set_retcode(0);
  reply.set_init_grid(SandboxStorage::kInitialGrids);
  reply.set_expand_grid(storage.expandGrids);
  for (const auto& [grid, stack] : storage.items) reply.item_list().Add(stack);
  client.Send(reply);
}

ANSWER(StorageSortReq) {
  SandboxStorage& storage = SandboxStorage::Of(server);
  std::vector<ItemProtoInfo> stacks;
  for (const auto& [grid, stack] : storage.items) stacks.push_back(stack);
  // Equal items keep their order by old place: item 7 at place 4, item 3 at 9 and item 7 at 2 end
  // as item 3, item 7 from 2, item 7 from 4.
  std::sort(stacks.begin(), stacks.end(), [](const ItemProtoInfo& a, const ItemProtoInfo& b) {
    return std::pair(a.item_id(), a.index()) < std::pair(b.item_id(), b.index());
  });
  storage.items.clear();
  StorageSortRsp reply;
  reply.set_retcode(0);
  int grid = 0;
  for (ItemProtoInfo& stack : stacks) {
    stack.set_index(++grid);
    storage.items[grid] = stack;
    reply.item_list().Add(stack);
  }
  client.Send(reply);
}

ANSWER(StorageOperateReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  SandboxStorage& storage = SandboxStorage::Of(server);
  // A type other than 1 is handled as taking out.
  const bool putIn = request.operate_type() == static_cast<int>(Operate::PutIn);
  std::map<int, ItemProtoInfo>& from = putIn ? bag.items : storage.items;
  const auto found = from.find(request.operate_index());
  if (found == from.end()) return Answer(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  ItemProtoInfo stack = found->second;
  // A count of 0 or less asks for the whole stack.
  const int count = request.operate_num() > 0 ? request.operate_num() : stack.item_num();
  if (count > stack.item_num()) return Answer(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
  if (putIn && !MayBeStored(stack.item_id())) return Answer(client, ERetCode::RET_PACKAGE_ITEM_CANNOT_PUTIN_STORAGE);

  ItemProtoInfo moved = stack;
  moved.set_item_num(count);
  // What comes back from the warehouse was the player's already: the bag takes it in without a line that names a gain.
  const bool placed = putIn ? storage.Store(server, moved) : bag.Gain(server, moved, SandboxBag::Told::UpdateOnly);
  if (!placed) {
    return Answer(client,
                  putIn ? ERetCode::RET_PACKAGE_STORAGE_SPACE_NOT_ENOUGH : ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  }
  // Moving 2 of 5 writes back 3, and a whole move hands Put a count of 0.
  stack.set_item_num(stack.item_num() - count);
  if (putIn) {
    bag.Put(server, stack);
  } else {
    storage.Put(server, stack);
  }
  Answer(client, ERetCode::RET_SUCCESS);
}

}  // namespace
}  // namespace kelm
