// The tasks of the camps: the ten cards that the camp captains deal, drawn by a free or a paid dice, and the chest
// that fills with a crown for each crown of a card handed in; the urgent intelligence, taken and carried to the elder
// in its opening hours, whose quality can be changed; and the overthrow task. Handing in goes through the task script
// like any other task: a card or an intelligence that is no longer held has been handed in or given up.
#include <algorithm>
#include <map>

#include "engine/scene/Random.h"
#include "protocol/GuildWar.h"
#include "protocol/Missions.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCamps.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kCamp = 103;
constexpr int kCards = 10;
constexpr int kChestSize = 9;    // as the constant of the crowns that fill it says
constexpr int kDicePerDay = 10;  // as the category's row allows
constexpr uint32_t kSuperDiceCost = 20;
constexpr uint32_t kCardRow = 960301;
constexpr uint32_t kStatusCanGet = 1;
constexpr uint32_t kStatusHasGet = 2;
constexpr uint32_t kKill = 101;
constexpr uint32_t kTalk = 201;
constexpr uint32_t kChestReward = 180196001;  // a camp ration
constexpr uint32_t kFirstIntelligence = 180121208;
constexpr uint32_t kFirstIntelligenceTask = 960001;  // one per quality
constexpr uint32_t kOverthrowTask = 960011;
constexpr int kQualities = 5;
constexpr int kHandInsPerDay = 3;
constexpr int kAwardExperience = 106;
constexpr int kAwardCoins = 108;

// What a card asks for.
struct Errand {
  uint32_t text;
  uint32_t kind;
  uint32_t target;
  uint32_t count;
};

constexpr Errand kErrands[] = {{96001, kKill, 150100001, 3},
                               {96002, kKill, 150100002, 2},
                               {96003, kTalk, 140100006, 1},
                               {96004, kKill, 150100001, 5}};

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }
SandboxTasks::Role& TasksOf(SandboxServer& server) { return SandboxTasks::Of(server).Playing(server); }
CampDeal& DealOf(SandboxServer& server) { return Role(server).State<CampDeal>(); }

void Deal(SandboxServer& server, CampDeal& deal) {
  SandboxTasks::Role& tasks = TasksOf(server);
  deal.cards.Clear();
  for (int i = 0; i < kCards; ++i) {
    const Errand& errand = kErrands[(i + deal.deals) % std::size(kErrands)];
    CMissionTrack card;
    card.set_missionId(kCardRow);
    card.set_textid(errand.text);
    card.set_status(kStatusCanGet);
    card.set_dynamicid(tasks.nextDynamicId++);
    card.set_quality(static_cast<uint32_t>((i * 2 + deal.deals) % 3 + 1));
    CItemInfo condition;
    condition.set_type(errand.kind);
    condition.set_id(errand.target);
    condition.set_finValue(errand.count);
    card.itemInfo().Add(condition);
    deal.cards.Add(card);
  }
  ++deal.deals;
}

// Notices what became of the card taken: handed in, it adds its crowns and the captains deal anew.
void Settle(SandboxServer& server, CampDeal& deal) {
  SandboxTasks::Role& tasks = TasksOf(server);
  const int handedIn = tasks.counters[kCamp].count;
  if (deal.drawn != 0 && !tasks.Find(deal.drawn)) {
    if (handedIn > deal.handedIn) {
      deal.crowns = std::min(deal.crowns + deal.drawnQuality, kChestSize);
      Deal(server, deal);
    }
    deal.drawn = 0;
  }
  deal.handedIn = handedIn;
  if (deal.cards.IsEmpty()) Deal(server, deal);
}

GCGetCampMissionInfoRsp CardsReply(SandboxServer& server, CampDeal& deal) {
  GCGetCampMissionInfoRsp reply;
  SandboxTasks::Role& tasks = TasksOf(server);
  for (CMissionTrack card : deal.cards) {
    if (const CMissionTrack* held = tasks.Find(card.dynamicid())) card = *held;
    reply.missionInfoList().Add(card);
  }
  reply.set_boxPorgress(static_cast<uint32_t>(deal.crowns));
  return reply;
}

bool InCamp(SandboxServer& server) {
  const uint32_t camp = Role(server).Attribute(PlayerAttr::P_CAMP_ID);
  return camp == 1 || camp == 2;
}

}  // namespace

ANSWER(CGGetCampMissionInfoReq) {
  if (!InCamp(server)) return client.Send(GCGetCampMissionInfoRsp());
  CampDeal& deal = DealOf(server);
  Settle(server, deal);
  client.Send(CardsReply(server, deal));
}

// A free dice draws any card; the paid one the best on the table.
ANSWER(CGDiceCampMissionReq) {
  CampDeal& deal = DealOf(server);
  Settle(server, deal);
  SandboxTasks::Role& tasks = TasksOf(server);
  CGDiceCampMissionRsp reply;
  const auto refuse = [&](ERetCode code) {
    reply.set_ret(static_cast<uint32_t>(code));
    client.Send(reply);
  };
  if (!InCamp(server) || deal.cards.IsEmpty()) return refuse(ERetCode::RET_FAIL);
  if (deal.drawn != 0 || tasks.counters[kCamp].accept_num >= kDicePerDay) return refuse(ERetCode::RET_FAIL);
  int chosen = Random::Range(0, deal.cards.Count());
  if (!request.isNormal()) {
    const uint32_t diamonds = Role(server).Attribute(PlayerAttr::P_DIAMOND);
    const uint32_t bound = Role(server).Attribute(PlayerAttr::P_DIAMOND_BIND);
    if (diamonds + bound < kSuperDiceCost) return refuse(ERetCode::RET_FAIL);
    const uint32_t fromBound = std::min(bound, kSuperDiceCost);
    SandboxWorld& world = SandboxWorld::Of(server);
    if (fromBound > 0) world.SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, bound - fromBound);
    if (fromBound < kSuperDiceCost) {
      world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, diamonds - (kSuperDiceCost - fromBound));
      SandboxSpends::Diamonds(server, kSuperDiceCost - fromBound);
    }
    for (int i = 0; i < deal.cards.Count(); ++i) {
      if (deal.cards[i].quality() > deal.cards[chosen].quality()) chosen = i;
    }
  }
  CMissionTrack record = deal.cards[chosen];
  record.set_status(kStatusHasGet);
  deal.drawn = tasks.Take(server, record, kCamp);
  deal.drawnQuality = static_cast<int>(record.quality());
  reply.set_ret(0);
  reply.set_dynamicid(deal.drawn);
  client.Send(reply);
}

ANSWER(CGGetCampBoxRewardReq) {
  CampDeal& deal = DealOf(server);
  Settle(server, deal);
  CGGetCampBoxRewardRsp reply;
  if (deal.crowns < kChestSize) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_FAIL));
    return client.Send(reply);
  }
  ItemProtoInfo ration;
  ration.set_item_id(kChestReward);
  ration.set_item_num(1);
  if (!SandboxBag::Of(server).Gain(server, ration)) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_FAIL));
    return client.Send(reply);
  }
  deal.crowns -= kChestSize;
  reply.set_ret(0);
  client.Send(reply);
}

namespace {

CampIntelligence& IntelligenceOf(SandboxServer& server) { return Role(server).State<CampIntelligence>(); }

bool Carries(SandboxServer& server) {
  for (const auto& [place, stack] : SandboxBag::Of(server).items) {
    if (stack.item_id() >= kFirstIntelligence && stack.item_id() < kFirstIntelligence + kQualities) return true;
  }
  return false;
}

// An intelligence that is no longer held and no longer carried was handed in.
void Settle(SandboxServer& server, CampIntelligence& intelligence) {
  if (intelligence.carried == 0 || TasksOf(server).Find(intelligence.carried)) return;
  if (!Carries(server)) ++intelligence.handedIn;
  intelligence.carried = 0;
}

IntellReward RewardOf(int quality) {
  IntellReward reward;
  reward.set_quality(quality);
  MissionAttrProto exp;
  exp.set_attrid(kAwardExperience);
  exp.set_attrval(300 * quality);
  reward.reward().Add(exp);
  MissionAttrProto coins;
  coins.set_attrid(kAwardCoins);
  coins.set_attrval(150 * quality);
  reward.reward().Add(coins);
  return reward;
}

}  // namespace

ANSWER(GetIntellRewardInfoReq) {
  CampIntelligence& intelligence = IntelligenceOf(server);
  Settle(server, intelligence);
  GetIntellRewardInfoRsp reply;
  reply.set_retCode(0);
  for (int quality = 1; quality <= kQualities; ++quality) reply.rewards().Add(RewardOf(quality));
  reply.set_curQuality(intelligence.quality);
  reply.set_curSubmitTimes(intelligence.handedIn);
  reply.set_maxSubmitTimes(kHandInsPerDay);
  reply.set_isNewRandQuality(false);
  client.Send(reply);
}

// Type 1 takes the intelligence of the present quality, type 2 draws another quality.
ANSWER(GetIntellReq) {
  CampIntelligence& intelligence = IntelligenceOf(server);
  Settle(server, intelligence);
  GetIntellRsp reply;
  const auto refuse = [&] {
    reply.set_retCode(static_cast<int32_t>(ERetCode::RET_FAIL));
    client.Send(reply);
  };
  if (!InCamp(server) || intelligence.handedIn >= kHandInsPerDay) return refuse();
  if (request.type() == 2) {
    if (intelligence.carried != 0) return refuse();
    const int other = Random::Range(1, kQualities);  // 1 to 4, then past the present one
    intelligence.quality = other >= intelligence.quality ? other + 1 : other;
    reply.set_retCode(0);
    reply.set_intellQuality(intelligence.quality);
    return client.Send(reply);
  }
  if (intelligence.carried != 0 || Carries(server)) return refuse();
  ItemProtoInfo item;
  item.set_item_id(kFirstIntelligence + static_cast<uint32_t>(intelligence.quality) - 1);
  item.set_item_num(1);
  if (!SandboxBag::Of(server).Gain(server, item)) return refuse();
  const auto taken =
      TasksOf(server).Accept(server, kFirstIntelligenceTask + static_cast<uint32_t>(intelligence.quality) - 1);
  intelligence.carried = taken.value_or(0);
  reply.set_retCode(0);
  reply.set_intellQuality(-1);
  client.Send(reply);
}

ANSWER(ReceiveAtiMissionReq) {
  ReceiveAtiMissionRsp reply;
  if (!InCamp(server)) {
    reply.set_retCode(static_cast<int32_t>(ERetCode::RET_FAIL));
    return client.Send(reply);
  }
  TasksOf(server).Accept(server, kOverthrowTask);  // nothing when it is held already
  reply.set_retCode(0);
  client.Send(reply);
}

}  // namespace kelm

namespace kelm {

KEEP_ROLE_STATE(CampDeal, &CampDeal::cards, &CampDeal::crowns, &CampDeal::deals, &CampDeal::drawn,
                &CampDeal::drawnQuality, &CampDeal::handedIn)
KEEP_ROLE_STATE(CampIntelligence, &CampIntelligence::quality, &CampIntelligence::handedIn, &CampIntelligence::carried)

}  // namespace kelm
