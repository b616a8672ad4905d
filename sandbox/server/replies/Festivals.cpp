// The festivals of the festival table, on the server's clock: one runs from its first time to its second and is
// announced a day before; a role that plays hears each start, announcement and end as it comes. A running festival's
// pages, as far as its template names them:
// - login: a day for each day on which the role plays while the festival runs, the next reached at midnight;
// - errands: two done at once, and a third that counts the diamonds spent on the festival's pages;
// - exchange: each recipe of the table, as often as its row allows, for the ingredients in the bag;
// - rush-buy: the sale periods of the table on the clock, their goods with a limit for each role and a stock shared
//   by everybody, told to the client whenever it changes;
// - discount sale and top-up rate: opened by the role, which draws a discount or a rate from the row's range; each
//   further draw costs the row's diamonds; a top-up within a day of opening the rate earns present diamonds;
// - ghost hunt: a bait a day up to the row's number, each one a ghost caught, ranked against three other hunters.
// What the role has claimed and bought is kept across logins. GM verb: "festival" starts (1), ends (2) or announces
// (3) a festival at once, whatever its times.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Box.h"
#include "config/tables/Equip.h"
#include "config/tables/Festival.h"
#include "config/tables/Item.h"
#include "config/tables/Recharge.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Festivals.h"
#include "protocol/Login.h"
#include "protocol/Records.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxFashion.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// An offer that the role opened: the discount or rate drawn, the draws made after the first, when it was opened, and
// whether it was bought or its present claimed, with the present diamonds a top-up earned.
struct SandboxFestivalOffer {
  uint32_t drawn = 0;
  uint32_t redraws = 0;
  uint64_t openedAt = 0;
  bool done = false;
  uint32_t present = 0;
};

// What a role has done on the festivals' pages, by festival.
struct SandboxFestivals {
  std::map<uint32_t, std::set<uint32_t>> claimed;              // login days, and the errands' page
  std::map<uint32_t, std::map<uint32_t, uint32_t>> exchanged;  // recipe, uses
  std::map<uint32_t, std::map<uint32_t, uint32_t>> bought;     // rush-buy goods, pieces
  std::map<uint32_t, uint32_t> spent;                          // diamonds spent on the pages
  std::map<uint32_t, SandboxFestivalOffer> sales;              // the discount sale
  std::map<uint32_t, SandboxFestivalOffer> rates;              // the top-up rate
  std::map<uint32_t, uint32_t> ghosts;                         // baits bought, each a ghost caught
  std::map<uint32_t, int64_t> baitDay;                         // the day of the last bait
  std::map<uint32_t, uint32_t> baitsThatDay;
  std::map<uint32_t, std::set<uint32_t>> loginDays;  // the days since 1970 on which the role played in the festival
};

// What every role shares: the rush-buy goods' stock, and the festivals that a developer started or ended by hand.
struct SandboxFestivalStock {
  std::map<uint32_t, uint32_t> left;
};

namespace {

constexpr double kTickSeconds = 1;
constexpr uint32_t kStarted = 1;
constexpr uint32_t kEnded = 2;
constexpr uint32_t kAnnounced = 3;
enum PageKind { kLoginPage = 1, kMissionPage, kExchangePage, kRushBuyPage, kSalePage, kGhostPage, kRechargePage };
constexpr uint32_t kRunningPeriod = 1;
constexpr uint32_t kPastPeriod = 2;
constexpr uint32_t kComingPeriod = 3;
constexpr int kMoneyErrand = 14;
constexpr uint32_t kStock = 10;
constexpr uint64_t kRateSeconds = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kTenths = 10;
constexpr int kCentsPerDiamond = 100;

enum class Phase { Off, Announced, Running };

// The festival phases the playing role last heard, the same for every role, and those forced by the GM verb.
struct FestivalSchedule {
  std::map<uint32_t, Phase> told;
  std::map<uint32_t, Phase> forced;
  int64_t day = -1;
  bool ticking = false;
};

// The other hunters of the ghost ranking, and the ghosts they caught.
struct Hunter {
  uint64_t id;
  const char* name;
  uint32_t ghosts;
  uint32_t prof;
};
constexpr Hunter kHunters[] = {{9001, "Mirela Dunn", 12, 1}, {9002, "Osk Harl", 7, 2}, {9003, "Tamsin Vey", 2, 3}};

std::minstd_rand& Dice() {
  static std::minstd_rand dice(2804);
  return dice;
}

// "yyyy/m/d/h" on the server's clock.
std::optional<DateTime> TimeOf(std::string_view text) {
  const auto parts = Split(text, '/');
  if (parts.size() != 4) return std::nullopt;
  const auto year = ParseInt(parts[0]);
  const auto month = ParseInt(parts[1]);
  const auto day = ParseInt(parts[2]);
  const auto hour = ParseInt(parts[3]);
  if (!year || !month || !day || !hour) return std::nullopt;
  return DateTime(*year, *month, *day, *hour);
}

Phase PhaseOnTheClock(const FestivalFestivalConfig& festival, DateTime now) {
  const auto start = TimeOf(festival.timeA);
  const auto end = TimeOf(festival.timeB);
  if (festival.ifOpen != 1 || !start || !end || now >= *end) return Phase::Off;
  if (now >= *start) return Phase::Running;
  return now >= start->AddDays(-1) ? Phase::Announced : Phase::Off;
}

Phase PhaseOf(SandboxServer& server, const FestivalFestivalConfig& festival, DateTime now) {
  const FestivalSchedule& schedule = server.State<FestivalSchedule>();
  const auto forced = schedule.forced.find(static_cast<uint32_t>(festival.festivalId));
  return forced != schedule.forced.end() ? forced->second : PhaseOnTheClock(festival, now);
}

int64_t DayNumber(DateTime moment) { return (moment.Date() - DateTime::UnixEpoch()).Days(); }
uint64_t Now() { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }

bool IsPlaying(SandboxServer& server) { return server.State<Accounts>().playing != nullptr; }
SandboxFestivals& Role(SandboxServer& server) { return server.State<Accounts>().Playing().State<SandboxFestivals>(); }

// The festival's template id of a page kind, or 0 when the festival has none.
uint32_t PageOf(const FestivalFestivalConfig& festival, int kind) {
  for (const int templateId : Utility::SplitToInts(festival.list)) {
    const auto page = ConfigMgr::GetFestivalTemplateCfg(templateId);
    if (page && page->muBan == kind) return static_cast<uint32_t>(templateId);
  }
  return 0;
}

// The row of a festival's page kind: the template's `tiaoJianId` names it.
int RowOf(const FestivalFestivalConfig& festival, int kind) {
  const auto page = ConfigMgr::GetFestivalTemplateCfg(static_cast<int>(PageOf(festival, kind)));
  return page ? ParseInt(Trim(page->tiaoJianId)).value_or(0) : 0;
}

uint32_t StatusOf(const FestivalMuban_promotionConfig& period, DateTime now) {
  const auto start = TimeOf(period.promotionTimeA);
  const auto end = TimeOf(period.promotionTimeB);
  if (!start || !end) return kPastPeriod;
  if (now < *start) return kComingPeriod;
  return now < *end ? kRunningPeriod : kPastPeriod;
}

uint32_t& StockOf(SandboxServer& server, uint32_t goods) {
  auto& left = server.State<SandboxFestivalStock>().left;
  return left.try_emplace(goods, kStock).first->second;
}

// The ghost ranking as it stands: the role's own entry, then everybody with a ghost caught, most first.
ProtoBuf::FestivalGhostPb Ranking(SandboxServer& server, uint32_t festival) {
  ProtoBuf::FestivalGhostPb page;
  SandboxRole& self = server.State<Accounts>().Playing();
  const CharacterDBSimpleInfo summary = self.Summary();
  const uint32_t caught = Role(server).ghosts[festival];
  ProtoBuf::FestivalGhostProto own;
  own.set_char_id(summary.charId());
  own.set_name(summary.name());
  own.set_prof(summary.prof());
  own.set_count(caught);
  List<ProtoBuf::FestivalGhostProto> ranked;
  for (const Hunter& hunter : kHunters) {
    auto& entry = ranked.Emplace();
    entry.set_char_id(hunter.id);
    entry.set_name(hunter.name);
    entry.set_count(hunter.ghosts);
    entry.set_prof(hunter.prof);
  }
  if (caught != 0) ranked.Add(own);
  ranked.Sort([](const auto& a, const auto& b) { return a.count() > b.count(); });
  page.ghost_list().Add(own);
  for (int i = 0; i < ranked.Count(); ++i) {
    page.ghost_list().Add(ranked[i]);
    if (caught != 0 && ranked[i].char_id() == own.char_id()) page.set_own_idx(static_cast<uint32_t>(i + 1));
  }
  return page;
}

uint32_t BaitsToday(SandboxServer& server, uint32_t festival) {
  SandboxFestivals& role = Role(server);
  return role.baitDay[festival] == DayNumber(Clock::UtcNow()) ? role.baitsThatDay[festival] : 0;
}

// The state of every page of a running festival, as the role stands now.
ProtoBuf::FestivalInfo StateOf(SandboxServer& server, const FestivalFestivalConfig& festival) {
  ProtoBuf::FestivalInfo info;
  const auto id = static_cast<uint32_t>(festival.festivalId);
  info.set_festival_id(id);
  const DateTime now = Clock::UtcNow();
  SandboxFestivals& role = Role(server);
  // The role is playing, so today is one of its login days. Days after today, should the clock have been set back,
  // are not reached yet.
  const auto today = static_cast<uint32_t>(DayNumber(now));
  std::set<uint32_t>& loginDays = role.loginDays[id];
  loginDays.insert(today);
  const auto daysIn = static_cast<uint32_t>(std::distance(loginDays.begin(), loginDays.upper_bound(today)));
  const std::set<uint32_t>& claimed = role.claimed[id];
  for (const int templateId : Utility::SplitToInts(festival.list)) {
    const auto page = ConfigMgr::GetFestivalTemplateCfg(templateId);
    if (!page) continue;
    const auto item = static_cast<uint32_t>(templateId);
    const int row = ParseInt(Trim(page->tiaoJianId)).value_or(0);
    switch (page->muBan) {
      case kLoginPage: {
        auto& login = info.mutable_festival_login();
        login.set_item_id(item);
        for (const auto& day : ConfigMgr::Inst().FestivalMuban_denglu.configs()) {
          auto& entry = login.login_list().Emplace();
          entry.set_operate_id(static_cast<uint32_t>(day->tiaoJianId));
          entry.set_finish(std::cmp_less_equal(day->Num, daysIn));
          entry.set_is_get(claimed.contains(static_cast<uint32_t>(day->tiaoJianId)));
        }
        break;
      }
      case kMissionPage: {
        auto& mission = info.mutable_festival_mission();
        mission.set_item_id(item);
        mission.set_is_get(claimed.contains(item));
        for (const auto& errand : ConfigMgr::Inst().FestivalMuban_renwu.configs()) {
          auto& entry = mission.mission_list().Emplace();
          entry.set_operate_id(static_cast<uint32_t>(errand->tiaoJianId));
          const uint32_t target = static_cast<uint32_t>(std::max(errand->canShu, 0));
          const uint32_t count = errand->type == kMoneyErrand ? role.spent[id] * kCentsPerDiamond : target;
          entry.set_count(std::min(count, target));
          entry.set_finish(count >= target);
        }
        break;
      }
      case kExchangePage: {
        auto& exchange = info.mutable_festival_exchange();
        exchange.set_item_id(item);
        for (const auto& recipe : ConfigMgr::Inst().FestivalMuban_duihuan.configs()) {
          const auto recipeId = static_cast<uint32_t>(recipe->tiaoJianId);
          auto& entry = exchange.exchange_list().Emplace();
          entry.set_operate_id(recipeId);
          entry.set_count(role.exchanged[id][recipeId]);
          entry.set_can_get(std::cmp_less(entry.count(), recipe->times));
        }
        break;
      }
      case kRushBuyPage: {
        auto& snatch = info.mutable_festival_snatch();
        snatch.set_item_id(item);
        for (const auto& period : ConfigMgr::Inst().FestivalMuban_promotion.configs()) {
          auto& entry = snatch.snatch_list().Emplace();
          entry.set_operate_id(static_cast<uint32_t>(period->tiaoJianId));
          entry.set_status(StatusOf(*period, now));
          for (const int goodsId : Utility::SplitToInts(period->muBiaoId)) {
            auto& goods = entry.good_list().Emplace();
            goods.set_goods_id(static_cast<uint32_t>(goodsId));
            goods.set_buy_num(role.bought[id][static_cast<uint32_t>(goodsId)]);
            goods.set_tol_num(StockOf(server, static_cast<uint32_t>(goodsId)));
          }
        }
        break;
      }
      case kSalePage: {
        auto& sale = info.mutable_festival_purchase();
        sale.set_item_id(item);
        auto& entry = sale.mutable_purchase();
        entry.set_operate_id(static_cast<uint32_t>(row));
        if (const auto found = role.sales.find(id); found != role.sales.end()) {
          entry.set_discount(found->second.drawn);
          entry.set_refrsh_times(found->second.redraws);
          entry.set_open_time(found->second.openedAt);
          entry.set_finish(found->second.done);
        }
        break;
      }
      case kGhostPage: {
        auto& ghost = info.mutable_festival_ghost();
        ghost = Ranking(server, id);
        ghost.set_item_id(item);
        ghost.set_operate_id(static_cast<uint32_t>(row));
        ghost.set_buy_num(BaitsToday(server, id));
        break;
      }
      case kRechargePage: {
        auto& recharge = info.mutable_festival_recharge();
        recharge.set_item_id(item);
        auto& entry = recharge.mutable_recharge();
        entry.set_operate_id(static_cast<uint32_t>(row));
        if (const auto found = role.rates.find(id); found != role.rates.end()) {
          entry.set_rate(found->second.drawn);
          entry.set_refrsh_times(found->second.redraws);
          entry.set_open_time(found->second.openedAt);
          entry.set_finish(found->second.done);
          entry.set_diamond(found->second.present);
        }
        break;
      }
      default:
        break;
    }
  }
  return info;
}

ProtoBuf::FestivalBroadcast Broadcast(uint32_t id, uint32_t status) {
  ProtoBuf::FestivalBroadcast broadcast;
  broadcast.set_festival_id(id);
  broadcast.set_status(status);
  return broadcast;
}

void Tell(SandboxServer& server, SandboxPeer& client, const FestivalFestivalConfig& festival) {
  ProtoBuf::FestivalNotify notice;
  notice.mutable_data() = StateOf(server, festival);
  client.Send(notice);
}

// Pushes each festival's change of phase, and at midnight the new day of each running festival's pages.
void Tick(SandboxServer& server) {
  server.Later(kTickSeconds, [&server] { Tick(server); });
  FestivalSchedule& schedule = server.State<FestivalSchedule>();
  const Ptr<SandboxPeer> client = server.Peer();
  if (!IsPlaying(server) || !client) return;
  const DateTime now = Clock::UtcNow();
  const bool newDay = schedule.day != DayNumber(now);
  schedule.day = DayNumber(now);
  for (const auto& festival : ConfigMgr::Inst().FestivalFestival.configs()) {
    const auto id = static_cast<uint32_t>(festival->festivalId);
    const Phase phase = PhaseOf(server, *festival, now);
    const auto told = schedule.told.find(id);
    const Phase before = told == schedule.told.end() ? Phase::Off : told->second;
    schedule.told[id] = phase;
    if (phase != before) {
      if (phase == Phase::Running) client->Send(Broadcast(id, kStarted));
      if (phase == Phase::Announced) client->Send(Broadcast(id, kAnnounced));
      if (phase == Phase::Off) client->Send(Broadcast(id, kEnded));
    } else if (phase == Phase::Running && newDay) {
      Tell(server, *client, *festival);
    }
  }
}

uint32_t Code(ERetCode code) { return static_cast<uint32_t>(code); }

// Takes diamonds for a festival's page; they count towards its spending errand.
bool Spend(SandboxServer& server, uint32_t festival, uint32_t price) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const uint32_t held = world.PlayerAttribute(PlayerAttr::P_DIAMOND);
  if (held < price) return false;
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, held - price);
  Role(server).spent[festival] += price;
  SandboxSpends::Diamonds(server, price);
  return true;
}

void Give(SandboxServer& server, int itemId, int count) {
  if (itemId <= 0) return;
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(static_cast<uint32_t>(itemId));
  stack.set_item_num(static_cast<uint32_t>(std::max(count, 1)));
  SandboxBag::Of(server).Gain(server, stack);
}

uint32_t PriceAfter(int price, uint32_t percent) {
  return static_cast<uint32_t>(std::ceil(static_cast<double>(std::max(price, 0)) * percent / 100.0));
}

// What a login day or the errands give: a reward box, or by the errand page's kind diamonds, bound diamonds, copper or
// a title.
enum RewardKind { kBoxReward = 1, kDiamondReward = 4, kBoundDiamondReward = 5, kCopperReward = 6, kTitleReward = 7 };
struct Reward {
  int kind = 0;
  int id = 0;  // the box or the title
  int amount = 0;
};

Reward DayReward(uint32_t day) {
  const auto row = ConfigMgr::GetFestivalMuban_dengluCfg(static_cast<int>(day));
  return row ? Reward{kBoxReward, row->jiangLi} : Reward{};
}

Reward ErrandsReward(const FestivalTemplateConfig& page) { return {page.JiangLiTpye, page.jiangLi, page.JiangLiNum}; }

void AddTo(SandboxServer& server, PlayerAttr purse, int amount) {
  if (amount <= 0) return;
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(purse, world.PlayerAttribute(purse) + static_cast<uint32_t>(amount));
}

void Give(SandboxServer& server, const Reward& reward) {
  switch (reward.kind) {
    case kBoxReward:
      if (reward.id > 0) SandboxWelfarePagesClaims::Gain(server, reward.id);
      break;
    case kDiamondReward:
      AddTo(server, PlayerAttr::P_DIAMOND, reward.amount);
      break;
    case kBoundDiamondReward:
      AddTo(server, PlayerAttr::P_DIAMOND_BIND, reward.amount);
      break;
    case kCopperReward:
      AddTo(server, PlayerAttr::P_GOLD, reward.amount);
      break;
    case kTitleReward:
      if (reward.id > 0) SandboxTitles::Grant(server, static_cast<uint32_t>(reward.id));
      break;
    default:
      break;
  }
}

// A login day, or the errands' reward, is taken once, and only when reached. One whose box the bag has no room for
// stays to be taken.
uint32_t ClaimOnce(SandboxServer& server, const ProtoBuf::FestivalInfo& state, uint32_t festival, uint32_t what,
                   const Reward& reward) {
  bool due = false;
  if (state.has_festival_mission() && state.festival_mission().item_id() == what) {
    due = !state.festival_mission().mission_list().Exists([](const auto& errand) { return !errand.finish(); });
  } else if (state.has_festival_login()) {
    due = state.festival_login().login_list().Exists(
        [what](const auto& day) { return day.operate_id() == what && day.finish(); });
  }
  if (!due) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  std::set<uint32_t>& claimed = Role(server).claimed[festival];
  if (claimed.contains(what)) return Code(ERetCode::RET_WELFARE_HAVE_GOT);
  if (reward.kind == kBoxReward && !SandboxWelfarePagesClaims::HasRoomFor(server, reward.id)) {
    return Code(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
  }
  claimed.insert(what);
  Give(server, reward);
  return 0;
}

uint32_t Exchange(SandboxServer& server, uint32_t festival, uint32_t recipeId) {
  const auto recipe = ConfigMgr::GetFestivalMuban_duihuanCfg(static_cast<int>(recipeId));
  if (!recipe) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  uint32_t& uses = Role(server).exchanged[festival][recipeId];
  if (std::cmp_greater_equal(uses, recipe->times)) return Code(ERetCode::RET_MALL_EXCHANGE_ERROR);
  SandboxBag& bag = SandboxBag::Of(server);
  for (const auto& part : recipe->prop) {
    if (part.Id < 1) break;
    if (bag.Held(static_cast<uint32_t>(part.Id)) < part.Num) return Code(ERetCode::RET_PACKAGE_COMPOSE_MATERIAL_LACK);
  }
  for (const auto& part : recipe->prop) {
    if (part.Id < 1) break;
    bag.Take(server, static_cast<uint32_t>(part.Id), part.Num);
  }
  Give(server, recipe->prizeId, recipe->prizeNum);
  ++uses;
  return 0;
}

uint32_t RushBuy(SandboxServer& server, SandboxPeer& client, uint32_t festival, uint32_t periodId, uint32_t goodsId) {
  const auto period = ConfigMgr::GetFestivalMuban_promotionCfg(static_cast<int>(periodId));
  const auto goods = ConfigMgr::GetFestivalGoodsCfg(static_cast<int>(goodsId));
  if (!period || !goods || !Utility::SplitToInts(period->muBiaoId).Contains(static_cast<int>(goodsId))) {
    return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  }
  if (StatusOf(*period, Clock::UtcNow()) != kRunningPeriod) return Code(ERetCode::RET_WELFARE_NOT_IN_ORDER_TIME);
  uint32_t& bought = Role(server).bought[festival][goodsId];
  uint32_t& stock = StockOf(server, goodsId);
  if (std::cmp_greater_equal(bought, goods->PersonNum) || stock == 0) return Code(ERetCode::RET_MALL_EXCHANGE_ERROR);
  if (!Spend(server, festival, PriceAfter(goods->price, static_cast<uint32_t>(std::max(goods->off, 0))))) {
    return Code(ERetCode::RET_DIAMOND_LACK);
  }
  ++bought;
  --stock;
  Give(server, goods->prizeId, 1);
  ProtoBuf::FestivalSnatchUpdate update;
  update.set_festival_id(festival);
  update.set_operate_id(periodId);
  update.set_goods_id(goodsId);
  update.set_num(stock);
  client.Send(update);
  return 0;
}

// What the sale gives, by how its page shows the prize: a reward box, a costume, the weapon look of the role's calling
// (the prize's id and the calling's together), or an item such as a mount's card.
enum PrizeKind { kBoxPrize = 1, kCostumePrize = 8, kWeaponLookPrize = 9, kItemPrize = 10 };

uint32_t FashionPrize(SandboxServer& server, const FestivalMuban_saleConfig& row) {
  if (row.prizeType == kCostumePrize) return static_cast<uint32_t>(std::max(row.prizeId, 0));
  const uint32_t calling = server.State<Accounts>().Playing().Attribute(PlayerAttr::P_PROF);
  return static_cast<uint32_t>(std::max(row.prizeId, 0)) + calling;
}

ProtoBuf::ItemProtoInfo ItemPrize(const FestivalMuban_saleConfig& row) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(static_cast<uint32_t>(std::max(row.prizeId, 0)));
  stack.set_item_num(static_cast<uint32_t>(std::max(row.prizeNum, 1)));
  return stack;
}

// Whether the prize can be given now; the code of the refusal otherwise, before anything is paid.
uint32_t PrizeRefusal(SandboxServer& server, const FestivalMuban_saleConfig& row) {
  switch (row.prizeType) {
    case kBoxPrize:
      if (!ConfigMgr::GetBoxDropCfg(row.prizeId)) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
      return SandboxWelfarePagesClaims::HasRoomFor(server, row.prizeId) ? 0
                                                                        : Code(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
    case kCostumePrize:
    case kWeaponLookPrize: {
      const uint32_t fashion = FashionPrize(server, row);
      if (!ConfigMgr::GetEquipFashionCfg(static_cast<int>(fashion))) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
      return SandboxFashion::Grants(server, fashion) ? 0 : Code(ERetCode::RET_WELFARE_HAVE_GOT);
    }
    case kItemPrize: {
      if (!ConfigMgr::GetItemItemCfg(row.prizeId)) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
      List<ProtoBuf::ItemProtoInfo> prize;
      prize.Add(ItemPrize(row));
      return SandboxBag::Of(server).HasRoomFor(prize) ? 0 : Code(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
    }
    default:
      return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  }
}

void GivePrize(SandboxServer& server, SandboxPeer& client, const FestivalMuban_saleConfig& row) {
  switch (row.prizeType) {
    case kBoxPrize:
      return SandboxWelfarePagesClaims::Gain(server, row.prizeId);
    case kCostumePrize:
    case kWeaponLookPrize:
      return SandboxFashion::Grant(server, client, FashionPrize(server, row));
    case kItemPrize:
      SandboxBag::Of(server).Gain(server, ItemPrize(row));
      return;
    default:
      return;
  }
}

uint32_t BuyOnSale(SandboxServer& server, SandboxPeer& client, const FestivalFestivalConfig& festival) {
  const auto id = static_cast<uint32_t>(festival.festivalId);
  const auto row = ConfigMgr::GetFestivalMuban_saleCfg(RowOf(festival, kSalePage));
  auto found = Role(server).sales.find(id);
  if (!row || found == Role(server).sales.end()) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  SandboxFestivalOffer& sale = found->second;
  if (sale.done) return Code(ERetCode::RET_WELFARE_HAVE_GOT);
  const uint64_t lasts = static_cast<uint64_t>(std::max(row->XiangouTime, 0)) * kSecondsPerHour;
  if (lasts != 0 && Now() >= sale.openedAt + lasts) return Code(ERetCode::RET_WELFARE_NOT_IN_ORDER_TIME);
  if (const uint32_t refusal = PrizeRefusal(server, *row)) return refusal;
  if (!Spend(server, id, PriceAfter(row->price, sale.drawn))) return Code(ERetCode::RET_DIAMOND_LACK);
  sale.done = true;
  GivePrize(server, client, *row);
  return 0;
}

uint32_t BuyBait(SandboxServer& server, const FestivalFestivalConfig& festival) {
  const auto id = static_cast<uint32_t>(festival.festivalId);
  const auto row = ConfigMgr::GetFestivalMuban_zhuoguiCfg(RowOf(festival, kGhostPage));
  if (!row) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  if (std::cmp_greater_equal(BaitsToday(server, id), row->times)) return Code(ERetCode::RET_MALL_EXCHANGE_ERROR);
  if (!Spend(server, id, static_cast<uint32_t>(std::max(row->price, 0)))) return Code(ERetCode::RET_DIAMOND_LACK);
  SandboxFestivals& role = Role(server);
  role.baitsThatDay[id] = BaitsToday(server, id) + 1;
  role.baitDay[id] = DayNumber(Clock::UtcNow());
  ++role.ghosts[id];
  Give(server, row->itemId, 1);
  return 0;
}

uint32_t ClaimPresent(SandboxServer& server, uint32_t festival) {
  auto found = Role(server).rates.find(festival);
  if (found == Role(server).rates.end() || found->second.present == 0) return Code(ERetCode::RET_ACTIVITY_NOT_EXISTS);
  if (found->second.done) return Code(ERetCode::RET_WELFARE_HAVE_GOT);
  found->second.done = true;
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, world.PlayerAttribute(PlayerAttr::P_DIAMOND) + found->second.present);
  return 0;
}

// A discount between the row's bounds, in steps of five.
uint32_t DrawDiscount(const FestivalMuban_saleConfig& row) {
  const int low = std::clamp(std::min(row.offScopeA, row.offScopeB), 1, 100) / 5;
  const int high = std::clamp(std::max(row.offScopeA, row.offScopeB), 1, 100) / 5;
  return static_cast<uint32_t>(std::uniform_int_distribution(low, std::max(low, high))(Dice()) * 5);
}

// A rate of the row's list, by the weights the list gives.
uint32_t DrawRate(const FestivalMuban_chongzhiConfig& row) {
  int total = 0;
  for (const auto& rate : row.beilv) total += std::max(rate.Rand, 0);
  if (total == 0) return kTenths;
  int pick = std::uniform_int_distribution(1, total)(Dice());
  for (const auto& rate : row.beilv) {
    pick -= std::max(rate.Rand, 0);
    if (pick <= 0) return static_cast<uint32_t>(std::max(rate.Num, kTenths));
  }
  return kTenths;
}

// The first draw opens the offer; a further one costs diamonds, while draws are left and the offer is not taken.
template <class Row>
uint32_t Draw(SandboxServer& server, uint32_t festival, std::map<uint32_t, SandboxFestivalOffer>& offers,
              const Row& row, uint32_t drawn) {
  const auto found = offers.find(festival);
  if (found == offers.end()) {
    offers[festival] = {.drawn = drawn, .openedAt = Now()};
    return 0;
  }
  SandboxFestivalOffer& offer = found->second;
  if (offer.done || offer.present != 0) return Code(ERetCode::RET_WELFARE_HAVE_GOT);
  if (std::cmp_greater_equal(offer.redraws, row.refreshTimes)) return Code(ERetCode::RET_MALL_EXCHANGE_ERROR);
  if (!Spend(server, festival, static_cast<uint32_t>(std::max(row.refreshPrice, 0)))) {
    return Code(ERetCode::RET_DIAMOND_LACK);
  }
  ++offer.redraws;
  offer.drawn = drawn;
  return 0;
}

const FestivalFestivalConfig* Running(SandboxServer& server, uint32_t id, Row<FestivalFestivalConfig>& row) {
  row = ConfigMgr::GetFestivalFestivalCfg(static_cast<int>(id));
  return row && IsPlaying(server) && PhaseOf(server, *row, Clock::UtcNow()) == Phase::Running ? row.Get() : nullptr;
}

// A top-up within a day of opening a running festival's rate earns its present, once.
void OnPaid(SandboxServer& server, const RechargeRechargeConfig& product) {
  if (!IsPlaying(server)) return;
  const Ptr<SandboxPeer> client = server.Peer();
  for (const auto& festival : ConfigMgr::Inst().FestivalFestival.configs()) {
    if (PhaseOf(server, *festival, Clock::UtcNow()) != Phase::Running) continue;
    auto& rates = Role(server).rates;
    const auto found = rates.find(static_cast<uint32_t>(festival->festivalId));
    if (found == rates.end() || found->second.present != 0 || Now() > found->second.openedAt + kRateSeconds) continue;
    const int bonus = product.quantity * (static_cast<int>(found->second.drawn) - kTenths) / kTenths;
    found->second.present = static_cast<uint32_t>(std::max(bonus, 1));
    if (client) Tell(server, *client, *festival);
  }
}

const bool kHearsPayments = (SandboxStore::PaidListeners().push_back(&OnPaid), true);

AFTER(EnterGame) {
  FestivalSchedule& schedule = server.State<FestivalSchedule>();
  const DateTime now = Clock::UtcNow();
  schedule.day = DayNumber(now);
  for (const auto& festival : ConfigMgr::Inst().FestivalFestival.configs()) {
    schedule.told[static_cast<uint32_t>(festival->festivalId)] = PhaseOf(server, *festival, now);
  }
  if (!std::exchange(schedule.ticking, true)) server.Later(kTickSeconds, [&server] { Tick(server); });
}

ANSWER(FestivalListReq) {
  ProtoBuf::FestivalListRsp reply;
  const DateTime now = Clock::UtcNow();
  for (const auto& festival : ConfigMgr::Inst().FestivalFestival.configs()) {
    const Phase phase = PhaseOf(server, *festival, now);
    if (phase == Phase::Running) reply.open_list().Add(static_cast<uint32_t>(festival->festivalId));
    if (phase == Phase::Announced) reply.wait_list().Add(static_cast<uint32_t>(festival->festivalId));
  }
  client.Send(reply);
}

ANSWER(FestivalInfoReq) {
  Row<FestivalFestivalConfig> row;
  ProtoBuf::FestivalInfoRsp reply;
  if (const FestivalFestivalConfig* festival = Running(server, request.festival_id(), row)) {
    reply.mutable_festival() = StateOf(server, *festival);
  }
  client.Send(reply);
}

// Every claim and purchase of every page comes here; the page's template id says which page it is.
ANSWER(FestivalRewardReq) {
  Row<FestivalFestivalConfig> row;
  ProtoBuf::FestivalRewardRsp reply;
  const FestivalFestivalConfig* festival = Running(server, request.festival_id(), row);
  if (!festival) {
    reply.set_result(Code(ERetCode::RET_WELFARE_NOT_IN_ORDER_TIME));
    return client.Send(reply);
  }
  const uint32_t id = request.festival_id();
  const auto page = ConfigMgr::GetFestivalTemplateCfg(static_cast<int>(request.item_id()));
  const bool ours = page && Utility::SplitToInts(festival->list).Contains(page->list);
  switch (ours ? page->muBan : 0) {
    case kLoginPage:
      reply.set_result(
          ClaimOnce(server, StateOf(server, *festival), id, request.operate_id(), DayReward(request.operate_id())));
      break;
    case kMissionPage:
      reply.set_result(ClaimOnce(server, StateOf(server, *festival), id, request.item_id(), ErrandsReward(*page)));
      break;
    case kExchangePage:
      reply.set_result(Exchange(server, id, request.operate_id()));
      break;
    case kRushBuyPage:
      reply.set_result(RushBuy(server, client, id, request.operate_id(), request.goods_id()));
      break;
    case kSalePage:
      reply.set_result(BuyOnSale(server, client, *festival));
      break;
    case kGhostPage:
      reply.set_result(BuyBait(server, *festival));
      break;
    case kRechargePage:
      reply.set_result(ClaimPresent(server, id));
      break;
    default:
      reply.set_result(Code(ERetCode::RET_ACTIVITY_NOT_EXISTS));
      break;
  }
  client.Send(reply);
  Tell(server, client, *festival);
}

// Opens the discount sale or the top-up rate, or draws it again.
ANSWER(FestivalDiscountReq) {
  Row<FestivalFestivalConfig> row;
  ProtoBuf::FestivalDiscountRsp reply;
  const FestivalFestivalConfig* festival = Running(server, request.festival_id(), row);
  const auto page = festival ? ConfigMgr::GetFestivalTemplateCfg(static_cast<int>(request.item_id())) : nullptr;
  const uint32_t id = request.festival_id();
  const int kind = page && Utility::SplitToInts(festival->list).Contains(page->list) ? page->muBan : 0;
  const auto sale = kind == kSalePage ? ConfigMgr::GetFestivalMuban_saleCfg(RowOf(*festival, kind)) : nullptr;
  const auto rate = kind == kRechargePage ? ConfigMgr::GetFestivalMuban_chongzhiCfg(RowOf(*festival, kind)) : nullptr;
  if (sale) {
    reply.set_result(Draw(server, id, Role(server).sales, *sale, DrawDiscount(*sale)));
  } else if (rate) {
    reply.set_result(Draw(server, id, Role(server).rates, *rate, DrawRate(*rate)));
  } else {
    reply.set_result(Code(festival ? ERetCode::RET_ACTIVITY_NOT_EXISTS : ERetCode::RET_WELFARE_NOT_IN_ORDER_TIME));
  }
  client.Send(reply);
  if (festival) Tell(server, client, *festival);
}

uint32_t Bad() { return Code(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

GM_VERB(festival, "id,status: starts (1), ends (2) or announces (3) the festival at once, whatever its times") {
  const auto id = ParseUInt(args.GetOr(0));
  const auto status = ParseUInt(args.GetOr(1));
  if (!id || !status || *status < kStarted || *status > kAnnounced) return Bad();
  FestivalSchedule& schedule = server.State<FestivalSchedule>();
  const Phase phase = *status == kStarted ? Phase::Running : *status == kEnded ? Phase::Off : Phase::Announced;
  schedule.forced[*id] = phase;
  schedule.told[*id] = phase;
  client.Send(Broadcast(*id, *status));
  return 0;
}

}  // namespace

KEEP_RECORD(SandboxFestivalOffer, &SandboxFestivalOffer::drawn, &SandboxFestivalOffer::redraws,
            &SandboxFestivalOffer::openedAt, &SandboxFestivalOffer::done, &SandboxFestivalOffer::present)
KEEP_ROLE_STATE(SandboxFestivals, &SandboxFestivals::claimed, &SandboxFestivals::exchanged, &SandboxFestivals::bought,
                &SandboxFestivals::spent, &SandboxFestivals::sales, &SandboxFestivals::rates, &SandboxFestivals::ghosts,
                &SandboxFestivals::baitDay, &SandboxFestivals::baitsThatDay, &SandboxFestivals::loginDays)
KEEP_WORLD_STATE(SandboxFestivalStock, &SandboxFestivalStock::left)

}  // namespace kelm
