// The welfare and event pages, open from the second level: which pages run and when, each page's state from its reward
// rows, the rewards taken, and the legend equipment's sale, which starts when the role first asks and runs for its
// band's hours. The role's part is kept across logins. GM verbs: "welfare" says that a page has a reward to take,
// "legend" starts the sale again that many hours ago.
#include <set>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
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
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// What the sandbox keeps of a role's welfare pages.
struct SandboxWelfare {
  std::set<uint32_t> taken;  // reward rows whose reward the role has taken
  uint64_t legendStart = 0;  // when the legend sale began, in seconds since 1970; 0 before the first ask
  std::set<uint32_t> legendBought;
};

namespace {

constexpr int kOperatePage = 1;
constexpr int kWelfarePage = 2;
constexpr int kLegendPage = 26;
constexpr uint32_t kGiftsFromLevel = 2;  // a new role finds the gifts once it has gone up a level

SandboxWelfare& RoleWelfare(SandboxServer& server) {
  return server.State<Accounts>().Playing().State<SandboxWelfare>();
}

uint64_t Now() { return static_cast<uint64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()); }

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
  if (welfare.legendStart == 0) welfare.legendStart = Now();
  ProtoBuf::PlayerTopEquipSellInfoRsp reply;
  ProtoBuf::TopEquipSellInfo& sale = reply.mutable_act_info();
  sale.set_start_time(welfare.legendStart);
  const auto page = PageOf(kLegendPage);
  if (page) sale.mutable_act_info().set_act_id(static_cast<uint32_t>(page->huoDongId));
  for (const int id : Utility::SplitToInts(page ? page->tiaoJian : std::string())) {
    ProtoBuf::WelfareItemInfo& item = sale.item_info().Emplace();
    item.set_item_id(static_cast<uint32_t>(id));
    item.set_is_finish(welfare.legendBought.contains(static_cast<uint32_t>(id)));
  }
  client.Send(reply);
}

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

KEEP_ROLE_STATE(SandboxWelfare, &SandboxWelfare::taken, &SandboxWelfare::legendStart, &SandboxWelfare::legendBought)

}  // namespace kelm
