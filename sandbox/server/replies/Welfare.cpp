// The welfare and event pages, open from the second level: which pages run and when, each page's state from its reward
// rows, the rewards taken, and the legend equipment's sale, which starts when the role asks from within a band's
// levels that it has levelled into since it last asked, and runs for its band's hours. The role's part is kept across
// logins. GM verbs: "welfare" says that a page has a reward to take, "legend" starts the sale again that many hours
// ago.
#include <algorithm>
#include <set>
#include <utility>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxClaims.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// What the sandbox keeps of a role's welfare pages.
struct SandboxWelfare {
  std::set<uint32_t> taken;  // reward rows whose reward the role has taken
  uint64_t legendStart = 0;  // when the legend sale began, in seconds since 1970; 0 before the first ask
  std::set<uint32_t> legendBought;
  uint32_t legendAskLevel = 0;  // the role's level when it last asked for the legend sale; 0 before the first ask
  uint32_t recharged = 0;       // all that the role has topped up, in hundredths, for the first top-up's chain
  int64_t offerBoughtDay = -1;  // the days, counted from 1970, on which today's offer was bought and taken
  int64_t offerTakenDay = -1;
};

namespace {

constexpr int kOperatePage = 1;
constexpr int kWelfarePage = 2;
constexpr int kFirstRechargePage = 20;
constexpr int kTodayOfferPage = 21;
constexpr int kLegendPage = 26;
constexpr uint32_t kDailySignInDue = 3;  // the entries that the server would have the client show
constexpr uint32_t kGiftsFromLevel = 2;  // a new role finds the gifts once it has gone up a level

SandboxWelfare& RoleWelfare(SandboxServer& server) {
  return server.State<Accounts>().Playing().State<SandboxWelfare>();
}

uint64_t Now() { return static_cast<uint64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()); }
int64_t Today() { return (Clock::UtcNow().Date() - DateTime::UnixEpoch()).Days(); }

Row<OperateHuodongConfig> PageOf(int nameId) {
  for (const auto& row : ConfigMgr::Inst().OperateHuodong.configs()) {
    if (row->nameId == nameId) return row;
  }
  return nullptr;
}

// A page's reward rows as the role stands: all reached, and taken as the role has taken them.
template <class Info>
void Fill(SandboxServer& server, Info& info, int nameId) {
  const auto page = PageOf(nameId);
  if (!page) return;
  info.mutable_act_info().set_act_id(static_cast<uint32_t>(page->huoDongId));
  info.mutable_act_info().set_act_type(static_cast<uint32_t>(page->huoDong));
  for (const int id : Utility::SplitToInts(page->tiaoJian)) {
    ProtoBuf::WelfareItemInfo& item = info.item_info().Emplace();
    item.set_item_id(static_cast<uint32_t>(id));
    item.set_is_finish(true);
    item.set_is_receive_reward(RoleWelfare(server).taken.contains(static_cast<uint32_t>(id)));
  }
}

// The pages of the welfare and events windows that the tables open.
ProtoBuf::PlayerGetOperateActIdsRep LivePages() {
  ProtoBuf::PlayerGetOperateActIdsRep reply;
  for (const auto& row : ConfigMgr::Inst().OperateHuodong.configs()) {
    if (row->ifOpen == 1 && (row->huoDong == kOperatePage || row->huoDong == kWelfarePage)) {
      reply.act_ids().Add(static_cast<uint32_t>(row->huoDongId));
    }
  }
  return reply;
}

AFTER(EnterGame) {
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  if (!playing || playing->info.playerId() != request.charId()) return;
  if (playing->Attribute(PlayerAttr::P_LEVEL) >= kGiftsFromLevel) {
    FunctionUnlockNotify open;
    open.mutable_data().set_functionId(static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WEAL));
    open.mutable_data().set_isUnlock(true);
    client.Send(open);
  }

  ProtoBuf::PushOperateActTimeLists times;
  times.set_all(true);
  const ProtoBuf::PlayerGetOperateActIdsRep pages = LivePages();
  for (const uint32_t id : pages.act_ids()) times.time_list().Emplace().set_act_id(id);
  client.Send(times);
}

ANSWER_TO(CLIENT_TO_LOGIC_GET_OPERATE_ACT_IDS, PlayerGetOperateActIdsReq) { client.Send(LivePages()); }

ANSWER(PlayerRankingListIndexReq) {
  ProtoBuf::NoticPlayerRankingListIndexRsp reply;
  reply.set_level(1);
  reply.set_fight(1);
  client.Send(reply);
}

ANSWER(PlayerGetOperateWelfareGiftReq) {
  for (const SandboxClaims::Taker take : SandboxClaims::Takers()) {
    if (take(server, client, request)) return;
  }
  ProtoBuf::PlayerGetOperateWelfareGiftRep reply;
  if (const auto code = SandboxWelfarePagesClaims::Claim(server, request)) {
    reply.set_retCode(*code);
    return client.Send(reply);
  }
  const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(request.item_id()));
  SandboxWelfare& welfare = RoleWelfare(server);
  if (!row) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  } else if (!welfare.taken.insert(request.item_id()).second) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_HUOYUEDU_HAVE_REWARD));
  } else {
    reply.set_retCode(0);
  }
  client.Send(reply);
}

ANSWER(PlayerTopEquipSellInfoReq) {
  SandboxWelfare& welfare = RoleWelfare(server);
  const auto page = PageOf(kLegendPage);
  // The sale begins when the role asks from within a band that it has levelled into since its last ask, so a role
  // that comes into the world already inside a band is offered nothing.
  const Accounts& accounts = server.State<Accounts>();
  const auto level = static_cast<int>(accounts.Playing().Attribute(PlayerAttr::P_LEVEL));
  const auto before = static_cast<int>(std::exchange(welfare.legendAskLevel, static_cast<uint32_t>(level)));
  for (const int id : Utility::SplitToInts(page ? page->tiaoJian : std::string())) {
    const auto band = ConfigMgr::GetOperateJiangliCfg(id);
    const bool enteredBand =
        band && before != 0 && before < band->downNu && band->downNu <= level && level <= band->upNu;
    if (welfare.legendStart == 0 && enteredBand && accounts.legendSalesStart) welfare.legendStart = Now();
  }
  ProtoBuf::PlayerTopEquipSellInfoRsp reply;
  ProtoBuf::TopEquipSellInfo& sale = reply.mutable_act_info();
  sale.set_start_time(welfare.legendStart);
  if (page) sale.mutable_act_info().set_act_id(static_cast<uint32_t>(page->huoDongId));
  for (const int id : Utility::SplitToInts(page ? page->tiaoJian : std::string())) {
    ProtoBuf::WelfareItemInfo& item = sale.item_info().Emplace();
    item.set_item_id(static_cast<uint32_t>(id));
    item.set_is_finish(welfare.legendBought.contains(static_cast<uint32_t>(id)));
    item.set_is_receive_reward(welfare.taken.contains(static_cast<uint32_t>(id)));
  }
  client.Send(reply);
}

// The sign state, whose arrival starts the client's greeting after a login; a world without greetings gives none.
ANSWER(PlayerGetHasSignReq) {
  if (!server.State<Accounts>().loginsAreGreeted) return;
  ProtoBuf::PlayerGetHasSignRep reply;
  reply.signIndex().Add(kDailySignInDue);
  client.Send(reply);
}

// The first top-up's chain: its first gift is earned by any top-up, each later one by the total of its row.
ProtoBuf::PlayerGetFirstRechargeGiftInfoRep FirstRecharge(SandboxServer& server) {
  const SandboxWelfare& welfare = RoleWelfare(server);
  ProtoBuf::PlayerGetFirstRechargeGiftInfoRep reply;
  auto& chain = reply.mutable_act_info();
  const auto page = PageOf(kFirstRechargePage);
  chain.mutable_act_info().set_act_id(page ? static_cast<uint32_t>(page->huoDongId) : 0);
  chain.set_accumulation_recharge(welfare.recharged);
  for (const int id : Utility::SplitToInts(page ? page->tiaoJian : std::string())) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(id);
    const auto needed = static_cast<uint32_t>(std::max(row ? row->upNu : 0, 1));
    ProtoBuf::WelfareItemInfo& gift = chain.item_info().Emplace();
    gift.set_item_id(static_cast<uint32_t>(id));
    gift.set_is_finish(welfare.recharged >= needed);
    gift.set_is_receive_reward(welfare.taken.contains(static_cast<uint32_t>(id)));
  }
  return reply;
}

// Today's offer: one gift of the page's rows for each day in turn.
ProtoBuf::PlayerGetTodayLimitGiftInfoRep TodayOffer(SandboxServer& server) {
  const SandboxWelfare& welfare = RoleWelfare(server);
  ProtoBuf::PlayerGetTodayLimitGiftInfoRep reply;
  auto& offer = reply.mutable_act_info();
  const auto page = PageOf(kTodayOfferPage);
  offer.mutable_act_info().set_act_id(page ? static_cast<uint32_t>(page->huoDongId) : 0);
  const List<int> rows = Utility::SplitToInts(page ? page->tiaoJian : std::string());
  if (rows.IsEmpty()) return reply;
  const auto today = static_cast<uint32_t>(rows[static_cast<int>(Today() % rows.Count())]);
  offer.set_cur_item_id(today);
  for (const int id : rows) {
    const bool current = static_cast<uint32_t>(id) == today;
    ProtoBuf::WelfareItemInfo& gift = offer.item_info().Emplace();
    gift.set_item_id(static_cast<uint32_t>(id));
    gift.set_is_finish(current && welfare.offerBoughtDay == Today());
    gift.set_is_receive_reward(current && welfare.offerTakenDay == Today());
  }
  return reply;
}

ANSWER(PlayerGetFirstRechargeGiftInfoReq) { client.Send(FirstRecharge(server)); }
ANSWER(PlayerGetTodayLimitGiftInfoReq) { client.Send(TodayOffer(server)); }

// The single offers' rewards: each only once it is paid for, and once; today's offer once a day. The page comes anew
// after the claim.
bool TakeOffer(SandboxServer& server, SandboxPeer& client, const ProtoBuf::PlayerGetOperateWelfareGiftReq& claim) {
  const auto page = ConfigMgr::GetOperateHuodongCfg(static_cast<int>(claim.huodong_id()));
  if (!page || (page->nameId != kFirstRechargePage && page->nameId != kTodayOfferPage && page->nameId != kLegendPage)) {
    return false;
  }
  SandboxWelfare& welfare = RoleWelfare(server);
  const uint32_t item = claim.item_id();
  const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(item));
  bool ready = false;
  bool taken = welfare.taken.contains(item);
  if (row && page->nameId == kFirstRechargePage) {
    const ProtoBuf::PlayerGetFirstRechargeGiftInfoRep chain = FirstRecharge(server);
    ready = chain.act_info().item_info().Exists(
        [item](const ProtoBuf::WelfareItemInfo& gift) { return gift.item_id() == item && gift.is_finish(); });
  } else if (row && page->nameId == kTodayOfferPage) {
    ready = TodayOffer(server).act_info().cur_item_id() == item && welfare.offerBoughtDay == Today();
    taken = welfare.offerTakenDay == Today();
  } else if (row) {
    ready = welfare.legendBought.contains(item);
  }
  ProtoBuf::PlayerGetOperateWelfareGiftRep reply;
  if (!ready) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  } else if (taken) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_HUOYUEDU_HAVE_REWARD));
  } else {
    if (page->nameId == kTodayOfferPage) {
      welfare.offerTakenDay = Today();
    } else {
      welfare.taken.insert(item);
    }
    SandboxWelfarePagesClaims::Gain(server, row->jiangLi);
    reply.set_retCode(0);
  }
  client.Send(reply);
  if (page->nameId == kFirstRechargePage) client.Send(FirstRecharge(server));
  if (page->nameId == kTodayOfferPage) client.Send(TodayOffer(server));
  if (page->nameId == kLegendPage)
    AnswerPlayerTopEquipSellInfoReq(server, client, ProtoBuf::PlayerTopEquipSellInfoReq());
  return true;
}

const bool kTakesOffers = SandboxClaims::Add(&TakeOffer);

// The store tells the page of what it was paid for: every top-up counts toward the first top-up's chain, and a
// product of today's offer or of a legend package marks that offer bought.
void OnPaid(SandboxServer& server, const RechargeRechargeConfig& product) {
  if (!server.State<Accounts>().playing) return;
  SandboxWelfare& welfare = RoleWelfare(server);
  welfare.recharged += static_cast<uint32_t>(std::max(product.price, 0));
  bool offer = false;
  bool legend = false;
  for (const int id : Utility::SplitToInts(PageOf(kTodayOfferPage) ? PageOf(kTodayOfferPage)->tiaoJian : "")) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(id);
    offer = offer || (row && row->rechargeId == product.id);
  }
  if (offer) welfare.offerBoughtDay = Today();
  for (const int id : Utility::SplitToInts(PageOf(kLegendPage) ? PageOf(kLegendPage)->tiaoJian : "")) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(id);
    if (row && row->rechargeId == product.id) legend = welfare.legendBought.insert(static_cast<uint32_t>(id)).second;
  }
  const Ptr<SandboxPeer> client = server.Peer();
  if (!client) return;
  client->Send(FirstRecharge(server));
  if (offer) {
    if (const auto page = PageOf(kTodayOfferPage)) {
      ProtoBuf::NotifyPlayerOperateActFinish ready;
      ready.set_act_id(static_cast<uint32_t>(page->huoDongId));
      client->Send(ready);
    }
    client->Send(TodayOffer(server));
  }
  if (legend) AnswerPlayerTopEquipSellInfoReq(server, *client, ProtoBuf::PlayerTopEquipSellInfoReq());
}

const bool kHearsPayments = (SandboxStore::PaidListeners().push_back(&OnPaid), true);

uint32_t Bad() { return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

GM_VERB(welfare, "page: the server says that this welfare or event page has a reward to take") {
  const auto id = ParseUInt(args.GetOr(0));
  if (!id || !ConfigMgr::GetOperateHuodongCfg(static_cast<int>(*id))) return Bad();
  ProtoBuf::NotifyPlayerOperateActFinish notice;
  notice.set_act_id(*id);
  client.Send(notice);
  return 0;
}

GM_VERB(legend, "hours: the legend sale began that many hours ago, and the server says so") {
  const auto hours = ParseUInt(args.GetOr(0));
  if (!hours) return Bad();
  RoleWelfare(server).legendStart = Now() - static_cast<uint64_t>(*hours) * 3600;
  AnswerPlayerTopEquipSellInfoReq(server, client, ProtoBuf::PlayerTopEquipSellInfoReq());
  return 0;
}

}  // namespace

std::vector<SandboxClaims::Taker>& SandboxClaims::Takers() {
  static std::vector<Taker> takers;
  return takers;
}

KEEP_ROLE_STATE(SandboxWelfare, &SandboxWelfare::taken, &SandboxWelfare::legendStart, &SandboxWelfare::legendBought,
                &SandboxWelfare::legendAskLevel, &SandboxWelfare::recharged, &SandboxWelfare::offerBoughtDay,
                &SandboxWelfare::offerTakenDay)

}  // namespace kelm
