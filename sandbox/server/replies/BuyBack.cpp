// Sells back to the role what it sold lately, for what it fetched, and tells the client of that list at each entry.
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "protocol/Attributes.h"
#include "protocol/Forge.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

int64_t PriceOf(const ItemProtoInfo& stack) {
  const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(stack.item_id()));
  const auto equip = ConfigMgr::GetEquipEquipCfg(static_cast<int>(stack.item_id()));
  return int64_t{item ? item->sellPrice : equip ? equip->sellPrice : 0} * stack.item_num();
}

ANSWER(ReBuyBackReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  ReBuyBackRsp reply;
  // The places count from 1.
  const int place = request.item_idx() - 1;
  const int64_t gold = world.PlayerAttribute(PlayerAttr::P_GOLD);
  if (!bag.buyBack.HasIndex(place)) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_PACKAGE_ITEM_NOT_EXITS));
  } else if (PriceOf(bag.buyBack[place]) > gold) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_GOLD_LACK));
  } else if (const ItemProtoInfo stack = bag.buyBack[place]; !bag.Gain(server, stack)) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH));
  } else {
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, static_cast<uint32_t>(gold - PriceOf(stack)));
    bag.buyBack.RemoveAt(place);
    reply.set_retcode(0);
  }
  reply.item_list() = bag.buyBack;
  client.Send(reply);
}

// The list is the role's and outlasts a log-in: each entry pushes it, so that the client can show it before anything
// more is sold.
AFTER(EnterGame) {
  BuyBackUpdate list;
  list.item_list() = SandboxBag::Of(server).buyBack;
  client.Send(list);
}

}  // namespace
}  // namespace kelm
