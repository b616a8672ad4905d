// Roses given to another player: they leave the bag, and the gift is confirmed.
#include "protocol/ReturnCodes.h"
#include "protocol/Social.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Counts the asked item over the whole bag before anything is taken, so that a gift is refused
// whole or taken whole, and sends one result code to the client.
void Answer(SandboxPeer& client, ERetCode code) {
  HandselRoseRsp reply;
  reply.set_ret(static_cast<int32_t>(code));
  client.Send(reply);
}

ANSWER(HandselRoseReq) {
  if (!SandboxPeople::Of(server).Find(request.dst_char_id()))
    return Answer(client, ERetCode::RET_RELATION_HAVE_NO_DATA);
  SandboxBag& bag = SandboxBag::Of(server);
  int owned = 0;
  for (const auto& [place, stack] : bag.items) {
    if (stack.item_id() == request.item_id()) owned += stack.item_num();
  }
  const int wanted = static_cast<int>(request.item_count());
  if (wanted <= 0 || owned < wanted) return Answer(client, ERetCode::RET_PACKAGE_ITEM_NUM_LACK);
  int left = wanted;
  // The lowered stacks are gathered first and put back after the loop, so bag.items is not changed
  // while it is walked. With stacks of 3 and 5 and 6 roses wanted, the first goes back with 0 and
  // the second with 2.
  std::vector<ItemProtoInfo> changed;
  for (const auto& [place, stack] : bag.items) {
    if (left == 0) break;
    if (stack.item_id() != request.item_id()) continue;
    ItemProtoInfo rest = stack;
    const int taken = std::min(left, stack.item_num());
    rest.set_item_num(stack.item_num() - taken);
    left -= taken;
    changed.push_back(rest);
  }
  for (const ItemProtoInfo& stack : changed) bag.Put(server, stack);
  Answer(client, ERetCode::RET_SUCCESS);
}

}  // namespace
}  // namespace kelm
