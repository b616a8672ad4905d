// The event pages of the events window: the lucky wheel and its extra reward, rounds of diamonds spent, the special
// exchange, the top-up pages (one top-up, the total, days in a row, today's), the week's gifts, the level band's gifts
// and the top-up ranking of the role among the sandbox's bots. A payment through the store's stand-in counts on every
// top-up page, which the client is then told again. The role's part is kept across logins; a day's part starts again
// at midnight, on the server's clock. GM verb: "spent" counts diamonds as spent on the spending rounds.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Box.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxClaims.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// What the sandbox keeps of a role's event pages.
struct SandboxOperate {
  uint32_t wheelSpins = 0;      // paid spins towards the next extra reward
  // Holds ids of reward rows from the single, total, streak, weekly and band pages together, so a
  // row id has to be unique across those pages. Today's page uses dayTaken instead.
  std::set<uint32_t> taken;     // reward rows taken for good
  // At -1 no real day matches, so the first call of RoleOperate clears the day's figures and
  // stamps the day.
  int64_t day = -1;             // the day, from 1970, of the day's figures below
  uint32_t dayRecharged = 0;    // in hundredths of the currency
  uint32_t daySpent = 0;        // diamonds spent today and not yet turned into a round's reward
  uint32_t dayRounds = 0;       // the rounds' rewards taken today
  std::set<uint32_t> dayTaken;  // today's top-up rewards taken
  uint32_t bestTopUp = 0;       // the largest single top-up
  uint32_t recharged = 0;       // all topped up while the pages run
  uint32_t streak = 0;          // days in a row with a top-up
  int64_t lastTopUpDay = -1;
  std::set<uint32_t> giftsBought;          // the week's and the band's gifts paid for, by reward row
  // Keyed by recipe id and compared with the recipe's times; the change of day leaves it alone.
  std::map<uint32_t, uint32_t> exchanged;  // uses of each exchange recipe
};

namespace {

// The pages, by their place in the page table.
constexpr int kWheel = 1;
constexpr int kRounds = 2;
constexpr int kExchange = 11;
constexpr int kSingle = 13;
constexpr int kTotal = 14;
constexpr int kStreak = 15;
constexpr int kToday = 17;
constexpr int kWeekly = 18;
constexpr int kBand = 19;

// These four are keys into the constants table, not amounts: the price or the box id is looked up
// with GetConstant.
constexpr int kSpinDiamonds = 130100168;
constexpr int kFiveSpinDiamonds = 130100169;
constexpr int kSpinBonusBox = 130100170;  // what a spin of one gives besides its prize, as the dialog shows
constexpr int kFiveSpinBonusBox = 130100171;
// A draw gives a slot from 0 to 13, which is also the index into the prize box's items.
constexpr int kWheelSlots = 14;
// Both the threshold for the extra reward and what one claim takes off the count, so a single
// five-spin earns one claim.
constexpr uint32_t kSpinsForExtra = 5;
constexpr uint32_t kRoundsADay = 5;

// The ranking's other players, with what they topped up.
struct Bot {
  const char* name;
  uint32_t money;
  uint32_t prof;
};
// Need not be in order, as RankingOf sorts them together with the role. Their amounts add up to
// 80800.
constexpr Bot kBots[] = {
    {"Maud Ashby", 42000, 1}, {"Osric Fenn", 26000, 2}, {"Wynn Tarrow", 9800, 3}, {"Hale Brook", 3000, 1}};

// The wheel's chance, the same in every run.
std::minstd_rand& Dice() {
  // One generator serves every role for as long as the process runs, so what a spin draws depends
  // on the spins made before it.
  static std::minstd_rand dice(1825);
  return dice;
}

// Whole days since 1970 by the UTC date, so the day changes at midnight UTC, whatever the local
// zone.
int64_t Today() { return (Clock::UtcNow().Date() - DateTime::UnixEpoch()).Days(); }

// Every use of the state goes through here, since this is where a new day is noticed: no timer
// clears the figures. Taking the state straight from the role could show or add to yesterday's
// figures. The totals, the streak and the rows taken for good are left as they are.
SandboxOperate& RoleOperate(SandboxServer& server) {
  SandboxOperate& role = server.State<Accounts>().Playing().State<SandboxOperate>();
  // Tests for a different day, not a later one, so a clock set back also starts the day's figures
  // again.
  if (role.day != Today()) {
    role.day = Today();
    role.dayRecharged = 0;
    role.daySpent = 0;
    role.dayRounds = 0;
    role.dayTaken.clear();
  }
  return role;
}

// Searches by nameId because the table's own lookup goes by huoDongId, the id the client sends in
// claims. The first match wins, and a page the table lacks gives null, which callers have to
// check.
Row<OperateHuodongConfig> PageOf(int nameId) {
  for (const auto& row : ConfigMgr::Inst().OperateHuodong.configs()) {
    if (row->nameId == nameId) return row;
  }
  return nullptr;
}

uint32_t PageId(int nameId) {
  const auto page = PageOf(nameId);
  return page ? static_cast<uint32_t>(page->huoDongId) : 0;
}

// The page's tiaoJian text lists the ids of its reward rows, which GetOperateJiangliCfg then looks
// up. Claims are checked against this same list.
List<int> RowsOf(int nameId) {
  const auto page = PageOf(nameId);
  return Utility::SplitToInts(page ? page->tiaoJian : std::string());
}

// The week of the weekly gifts, 1 or 2 by turns, so that both weeks' rows are seen.
uint32_t WeekNow() { return static_cast<uint32_t>(Today() / 7 % 2 + 1); }

// Works for any page message that has act_info and item_info. The caller passes the set of taken
// rows, because today's page keeps its own, and a test that takes the reward and the role and
// tells whether the reward is reached.
template <class Info>
void FillRows(Info& info, int nameId, const SandboxOperate& role, const std::set<uint32_t>& taken, auto reached) {
  info.mutable_act_info().set_act_id(PageId(nameId));
  for (const int id : RowsOf(nameId)) {
    const auto reward = ConfigMgr::GetOperateJiangliCfg(id);
    // An id the page lists but the reward table lacks is left out, so the client sees fewer items
    // than the page names.
    if (!reward) continue;
    ProtoBuf::WelfareItemInfo& item = info.item_info().Emplace();
    item.set_item_id(static_cast<uint32_t>(id));
    item.set_is_finish(reached(*reward, role));
    item.set_is_receive_reward(taken.contains(static_cast<uint32_t>(id)));
  }
}

ProtoBuf::OperateGetLucklyTurnInfoRep WheelInfo(SandboxServer& server) {
  const SandboxOperate& role = RoleOperate(server);
  ProtoBuf::OperateGetLucklyTurnInfoRep reply;
  ProtoBuf::LucklyTurnTableActInfo& info = reply.mutable_act_info();
  info.mutable_act_info().set_act_id(PageId(kWheel));
  // Spins still counting towards the next extra reward, not spins ever made: it falls by five with
  // each claim.
  info.set_buy_count(role.wheelSpins);
  info.set_is_can_receive(role.wheelSpins >= kSpinsForExtra);
  return reply;
}

ProtoBuf::PlayerGetRepeatCostInfoRep RoundsInfo(SandboxServer& server) {
  const SandboxOperate& role = RoleOperate(server);
  const List<int> rows = RowsOf(kRounds);
  // The spending page works with its first reward row alone, whose downNu is the cost of one
  // round.
  const auto reward = rows.IsEmpty() ? nullptr : ConfigMgr::GetOperateJiangliCfg(rows.First());
  ProtoBuf::PlayerGetRepeatCostInfoRep reply;
  ProtoBuf::RepeatCostActInfo& info = reply.mutable_act_info();
  info.mutable_act_info().set_act_id(PageId(kRounds));
  info.set_today_receive_count(role.dayRounds);
  info.set_cost_diamond_count(role.daySpent);
  // The comparison is by value between unsigned and signed; a plain >= would turn a negative
  // downNu into a huge unsigned number. A missing reward counts as not finished.
  info.set_is_finish(reward && std::cmp_greater_equal(role.daySpent, reward->downNu));
  return reply;
}

// Lists every recipe in the table, used or not, so the client can work out what is left of each.
ProtoBuf::OperateExchangeRewardInfo ExchangeInfo(SandboxServer& server) {
  const SandboxOperate& role = RoleOperate(server);
  ProtoBuf::OperateExchangeRewardInfo info;
  info.mutable_act_info().set_act_id(PageId(kExchange));
  for (const auto& recipe : ConfigMgr::Inst().OperateDuihuan.configs()) {
    ProtoBuf::OperateExchangeRewardItem& item = info.reward_item().Emplace();
    item.set_index_id(static_cast<uint32_t>(recipe->id));
    // Looks up without inserting: the role is const here, and a recipe never used has no entry and
    // is told as 0.
    const auto used = role.exchanged.find(static_cast<uint32_t>(recipe->id));
    item.set_used_count(used == role.exchanged.end() ? 0 : used->second);
  }
  return info;
}

// Sends four messages in a fixed order: single, total, streak, today. Each row is marked reached
// by comparing its downNu with that page's own figure, so the same table column means an amount on
// three pages and a number of days on the streak page.
void SendTopUpPages(SandboxServer& server, SandboxPeer& client) {
  SandboxOperate& role = RoleOperate(server);
  // Makes the test that FillRows wants out of one figure. With a best top-up of 3000, a row asking
  // 3000 is reached and one asking 5000 is not. The amount is captured by copy, as the inner
  // function outlives the outer call.
  const auto atLeast = [](uint32_t amount) {
    return [amount](const OperateJiangliConfig& reward, const SandboxOperate&) {
      return std::cmp_greater_equal(amount, reward.downNu);
    };
  };
  ProtoBuf::PlayerGetSinglePenRechargeRep single;
  FillRows(single.mutable_act_info(), kSingle, role, role.taken, atLeast(role.bestTopUp));
  client.Send(single);
  ProtoBuf::PlayerGetAccumulationRechargeRep total;
  FillRows(total.mutable_act_info(), kTotal, role, role.taken, atLeast(role.recharged));
  total.mutable_act_info().set_recharge_count(role.recharged);
  client.Send(total);
  ProtoBuf::PlayerGetContinueRechargeRep streak;
  FillRows(streak.mutable_act_info(), kStreak, role, role.taken, atLeast(role.streak));
  streak.mutable_act_info().set_continue_recharge_days(role.streak);
  client.Send(streak);
  ProtoBuf::PlayerGetEveryDayRechargeInfoRep today;
  // Uses dayTaken, which is emptied with the new day, so these rows can be claimed again tomorrow.
  FillRows(today.mutable_act_info(), kToday, role, role.dayTaken, atLeast(role.dayRecharged));
  today.mutable_act_info().set_today_recharge_count(role.dayRecharged);
  client.Send(today);
}

// A bought gift is reached; the week's free gift always is.
bool GiftReached(const OperateJiangliConfig& reward, const SandboxOperate& role) {
  // A rechargeId of 0 means there is no product to pay for. Otherwise the row's tiaoJianId is
  // sought among the ids OnPaid stored, which come from the page's list, so both must be the same
  // number.
  return reward.rechargeId == 0 || role.giftsBought.contains(static_cast<uint32_t>(reward.tiaoJianId));
}

ProtoBuf::PlayerGetSuperValueGiftInfoRep WeeklyInfo(SandboxServer& server) {
  SandboxOperate& role = RoleOperate(server);
  ProtoBuf::PlayerGetSuperValueGiftInfoRep reply;
  FillRows(reply.mutable_act_info(), kWeekly, role, role.taken, GiftReached);
  // Day 20000 lies in the block 20000 / 7 = 2857, an odd one, so week 2 is told. The blocks begin
  // on Thursdays, as the first day of 1970 was one.
  reply.mutable_act_info().set_week(WeekNow());
  return reply;
}

ProtoBuf::PlayerGetLimitRechargeGiftInfoRep BandInfo(SandboxServer& server) {
  SandboxOperate& role = RoleOperate(server);
  ProtoBuf::PlayerGetLimitRechargeGiftInfoRep reply;
  FillRows(reply.mutable_act_info(), kBand, role, role.taken, GiftReached);
  return reply;
}

// The role's own entry first, then everybody by amount.
ProtoBuf::PlayerGetRankRechargeRsp RankingOf(SandboxServer& server) {
  const SandboxOperate& role = RoleOperate(server);
  SandboxRole& playing = server.State<Accounts>().Playing();
  ProtoBuf::RankingListRechargeData own;
  own.set_cid(playing.info.playerId());
  own.set_userName(playing.info.playername());
  own.set_money(role.recharged);
  List<ProtoBuf::RankingListRechargeData> everybody;
  everybody.Add(own);
  // The server's total is the role's amount plus the bots', summed in 64 bits.
  uint64_t total = role.recharged;
  for (uint32_t i = 0; i < std::size(kBots); ++i) {
    ProtoBuf::RankingListRechargeData& bot = everybody.Emplace();
    // The bots' ids run up from 900000; the role's place is found below by comparing ids, so the
    // playing role must not have one of them.
    bot.set_cid(900000 + i);
    bot.set_userName(kBots[i].name);
    bot.set_prof(kBots[i].prof);
    bot.set_money(kBots[i].money);
    total += kBots[i].money;
  }
  everybody.Sort([](const auto& a, const auto& b) { return a.money() > b.money(); });
  ProtoBuf::PlayerGetRankRechargeRsp reply;
  // The role appears twice in the list: here at the head, and again at its place among the others.
  reply.rank_list().Add(own);
  for (int i = 0; i < everybody.Count(); ++i) {
    reply.rank_list().Add(everybody[i]);
    // Ranks count from 1. A role with 10000 stands behind 42000 and 26000 and before 9800, so its
    // rank is 3 and the server's total 90800.
    if (everybody[i].cid() == own.cid()) reply.set_levelrank(i + 1);
  }
  reply.set_serv_recharge(total);
  return reply;
}

// --- Requests.

ANSWER(OperateGetLucklyTurnInfoReq) { client.Send(WheelInfo(server)); }

// Draws and checks first, then pays, then hands out, so both refusals leave the role as it was.
// Each answer, refused or not, carries the wheel's current state.
ANSWER(OperateWelfareZhuanPanChouJiangReq) {
  const bool five = request.is_five();
  const uint32_t price = static_cast<uint32_t>(ConfigMgrEx::GetConstant(five ? kFiveSpinDiamonds : kSpinDiamonds));
  SandboxWorld& world = SandboxWorld::Of(server);
  ProtoBuf::OperateWelfareZhuanPanChouJiangRep reply;
  // Read once and used again for the payment below; the check that it covers the price keeps that
  // subtraction from going under zero.
  const uint32_t held = world.PlayerAttribute(PlayerAttr::P_DIAMOND);
  if (held < price) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_DIAMOND_LACK));
    reply.mutable_act_info() = WheelInfo(server).act_info();
    return client.Send(reply);
  }
  // The spins are drawn before they are paid for: a bag without room for every prize refuses them, unpaid.
  const List<int> rows = RowsOf(kWheel);
  // The prizes are found through a chain: the page's first reward row, its jiangLi drop, that
  // drop's first son, and the items of that box. A missing link anywhere ends in null.
  const auto reward = rows.IsEmpty() ? nullptr : ConfigMgr::GetOperateJiangliCfg(rows.First());
  const auto drop = reward ? ConfigMgr::GetBoxDropCfg(reward->jiangLi) : nullptr;
  const auto prizes = drop && !drop->Son.IsEmpty() ? ConfigMgr::GetBoxSonCfg(drop->Son.First().Id) : nullptr;
  List<uint32_t> slots;
  List<ProtoBuf::ItemProtoInfo> won;
  for (int spin = 0; spin < (five ? 5 : 1); ++spin) {
    // Both ends are included, hence the minus one.
    const int slot = std::uniform_int_distribution(0, kWheelSlots - 1)(Dice());
    slots.Add(static_cast<uint32_t>(slot));
    // The slot is already noted for the pointer; one beyond the box's items simply wins nothing.
    if (!prizes || slot >= prizes->item.Count()) continue;
    ProtoBuf::ItemProtoInfo& stack = won.Emplace();
    // The box table holds ids and amounts as text, so they are trimmed and parsed. An amount that
    // cannot be read counts as 1.
    stack.set_item_id(ParseUInt(Trim(prizes->item[slot].id)).value_or(0));
    stack.set_item_num(ParseUInt(Trim(prizes->item[slot].minNum)).value_or(1));
  }
  // Besides the prizes, the bonus that the dialog shows: the things and the money of its box.
  const SandboxRole& playing = server.State<Accounts>().Playing();
  const auto bonus = ConfigMgrEx::GetBoxSonEx(ConfigMgrEx::GetConstant(five ? kFiveSpinBonusBox : kSpinBonusBox),
                                              static_cast<int>(playing.Attribute(PlayerAttr::P_PROF)),
                                              static_cast<int>(playing.Attribute(PlayerAttr::P_GENDER)),
                                              static_cast<int>(playing.Attribute(PlayerAttr::P_LEVEL)));
  List<ProtoBuf::ItemProtoInfo> extras;
  if (bonus) {
    for (const auto& entry : bonus->item) {
      const auto id = ParseUInt(Trim(entry.id));
      const auto count = ParseUInt(Trim(entry.minNum));
      // Bonus entries without a readable id and a count above zero are passed over.
      if (!id || !count || *count == 0) continue;
      ProtoBuf::ItemProtoInfo& stack = extras.Emplace();
      stack.set_item_id(*id);
      stack.set_item_num(*count);
    }
  }
  SandboxBag& bag = SandboxBag::Of(server);
  // Prizes and bonus are checked together, since each could fit alone while both would not.
  List<ProtoBuf::ItemProtoInfo> everything = won;
  for (const ProtoBuf::ItemProtoInfo& extra : extras) everything.Add(extra);
  if (!bag.HasRoomFor(everything)) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH));
    reply.mutable_act_info() = WheelInfo(server).act_info();
    return client.Send(reply);
  }
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, held - price);
  // Reports the spend to the listeners, OnSpent among them, so the wheel's price also counts
  // towards the spending rounds.
  SandboxSpends::Diamonds(server, price);
  SandboxOperate& role = RoleOperate(server);
  // Counted after the payment, and free to pass five: the rest stays for later claims.
  role.wheelSpins += five ? 5 : 1;
  for (const uint32_t slot : slots) reply.grid_pos().Add(slot);
  // The wheel tells of each prize as its pointer stops on it, so the bag's update says nothing of the gain; the bonus
  // is told as it comes.
  for (const ProtoBuf::ItemProtoInfo& stack : won) bag.Gain(server, stack, SandboxBag::Told::UpdateOnly);
  for (const ProtoBuf::ItemProtoInfo& extra : extras) bag.Gain(server, extra);
  if (bonus && bonus->goldmaxNum > 0) {
    // Added in 64 bits and capped at 4294967295. In 32 bits, 4294967000 and 1000 more would wrap
    // round to 704.
    const uint64_t gold =
        uint64_t{world.PlayerAttribute(PlayerAttr::P_GOLD)} + static_cast<uint64_t>(bonus->goldmaxNum);
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, static_cast<uint32_t>(std::min<uint64_t>(gold, UINT32_MAX)));
  }
  // The client is told of the stack each prize went to, as it stands once everything is in.
  for (const ProtoBuf::ItemProtoInfo& stack : won) {
    // Takes the first stack with the same item and binding. Its number is the whole stack's, not
    // the amount won, and two prizes of one item add the same stack twice.
    for (const auto& [place, kept] : bag.items) {
      if (kept.item_id() == stack.item_id() && kept.bind() == stack.bind()) {
        reply.item_info().Add(kept);
        break;
      }
    }
  }
  reply.set_retCode(0);
  reply.mutable_act_info() = WheelInfo(server).act_info();
  client.Send(reply);
}

ANSWER(PlayerGetRepeatCostInfoReq) { client.Send(RoundsInfo(server)); }

ANSWER(PlayerGetSpecialExchangeInfoReq) {
  ProtoBuf::PlayerGetSpecialExchangeInfoRep reply;
  reply.mutable_exchange_info() = ExchangeInfo(server);
  client.Send(reply);
}

ANSWER(PlayerOperateExchangeRewardReq) {
  ProtoBuf::PlayerOperateExchangeRewardRep reply;
  const auto recipe = ConfigMgr::GetOperateDuihuanCfg(static_cast<int>(request.index_id()));
  SandboxOperate& role = RoleOperate(server);
  SandboxBag& bag = SandboxBag::Of(server);
  // A recipe's parts end at the first id below 1; the loop that takes them stops by the same rule,
  // so what is checked is what is taken.
  const auto enough = [&bag](const OperateDuihuanConfig& row) {
    for (const auto& part : row.prop) {
      if (part.Id < 1) break;
      if (bag.Held(static_cast<uint32_t>(part.Id)) < part.Num) return false;
    }
    return true;
  };
  // The recipe is tested first, so an unknown id never reaches the use count, where the lookup by
  // [] would add an entry for it.
  if (!recipe) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  } else if (std::cmp_greater_equal(role.exchanged[request.index_id()], recipe->times)) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_MALL_EXCHANGE_ERROR));
  } else if (!enough(*recipe)) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_PACKAGE_COMPOSE_MATERIAL_LACK));
  } else {
    // Nothing is taken until every part was found in sufficient number, so a refused exchange
    // costs nothing.
    for (const auto& part : recipe->prop) {
      if (part.Id < 1) break;
      bag.Take(server, static_cast<uint32_t>(part.Id), part.Num);
    }
    ProtoBuf::ItemProtoInfo product;
    product.set_item_id(static_cast<uint32_t>(recipe->itemId));
    // A prizeNum below 1 still gives one.
    product.set_item_num(static_cast<uint32_t>(std::max(recipe->prizeNum, 1)));
    bag.Gain(server, product);
    ++role.exchanged[request.index_id()];
    reply.set_retCode(0);
  }
  reply.mutable_exchange_info() = ExchangeInfo(server);
  client.Send(reply);
}

// Any one of these four requests is answered with all four top-up pages.
ANSWER(PlayerGetSinglePenRechargeReq) { SendTopUpPages(server, client); }
ANSWER(PlayerGetAccumulationRechargeReq) { SendTopUpPages(server, client); }
ANSWER(PlayerGetContinueRechargeReq) { SendTopUpPages(server, client); }
ANSWER(PlayerGetEveryDayRechargeInfoReq) { SendTopUpPages(server, client); }
ANSWER(PlayerGetSuperValueGiftInfoReq) { client.Send(WeeklyInfo(server)); }
ANSWER(PlayerGetLimitRechargeGiftInfoReq) { client.Send(BandInfo(server)); }
ANSWER(PlayerGetRankRechargeReq) { client.Send(RankingOf(server)); }

// --- Claims of these pages' rewards: each answered, then the page told again.

bool TakeClaim(SandboxServer& server, SandboxPeer& client, const ProtoBuf::PlayerGetOperateWelfareGiftReq& claim) {
  // The claim names the page by its table id. For a page that is not handled here the function
  // returns false and sends nothing; true means the claim was answered, even if refused.
  const auto page = ConfigMgr::GetOperateHuodongCfg(static_cast<int>(claim.huodong_id()));
  if (!page) return false;
  const int kind = page->nameId;
  // The exchange page is absent, as its rewards come through their own request.
  const std::set<int> ours = {kWheel, kRounds, kSingle, kTotal, kStreak, kToday, kWeekly, kBand};
  if (!ours.contains(kind)) return false;
  SandboxOperate& role = RoleOperate(server);
  const uint32_t row = claim.item_id();
  const auto reward = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(row));
  const List<int> rows = RowsOf(kind);
  // The refusal is the starting value and stands unless a branch below grants the claim, so a
  // reward not yet reached and one already taken get the same code.
  ERetCode code = ERetCode::RET_HUOYUEDU_HAVE_REWARD;
  // The row must belong to the claimed page; otherwise it would be judged by another page's
  // figure.
  if (!reward || !rows.Contains(static_cast<int>(row))) {
    code = ERetCode::RET_ACTIVITY_NOT_EXISTS;
  } else if (kind == kWheel) {
    // Seven spins pay for one claim and leave two towards the next.
    if (role.wheelSpins >= kSpinsForExtra) {
      role.wheelSpins -= kSpinsForExtra;
      code = ERetCode::RET_SUCCESS;
    }
  } else if (kind == kRounds) {
    // Several rounds can be claimed from one large spend, up to the day's limit. If a round costs
    // 100 and 250 are spent, two claims leave 50.
    if (role.dayRounds < kRoundsADay && std::cmp_greater_equal(role.daySpent, reward->downNu)) {
      role.daySpent -= static_cast<uint32_t>(reward->downNu);
      ++role.dayRounds;
      code = ERetCode::RET_SUCCESS;
    }
  } else {
    std::set<uint32_t>& taken = kind == kToday ? role.dayTaken : role.taken;
    const uint32_t reached = kind == kSingle   ? role.bestTopUp
                             : kind == kTotal  ? role.recharged
                             : kind == kStreak ? role.streak
                             : kind == kToday  ? role.dayRecharged
                                               : 0;
    // Gifts go by whether they were bought or free, so the 0 that reached holds for them is not
    // used.
    const bool ready =
        kind == kWeekly || kind == kBand ? GiftReached(*reward, role) : std::cmp_greater_equal(reached, reward->downNu);
    // The insertion is both the record and the check for a repeat: it fails for a row already
    // there. It runs only when the reward is ready, so an early claim does not use the row up.
    if (ready && taken.insert(row).second) code = ERetCode::RET_SUCCESS;
  }
  if (code == ERetCode::RET_SUCCESS) {
    // The wheel's jiangLi is the box its spins draw from, so its extra reward comes from extBoxId.
    // Other pages give jiangLi, and every item of the box is given, not a drawn one.
    const auto drop = ConfigMgr::GetBoxDropCfg(kind == kWheel ? reward->extBoxId : reward->jiangLi);
    if (const auto prizes = drop && !drop->Son.IsEmpty() ? ConfigMgr::GetBoxSonCfg(drop->Son.First().Id) : nullptr) {
      for (const auto& entry : prizes->item) {
        ProtoBuf::ItemProtoInfo stack;
        stack.set_item_id(ParseUInt(Trim(entry.id)).value_or(0));
        stack.set_item_num(ParseUInt(Trim(entry.minNum)).value_or(1));
        if (stack.item_id() != 0) SandboxBag::Of(server).Gain(server, stack);
      }
    }
  }
  ProtoBuf::PlayerGetOperateWelfareGiftRep reply;
  reply.set_retCode(static_cast<uint32_t>(code));
  client.Send(reply);
  switch (kind) {
    case kWheel:
      // The comma sends the page and then returns true.
      return client.Send(WheelInfo(server)), true;
    case kRounds:
      return client.Send(RoundsInfo(server)), true;
    case kWeekly:
      return client.Send(WeeklyInfo(server)), true;
    case kBand:
      return client.Send(BandInfo(server)), true;
    default:
      SendTopUpPages(server, client);
      return true;
  }
}

// Exists for its initializer, which registers TakeClaim during static initialization.
const bool kTakesClaims = SandboxClaims::Add(&TakeClaim);

// --- Payments.

void OnPaid(SandboxServer& server, const RechargeRechargeConfig& product) {
  // Brings the day's figures up to date before anything is added, so a first payment after
  // midnight does not join yesterday's sum.
  SandboxOperate& role = RoleOperate(server);
  const uint32_t price = static_cast<uint32_t>(std::max(product.price, 0));
  role.recharged += price;
  role.dayRecharged += price;
  role.bestTopUp = std::max(role.bestTopUp, price);
  // The streak moves with the first payment of a day and not with later ones. After a streak of 3
  // ending on day 100, a payment on day 101 makes it 4, and one on day 103 makes it 1.
  if (role.lastTopUpDay != Today()) {
    role.streak = role.lastTopUpDay == Today() - 1 ? role.streak + 1 : 1;
    role.lastTopUpDay = Today();
  }
  for (const int kind : {kWeekly, kBand}) {
    for (const int id : RowsOf(kind)) {
      const auto reward = ConfigMgr::GetOperateJiangliCfg(id);
      // Goes through every row of both pages, so one product can open several gifts; buying it
      // again changes nothing in the set.
      if (reward && reward->rechargeId == product.id) role.giftsBought.insert(static_cast<uint32_t>(id));
    }
  }
  const Ptr<SandboxPeer> client = server.Peer();
  // Without a connected client the payment is still counted, and the pages show it when next asked
  // for.
  if (!client) return;
  SendTopUpPages(server, *client);
  client->Send(WeeklyInfo(server));
  client->Send(BandInfo(server));
}

// push_back returns nothing, so the comma supplies the value for the constant whose initializer
// registers the listener.
const bool kCountsPayments = (SandboxStore::PaidListeners().push_back(&OnPaid), true);

// Every spend of diamonds counts towards the day's spending rounds, wherever it was made.
void OnSpent(SandboxServer& server, uint32_t diamonds) { RoleOperate(server).daySpent += diamonds; }
const bool kCountsSpends = (SandboxSpends::Listeners().push_back(&OnSpent), true);

uint32_t Bad() { return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

GM_VERB(spent, "diamonds: counts that many diamonds as spent today, towards the spending rounds") {
  const auto diamonds = ParseUInt(args.GetOr(0));
  if (!diamonds) return Bad();
  // Adds to the figure directly: no diamonds leave the role and the spend listeners are not
  // called.
  RoleOperate(server).daySpent += *diamonds;
  client.Send(RoundsInfo(server));
  return 0;
}

}  // namespace

// A field added to the struct has to be listed here to be kept. The day must be kept beside its
// figures: with -1 after a login, RoleOperate would clear what was done earlier the same day.
KEEP_ROLE_STATE(SandboxOperate, &SandboxOperate::wheelSpins, &SandboxOperate::taken, &SandboxOperate::day,
                &SandboxOperate::dayRecharged, &SandboxOperate::daySpent, &SandboxOperate::dayRounds,
                &SandboxOperate::dayTaken, &SandboxOperate::bestTopUp, &SandboxOperate::recharged,
                &SandboxOperate::streak, &SandboxOperate::lastTopUpDay, &SandboxOperate::giftsBought,
                &SandboxOperate::exchanged)

}  // namespace kelm
