// The mall as the server keeps it for each role: what the role has bought under each offer's limits since the last
// refill at the refresh hour, and when each timed sale ends. Every price, limit and balance is checked here, from the
// tables and the role's own attributes; the client's word is taken for nothing but the offer and the count.
#include <algorithm>
#include <limits>
#include <map>

#include "base/Text.h"
#include "config/tables/Constant.h"
#include "config/tables/Item.h"
#include "config/tables/Mall.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxMounts.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxTradeRoad.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/SandboxWorldEvents.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kRefreshHourConstant = 130100143;
constexpr int kBoundDiamondRateConstant = 130100029;
constexpr int64_t kDay = 86'400;
constexpr int64_t kSaleLasts = 30 * kDay;  // a month: longer than 32 bits of milliseconds
constexpr int64_t kMostAtOnce = 9'999;
enum Currency { kGold = 1, kBoundDiamonds = 2, kDiamonds = 3, kCampCoin = 4, kArenaScore = 6, kTradeFund = 7 };
constexpr int kSocietySellPage = 5;
constexpr int kCampShopPage = 200200005;

struct SandboxMall {
  int64_t refilledDay = std::numeric_limits<int64_t>::min();
  std::map<int, int64_t> bought;    // under a per-role limit, by mall id
  std::map<int, int64_t> taken;     // of a stock, by mall id
  std::map<int, int64_t> saleEnds;  // Unix seconds
};

int64_t Now() { return Clock::UtcNow().UnixSeconds(); }

int64_t RefreshHour() {
  const auto row = ConfigMgr::GetConstantConstantCfg(kRefreshHourConstant);
  return row ? row->constantdata : 0;
}

int64_t DayOf(int64_t unixSeconds) {
  const int64_t shifted = unixSeconds - RefreshHour() * 3600;
  return shifted >= 0 ? shifted / kDay : (shifted - kDay + 1) / kDay;
}

int64_t SecondsToRefill() { return (DayOf(Now()) + 1) * kDay + RefreshHour() * 3600 - Now(); }

// The role's record, refilled when a refresh hour has passed since it was last used.
SandboxMall& Mall(SandboxServer& server) {
  SandboxMall& mall = server.State<Accounts>().Playing().State<SandboxMall>();
  if (const int64_t today = DayOf(Now()); today != mall.refilledDay) {
    mall.refilledDay = today;
    for (const auto& row : ConfigMgr::Inst().MallMall.configs()) {
      if (row->refreshTime != 0) mall.bought.erase(row->id);
      if (row->goodsRefreshTime != 0 || row->refreshTime != 0) mall.taken.erase(row->id);
    }
  }
  return mall;
}

bool Limited(const MallMallConfig& row) { return row.buyAmount != 0 || row.goodsAmount != 0; }

int64_t Remaining(SandboxMall& mall, const MallMallConfig& row) {
  int64_t left = std::numeric_limits<int64_t>::max();
  if (row.buyAmount != 0) left = std::min<int64_t>(left, row.buyAmount - mall.bought[row.id]);
  if (row.goodsAmount != 0) left = std::min<int64_t>(left, row.goodsAmount - mall.taken[row.id]);
  return Limited(row) ? std::max<int64_t>(left, 0) : 0;
}

int64_t SaleLeft(SandboxMall& mall, const MallMallConfig& row) {
  if (row.openTime == 0) return 0;
  // A timed sale starts when the role first sees it.
  const auto [end, added] = mall.saleEnds.try_emplace(row.id, Now() + kSaleLasts);
  return std::max<int64_t>(end->second - Now(), 0);
}

bool IsShut(SandboxMall& mall, const MallMallConfig& row) {
  if (row.isClose == 1) return true;
  return row.openTime != 0 && SaleLeft(mall, row) == 0;
}

MallProtoInfo Entry(SandboxMall& mall, const MallMallConfig& row) {
  MallProtoInfo entry;
  entry.set_mall_id(static_cast<uint32_t>(row.id));
  const int64_t left = Remaining(mall, row);
  entry.set_amount(static_cast<uint32_t>(std::min<int64_t>(left, std::numeric_limits<uint32_t>::max())));
  entry.set_sold_out(Limited(row) && left == 0);
  entry.set_buy_price(static_cast<uint32_t>(std::max(row.price, 0)));
  entry.set_sell_price(static_cast<uint32_t>(std::max(row.sellPrice, 0)));
  entry.set_is_close(IsShut(mall, row) ? 1 : 0);
  return entry;
}

int GroupOf(int mallType) {
  const auto page = ConfigMgr::GetMallMalltypeCfg(mallType);
  return page ? page->groupType : 0;
}

// The unit price after the discount, rounded up to a whole unit, and the price of a count, both in 64 bits.
int64_t UnitPrice(const MallMallConfig& row) {
  const int64_t price = std::max(row.price, 0);
  return row.discount > 0 ? (price * row.discount + 99) / 100 : price;
}

bool LevelAllows(const MallMallConfig& row, int64_t level) {
  if (row.levelLimit.empty()) return true;
  const auto parts = Split(row.levelLimit, ';');
  if (parts.size() == 2) {
    const auto low = ParseInt(Trim(parts[0]));
    const auto high = ParseInt(Trim(parts[1]));
    return !low || !high || (*low < *high && level >= *low && level < *high);
  }
  return level >= ParseInt(Trim(row.levelLimit)).value_or(0);
}

// Takes the price from the role, or says why it cannot pay.
ERetCode Pay(SandboxServer& server, int currency, int64_t total) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto held = [&](PlayerAttr attribute) { return static_cast<int64_t>(world.PlayerAttribute(attribute)); };
  const auto set = [&](PlayerAttr attribute, int64_t value) {
    world.SetPlayerAttribute(attribute, static_cast<uint32_t>(value));
  };
  switch (currency) {
    case kGold:
      if (held(PlayerAttr::P_GOLD) < total) return ERetCode::RET_GOLD_LACK;
      set(PlayerAttr::P_GOLD, held(PlayerAttr::P_GOLD) - total);
      return ERetCode::RET_SUCCESS;
    case kBoundDiamonds: {
      const int64_t bound = held(PlayerAttr::P_DIAMOND_BIND);
      const int64_t shortfall = std::max<int64_t>(total - bound, 0);
      const auto rateRow = ConfigMgr::GetConstantConstantCfg(kBoundDiamondRateConstant);
      const int64_t rate = std::max<int64_t>(rateRow ? rateRow->constantdata : 1, 1);
      if (shortfall > held(PlayerAttr::P_DIAMOND) / rate) return ERetCode::RET_BIND_DIAMOND_LACK;
      set(PlayerAttr::P_DIAMOND_BIND, bound - (total - shortfall));
      if (shortfall > 0) set(PlayerAttr::P_DIAMOND, held(PlayerAttr::P_DIAMOND) - shortfall * rate);
      SandboxSpends::Diamonds(server, static_cast<uint32_t>(shortfall * rate));
      return ERetCode::RET_SUCCESS;
    }
    case kDiamonds:
      if (held(PlayerAttr::P_DIAMOND) < total) return ERetCode::RET_DIAMOND_LACK;
      set(PlayerAttr::P_DIAMOND, held(PlayerAttr::P_DIAMOND) - total);
      SandboxSpends::Diamonds(server, static_cast<uint32_t>(total));
      return ERetCode::RET_SUCCESS;
    // The camp and arena shops.
    case kCampCoin:
      if (held(PlayerAttr::P_CAMP_COIN) < total) return ERetCode::RET_CAMP_COIN_LACK;
      set(PlayerAttr::P_CAMP_COIN, held(PlayerAttr::P_CAMP_COIN) - total);
      return ERetCode::RET_SUCCESS;
    case kArenaScore:
      if (held(PlayerAttr::P_ARENA_SCORE) < total) return ERetCode::RET_MONEY_LACK;
      set(PlayerAttr::P_ARENA_SCORE, held(PlayerAttr::P_ARENA_SCORE) - total);
      return ERetCode::RET_SUCCESS;
    default:
      // The sandbox sells for no other currency.
      return ERetCode::RET_MONEY_LACK;
  }
}

ERetCode PayFromFund(SandboxServer& server, int64_t total) {
  SandboxBag& bag = SandboxBag::Of(server);
  const auto place = SandboxTradeRoad::GoodsPlace(bag);
  if (!place) return ERetCode::RET_MALL_RUN_FUND_ITEM_LACK;
  const int64_t fund = bag.items[*place].fund();
  if (fund < total) return ERetCode::RET_MALL_RUN_FUND_LACK;
  SandboxTradeRoad::SetFund(server, *place, fund - total);
  return ERetCode::RET_SUCCESS;
}

// The mean price of what is held and what is bought now, rounded down.
int64_t MeanPrice(const SandboxBag& bag, uint32_t itemId, int64_t unit, int64_t count) {
  int64_t held = 0;
  int64_t paid = 0;
  for (const auto& [place, stack] : bag.items) {
    if (stack.item_id() != itemId) continue;
    held += stack.item_num();
    paid += int64_t{stack.item_num()} * stack.ave_price();
  }
  return held + count > 0 ? (paid + unit * count) / (held + count) : 0;
}

// Every stack of the goods carries the same mean price.
void KeepMeanPrice(SandboxServer& server, SandboxBag& bag, const ItemProtoInfo& goods) {
  for (auto& [place, stack] : bag.items) {
    if (stack.item_id() != goods.item_id() || stack.ave_price() == goods.ave_price()) continue;
    ItemProtoInfo changed = stack;
    changed.set_ave_price(goods.ave_price());
    bag.Put(server, changed);
  }
}

// Everything that a buy or a gift must pass before money moves. `bagCount` is what must fit in the bag.
ERetCode Judge(SandboxServer& server, SandboxMall& mall, const Row<MallMallConfig>& row, int64_t count) {
  if (!row || GroupOf(row->mallType) == 0 || IsShut(mall, *row)) return ERetCode::RET_MALL_GOODS_NOT_EXIST;
  if (count < 1 || count > kMostAtOnce) return ERetCode::RET_PARMAR_ERROR;
  SandboxWorld& world = SandboxWorld::Of(server);
  if (!LevelAllows(*row, world.PlayerAttribute(PlayerAttr::P_LEVEL))) return ERetCode::RET_LEVEL_LACK;
  // The camp shop sells to the camps' members only.
  if (row->mallType == kCampShopPage && world.PlayerAttribute(PlayerAttr::P_CAMP_ID) == 0) {
    return ERetCode::RET_CAMP_NOT_JOIN_CAMP;
  }
  if (static_cast<int64_t>(world.PlayerAttribute(PlayerAttr::P_VIP)) < row->vipLimit) {
    return ERetCode::RET_VIP_LEVEL_LACK;
  }
  if (row->buyAmount != 0 && row->buyAmount - mall.bought[row->id] < count) return ERetCode::RET_MALL_BUY_COUNT_LIMIT;
  if (row->goodsAmount != 0 && row->goodsAmount - mall.taken[row->id] < count) {
    return ERetCode::RET_MALL_GOODS_COUNT_LACK;
  }
  return ERetCode::RET_SUCCESS;
}

void Count(SandboxMall& mall, const MallMallConfig& row, int64_t count) {
  if (row.buyAmount != 0) mall.bought[row.id] += count;
  if (row.goodsAmount != 0) mall.taken[row.id] += count;
}

// The offer's new remaining amount, as the server tells it after a change.
void Notify(SandboxServer& server, SandboxPeer& client, SandboxMall& mall, const MallMallConfig& row) {
  Mall_Chang_Notify notify;
  notify.set_operate_type(0);
  notify.set_char_id(SandboxWorld::Of(server).PlayerId());
  notify.set_mall_id(static_cast<uint32_t>(row.id));
  notify.set_count(static_cast<uint32_t>(Remaining(mall, row)));
  notify.set_time(static_cast<uint64_t>(SecondsToRefill()));
  notify.set_open_time(static_cast<uint64_t>(SaleLeft(mall, row)));
  client.Send(notify);
}

ANSWER(Mall_AskData) {
  SandboxMall& mall = Mall(server);
  const int page = static_cast<int>(request.mall_type());
  const int group = GroupOf(page);
  // Pages that open and shut their offers list only the open ones.
  const bool onlyOpen = group == 2 || group == 4 || group == 5;
  Mall_AskDataRsp reply;
  reply.set_mall_type(request.mall_type());
  for (const auto& row : ConfigMgr::Inst().MallMall.configs()) {
    if (page != 0 && row->mallType != page) continue;
    if (GroupOf(row->mallType) == 0) continue;
    if (onlyOpen && IsShut(mall, *row)) continue;
    reply.data().Add(Entry(mall, *row));
  }
  client.Send(reply);
}

ANSWER(Mall_GetTimeReq) {
  SandboxMall& mall = Mall(server);
  const auto row = ConfigMgr::GetMallMallCfg(static_cast<int>(request.mall_id()));
  Mall_GetTimeRsp reply;
  reply.set_mall_id(request.mall_id());
  if (row) {
    const bool refills = row->refreshTime != 0 || row->goodsRefreshTime != 0;
    reply.set_time(refills ? static_cast<uint64_t>(SecondsToRefill()) : 0);
    reply.set_open_time(static_cast<uint64_t>(SaleLeft(mall, *row)));
    reply.set_count(static_cast<uint32_t>(Remaining(mall, *row)));
  }
  client.Send(reply);
}

ANSWER(Mall_BuyReq) {
  SandboxMall& mall = Mall(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto row = ConfigMgr::GetMallMallCfg(static_cast<int>(request.mall_id()));
  const int64_t count = request.count();
  Mall_BuyRsp reply;
  reply.set_mall_id(request.mall_id());
  reply.set_count(request.count());
  const auto refuse = [&](ERetCode code) {
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  // A role buys for itself only, and never from a page where the society buys.
  if (request.char_id() != world.PlayerId()) return refuse(ERetCode::RET_PARMAR_ERROR);
  if (row && GroupOf(row->mallType) == kSocietySellPage) return refuse(ERetCode::RET_MALL_GOODS_NOT_EXIST);
  if (const ERetCode judged = Judge(server, mall, row, count); judged != ERetCode::RET_SUCCESS) return refuse(judged);
  SandboxBag& bag = SandboxBag::Of(server);
  ItemProtoInfo goods;
  goods.set_item_id(static_cast<uint32_t>(row->itemID));
  goods.set_item_num(static_cast<int32_t>(count * std::max(row->shipmentsQuantity, 1)));
  goods.set_bind(row->isMarkBind == 1 ? 1 : 0);
  // Room first, so that a full bag costs nothing.
  if (!bag.HasRoomFor({goods})) return refuse(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  if (row->moneyType == kTradeFund) {
    // A society's goods are paid from the fund of the trade goods, and keep the mean price paid for them.
    if (const ERetCode paid = PayFromFund(server, UnitPrice(*row) * count); paid != ERetCode::RET_SUCCESS) {
      return refuse(paid);
    }
    goods.set_ave_price(static_cast<int32_t>(MeanPrice(bag, goods.item_id(), UnitPrice(*row), count)));
  } else if (row->moneyType == SandboxWorldEvents::kExploitMoney) {
    if (!SandboxWorldEvents::PayExploits(server, UnitPrice(*row) * count)) return refuse(ERetCode::RET_MONEY_LACK);
  } else if (const ERetCode paid = Pay(server, row->moneyType, UnitPrice(*row) * count);
             paid != ERetCode::RET_SUCCESS) {
    return refuse(paid);
  }
  // A mount's card is used as it is bought, so that the mount is the player's at once; anything else goes to the bag.
  bool usedAtOnce = false;
  for (int32_t card = 0; card < goods.item_num(); ++card) {
    if (!SandboxMounts::UnlockByCard(server, client, goods.item_id())) break;
    usedAtOnce = true;
  }
  if (!usedAtOnce) bag.Gain(server, goods);
  SandboxAchievements::Bought(server, goods.item_id(), count);
  if (row->moneyType == kTradeFund) KeepMeanPrice(server, bag, goods);
  Count(mall, *row, count);
  if (Limited(*row)) Notify(server, client, mall, *row);
  reply.set_retcode(0);
  reply.set_item_id(static_cast<uint32_t>(row->itemID));
  client.Send(reply);
}

ANSWER(Mall_HandselReq) {
  SandboxMall& mall = Mall(server);
  const auto row = ConfigMgr::GetMallMallCfg(static_cast<int>(request.mall_id()));
  const int64_t count = request.count();
  Mall_HandselRsp reply;
  reply.set_mall_id(request.mall_id());
  reply.set_count(request.count());
  const auto answer = [&](ERetCode code) {
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  // Gifts go to the sandbox's people, never to the role itself.
  if (!SandboxPeople::Of(server).Find(request.target_id())) return answer(ERetCode::RET_RELATION_NOT_FRIENDS);
  if (const ERetCode judged = Judge(server, mall, row, count); judged != ERetCode::RET_SUCCESS) return answer(judged);
  if (const ERetCode paid = Pay(server, row->moneyType, UnitPrice(*row) * count); paid != ERetCode::RET_SUCCESS) {
    return answer(paid);
  }
  Count(mall, *row, count);
  if (Limited(*row)) Notify(server, client, mall, *row);
  answer(ERetCode::RET_SUCCESS);
}

// Selling to a society: the offer must be on a sell page, the place must hold at least that many of its item, and the
// price is the table's. A sale for the fund needs trade goods, and fills their fund no further than its maximum.
ANSWER(Mall_SellReq) {
  SandboxMall& mall = Mall(server);
  const auto row = ConfigMgr::GetMallMallCfg(static_cast<int>(request.mall_id()));
  const int64_t count = request.count();
  Mall_SellRsp reply;
  reply.set_mall_id(request.mall_id());
  reply.set_count(request.count());
  const auto answer = [&](ERetCode code) {
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  if (!row || GroupOf(row->mallType) != kSocietySellPage || IsShut(mall, *row)) {
    return answer(ERetCode::RET_MALL_GOODS_NOT_EXIST);
  }
  if (count < 1 || count > kMostAtOnce) return answer(ERetCode::RET_PARMAR_ERROR);
  SandboxBag& bag = SandboxBag::Of(server);
  const auto stack = bag.items.find(request.item_idx());
  if (stack == bag.items.end() || stack->second.item_id() != static_cast<uint32_t>(row->itemID) ||
      stack->second.item_num() < count) {
    return answer(ERetCode::RET_PARMAR_ERROR);
  }
  const int64_t earned = std::max<int64_t>(row->sellPrice, 0) * count;
  if (row->moneyType == kTradeFund) {
    const auto place = SandboxTradeRoad::GoodsPlace(bag);
    if (!place) return answer(ERetCode::RET_MALL_RUN_FUND_ITEM_LACK);
    SandboxTradeRoad::SetFund(server, *place, bag.items[*place].fund() + earned);
  } else {
    SandboxWorld& world = SandboxWorld::Of(server);
    const int64_t gold = int64_t{world.PlayerAttribute(PlayerAttr::P_GOLD)} + earned;
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, static_cast<uint32_t>(std::min<int64_t>(gold, UINT32_MAX)));
  }
  ItemProtoInfo left = stack->second;
  left.set_item_num(static_cast<int32_t>(left.item_num() - count));
  bag.Put(server, left);
  answer(ERetCode::RET_SUCCESS);
}

// Refills every limit now, as the refresh hour does, and pushes the main mall's pages.
GM_VERB(mallrefresh, "refills the mall's limits as the refresh hour does") {
  SandboxMall& mall = Mall(server);
  mall.bought.clear();
  mall.taken.clear();
  for (const auto& page : ConfigMgr::Inst().MallMalltype.configs()) {
    if (page->groupType != 1) continue;
    C2C_Mall_Fresh fresh;
    fresh.set_mall_type(static_cast<uint32_t>(page->id));
    for (const auto& row : ConfigMgr::Inst().MallMall.configs()) {
      if (row->mallType == page->id) fresh.data().Add(Entry(mall, *row));
    }
    client.Send(fresh);
  }
  return 0;
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

KEEP_ROLE_STATE(SandboxMall, &SandboxMall::refilledDay, &SandboxMall::bought, &SandboxMall::taken,
                &SandboxMall::saleEnds)

}  // namespace
}  // namespace kelm
