// The trade road as the server runs it for each role: the business kinds of the guild's table, one trade goods at a
// time, the fund that the societies' trade fills, buying the missing fund with gold or diamonds at the table's rates,
// and the hand-in that pays guild money. The road is a guild errand: every role starts in the sandbox's guild, and
// `@guild,0` takes it out of it (`@guild,1` back), so that the refusal without a guild can be tried.
#include <algorithm>

#include "base/Text.h"
#include "config/tables/Constant.h"
#include "config/tables/Guild.h"
#include "config/tables/Item.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxTradeRoad.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kTradeGoodsFunction = 19;
constexpr int kGoldRateConstant = 130100130;
constexpr int kDiamondRateConstant = 130100131;
constexpr auto kGuildMoney = static_cast<PlayerAttr>(CreatureCommonAttr::C_UNION_MONEY);

struct SandboxGuildMembership {
  bool member = true;
};

bool InGuild(SandboxServer& server) {
  return server.State<Accounts>().Playing().State<SandboxGuildMembership>().member;
}

// The fund that one unit of the currency buys; the client divides by the same row.
int64_t Rate(int constant) {
  const auto row = ConfigMgr::GetConstantConstantCfg(constant);
  return row ? row->constantdata : 1;
}

template <class Reply>
void Answer(SandboxPeer& client, Reply reply, ERetCode code) {
  reply.set_ret(static_cast<uint32_t>(code));
  client.Send(reply);
}

ANSWER(CGOpenRunBusinessReq) {
  GCOpenRunBusinessRsp reply;
  if (!InGuild(server)) return Answer(client, reply, ERetCode::RET_CAN_NOT_ACCEPT_NOT_HAVE_UNION);
  for (const auto& row : ConfigMgr::Inst().GuildRunbusiness.configs()) {
    reply.businessId().Add(static_cast<uint32_t>(row->couponId));
  }
  Answer(client, reply, ERetCode::RET_SUCCESS);
}

ANSWER(CGReceiveRunBusinessReq) {
  GCReceiveRunBusinessRsp reply;
  reply.set_businessId(request.businessId());
  if (!InGuild(server)) return Answer(client, reply, ERetCode::RET_CAN_NOT_ACCEPT_NOT_HAVE_UNION);
  SandboxBag& bag = SandboxBag::Of(server);
  if (SandboxTradeRoad::GoodsPlace(bag)) return Answer(client, reply, ERetCode::RET_CAN_NOT_RECEIVE_HAVE_BUSINESS);
  const auto business = ConfigMgr::GetGuildRunbusinessCfg(static_cast<int>(request.businessId()));
  const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(request.businessId()));
  if (!business || !item || item->functionType != kTradeGoodsFunction) {
    return Answer(client, reply, ERetCode::RET_PARMAR_ERROR);
  }
  if (!bag.FreePlace()) return Answer(client, reply, ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  // The business's own gold is the starting capital of the fund, so that the first society's goods can be bought.
  ItemProtoInfo goods;
  goods.set_item_id(request.businessId());
  goods.set_item_num(1);
  goods.set_bind(1);
  goods.set_fund(
      static_cast<int32_t>(std::clamp<int64_t>(business->gold, 0, SandboxTradeRoad::MaxFund(goods.item_id()))));
  bag.Gain(server, goods);
  Answer(client, reply, ERetCode::RET_SUCCESS);
}

ANSWER(CGExchangeRunBusinessReq) {
  GCExchangeRunBusinessRsp reply;
  reply.set_num(request.num());
  SandboxBag& bag = SandboxBag::Of(server);
  const auto place = SandboxTradeRoad::GoodsPlace(bag);
  if (!place || bag.items[*place].item_id() != request.businessId()) {
    return Answer(client, reply, ERetCode::RET_CAN_NOT_SUMBIT_NOT_HAVE_BUSINESS);
  }
  const ItemProtoInfo& goods = bag.items[*place];
  const int64_t maxFund = SandboxTradeRoad::MaxFund(goods.item_id());
  const int64_t missing = maxFund - goods.fund();
  if (missing <= 0) return Answer(client, reply, ERetCode::RET_CAN_NOT_EXCHANGE_FUND_FULL);
  const bool byGold = request.type() == CGExchangeRunBusinessReq::EXCHANGETYPE::EXCHANGETYPE_COIN;
  // The price is the server's own: the missing fund at the rate, with the remainder given away, as the client shows.
  const int64_t rate = Rate(byGold ? kGoldRateConstant : kDiamondRateConstant);
  const int64_t cost = rate > 0 ? missing / rate : 0;
  if (static_cast<int64_t>(request.num()) != cost) return Answer(client, reply, ERetCode::RET_PARMAR_ERROR);
  SandboxWorld& world = SandboxWorld::Of(server);
  const PlayerAttr purse = byGold ? PlayerAttr::P_GOLD : PlayerAttr::P_DIAMOND;
  const int64_t held = world.PlayerAttribute(purse);
  if (held < cost) return Answer(client, reply, byGold ? ERetCode::RET_GOLD_LACK : ERetCode::RET_DIAMOND_LACK);
  world.SetPlayerAttribute(purse, static_cast<uint32_t>(held - cost));
  if (!byGold) SandboxSpends::Diamonds(server, static_cast<uint32_t>(cost));
  SandboxTradeRoad::SetFund(server, *place, maxFund);
  Answer(client, reply, ERetCode::RET_SUCCESS);
}

ANSWER(CGSubmitRunBusinessReq) {
  GCSubmitRunBusinessRsp reply;
  reply.set_businessId(request.businessId());
  SandboxBag& bag = SandboxBag::Of(server);
  const auto place = SandboxTradeRoad::GoodsPlace(bag);
  if (!place || bag.items[*place].item_id() != request.businessId()) {
    return Answer(client, reply, ERetCode::RET_CAN_NOT_SUMBIT_NOT_HAVE_BUSINESS);
  }
  const ItemProtoInfo& goods = bag.items[*place];
  if (goods.fund() == 0 || goods.fund() < SandboxTradeRoad::MaxFund(goods.item_id())) {
    return Answer(client, reply, ERetCode::RET_CAN_NOT_SUMBIT_FUND_LIMIT);
  }
  const auto business = ConfigMgr::GetGuildRunbusinessCfg(static_cast<int>(request.businessId()));
  bag.Empty(server, *place);
  SandboxWorld& world = SandboxWorld::Of(server);
  if (business) {
    const int64_t money = int64_t{world.PlayerAttribute(kGuildMoney)} + std::max(business->unionGold, 0);
    world.SetPlayerAttribute(kGuildMoney, static_cast<uint32_t>(std::min<int64_t>(money, UINT32_MAX)));
  }
  Answer(client, reply, ERetCode::RET_SUCCESS);
}

GM_VERB(guild, "1 puts the role in the sandbox's guild, 0 takes it out") {
  server.State<Accounts>().Playing().State<SandboxGuildMembership>().member = args.GetOr(0) != "0";
  return 0;
}

// Sets the fund of the carried trade goods.
GM_VERB(fund, "sets the fund of the trade goods carried") {
  SandboxBag& bag = SandboxBag::Of(server);
  const auto place = SandboxTradeRoad::GoodsPlace(bag);
  if (!place) return static_cast<uint32_t>(ERetCode::RET_CAN_NOT_SUMBIT_NOT_HAVE_BUSINESS);
  SandboxTradeRoad::SetFund(server, *place, ParseInt(args.GetOr(0)).value_or(0));
  return 0;
}

}  // namespace

std::optional<int> SandboxTradeRoad::GoodsPlace(const SandboxBag& bag) {
  for (const auto& [place, stack] : bag.items) {
    const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(stack.item_id()));
    if (item && item->functionType == kTradeGoodsFunction) return place;
  }
  return std::nullopt;
}

int64_t SandboxTradeRoad::MaxFund(uint32_t itemId) {
  const auto item = ConfigMgr::GetItemItemCfg(static_cast<int>(itemId));
  if (!item) return 0;
  const auto parts = Split(item->functionValue, ',');
  return parts.empty() ? 0 : ParseInt(Trim(parts.front())).value_or(0);
}

void SandboxTradeRoad::SetFund(SandboxServer& server, int place, int64_t fund) {
  SandboxBag& bag = SandboxBag::Of(server);
  const auto at = bag.items.find(place);
  if (at == bag.items.end()) return;
  ItemProtoInfo goods = at->second;
  goods.set_fund(static_cast<int32_t>(std::clamp<int64_t>(fund, 0, std::max<int64_t>(MaxFund(goods.item_id()), 0))));
  bag.Put(server, goods);
}

}  // namespace kelm

namespace kelm {
namespace {

KEEP_ROLE_STATE(SandboxGuildMembership, &SandboxGuildMembership::member)

}  // namespace
}  // namespace kelm
