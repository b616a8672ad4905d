// Takes the role's gifts to anybody, a few a day, and says how many it has given.
#include "config/tables/Constant.h"
#include "config/tables/Item.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kConstGiftsADay = 130100246;
constexpr int kGivenWhole = 2;  // the item row's isGive that hands over the whole stack

struct Gifts {
  uint32_t givenToday = 0;
};

void Refuse(SandboxPeer& client, ERetCode code) {
  PackageHandselRsp reply;
  reply.set_result(static_cast<int>(code));
  client.Send(reply);
}

ANSWER(PackageHandselReq) {
  SandboxBag& bag = SandboxBag::Of(server);
  Gifts& gifts = server.State<Accounts>().Playing().State<Gifts>();
  const auto found = bag.items.find(static_cast<int>(request.item_idx()));
  if (found == bag.items.end()) return Refuse(client, ERetCode::RET_PACKAGE_ITEM_NOT_EXITS);
  const auto limit = ConfigMgr::GetConstantConstantCfg(kConstGiftsADay);
  if (limit && gifts.givenToday >= static_cast<uint32_t>(limit->constantdata))
    return Refuse(client, ERetCode::RET_FAIL);
  ItemProtoInfo stack = found->second;
  const auto row = ConfigMgr::GetItemItemCfg(static_cast<int>(stack.item_id()));
  if (row && (row->tradeControl == 1 || row->isGive == 1)) return Refuse(client, ERetCode::RET_FAIL);
  const int given = row && row->isGive == kGivenWhole ? stack.item_num() : 1;
  stack.set_item_num(stack.item_num() - given);
  bag.Put(server, stack);
  PackageHandselRsp reply;
  reply.set_result(0);
  reply.set_handselTimes(++gifts.givenToday);
  client.Send(reply);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

KEEP_ROLE_STATE(Gifts, &Gifts::givenToday)

}  // namespace
}  // namespace kelm
