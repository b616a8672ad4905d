// The guild totems. Each role keeps its level and points (in its client info, which the entry sends), the day's
// totems that its prayers won, which kind of prayer it made today and whom it swapped with; the guild's other members
// hold totems of their own for the day. The day turns at midnight on the server's clock, or with the GM verb
// `totemday`, which tells the client.
#include <algorithm>
#include <map>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Totem.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGuildRoster.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using ERet = ERetCode;

constexpr int kConstantRow = 1;
constexpr int kPageSize = 4;
constexpr int kDrawn = 3;  // totems that a prayer brings
constexpr int kNormalPrayer = 1;
constexpr int kAdvancedPrayer = 2;
constexpr int kTotemRefresh = 3;  // the kind of the data refresh that ends the day's totems
constexpr int64_t kDaySeconds = 86400;

struct KeptTotem {
  uint32_t id = 0;
  int num = 0;
};

// The playing role's day.
struct SandboxTotemDay {
  int64_t day = -1;
  List<KeptTotem> totems;
  List<uint64_t> swapped;
  int prayed = 0;  // bit 1: a normal prayer, bit 2: an advanced one
};

// The other members' totems of the day, by member.
struct SandboxMemberTotems {
  int64_t day = -1;
  std::map<uint64_t, List<KeptTotem>> held;
};

int64_t Today() { return Clock::UtcNow().UnixSeconds() / kDaySeconds; }

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }

SandboxTotemDay& Day(SandboxServer& server) {
  SandboxTotemDay& day = Role(server).State<SandboxTotemDay>();
  if (day.day != Today()) day = SandboxTotemDay{.day = Today()};
  return day;
}

List<Row<TotemTotemConfig>> Pool(int library) {
  List<Row<TotemTotemConfig>> pool;
  for (const auto& row : ConfigMgr::Inst().TotemTotem.configs()) {
    if (row->totemLibrary == library) pool.Add(row);
  }
  return pool;
}

// A member's totems of the day: one kind of each pool, picked by the member and the day, two or three of each.
List<KeptTotem>& MemberTotems(SandboxServer& server, uint64_t cid) {
  SandboxMemberTotems& all = server.State<SandboxMemberTotems>();
  if (all.day != Today()) all = SandboxMemberTotems{.day = Today()};
  const auto found = all.held.find(cid);
  if (found != all.held.end()) return found->second;
  List<KeptTotem>& held = all.held[cid];
  for (const int library : {kNormalPrayer, kAdvancedPrayer}) {
    const List<Row<TotemTotemConfig>> pool = Pool(library);
    if (pool.IsEmpty()) continue;
    const auto& row = pool[static_cast<int>((cid / 7 + static_cast<uint64_t>(library) + Today()) % pool.Count())];
    held.Add({static_cast<uint32_t>(row->Id), 2 + static_cast<int>((cid + static_cast<uint64_t>(library)) % 2)});
  }
  return held;
}

ProtoBuf::UnionMultTotemProto Message(const List<KeptTotem>& totems) {
  ProtoBuf::UnionMultTotemProto list;
  for (int i = 0; i < totems.Count(); ++i) {
    if (totems[i].num <= 0) continue;
    ProtoBuf::UnionTotemProto& totem = list.totem_lst().Emplace();
    totem.set_idx(i);
    totem.set_totem_id(totems[i].id);
    totem.set_totem_num(totems[i].num);
  }
  return list;
}

void Gain(List<KeptTotem>& totems, uint32_t id, int num) {
  const int place = totems.FindIndex([&](const KeptTotem& totem) { return totem.id == id; });
  if (place >= 0) {
    totems[place].num += num;
  } else {
    totems.Add({id, num});
  }
}

bool Holds(const List<KeptTotem>& totems, uint32_t id) {
  return totems.Exists([&](const KeptTotem& totem) { return totem.id == id && totem.num > 0; });
}

template <class T>
T Refusal(ERet code) {
  T reply;
  if constexpr (requires { reply.set_retcode(0); }) {
    reply.set_retcode(static_cast<int>(code));
  } else {
    reply.set_result(static_cast<int>(code));
  }
  return reply;
}

// --- The light-up ring.

int Profession(SandboxServer& server) {
  return static_cast<int>(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_PROF));
}

// Why the role cannot pay for a step, or success; a payable step is paid.
ERet Pay(SandboxServer& server, int levelLimit, int item, int count, int money) {
  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxBag& bag = SandboxBag::Of(server);
  if (world.PlayerAttribute(PlayerAttr::P_LEVEL) < static_cast<uint32_t>(levelLimit)) return ERet::RET_LEVEL_LACK;
  if (bag.Held(static_cast<uint32_t>(item)) < count) return ERet::RET_TUTEN_LIGHT_NOT_ENOUGH;
  const uint32_t gold = world.PlayerAttribute(PlayerAttr::P_GOLD);
  if (gold < static_cast<uint32_t>(money)) return ERet::RET_GOLD_LACK;
  bag.Take(server, static_cast<uint32_t>(item), count);
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, gold - static_cast<uint32_t>(money));
  return ERet::RET_SUCCESS;
}

ANSWER(ClientToLightTuTenReq) {
  const auto constant = ConfigMgr::GetTotemConstantCfg(kConstantRow);
  PlayerClientInfo& info = Role(server).info;
  if (!constant || info.tutenIndex() >= static_cast<uint32_t>(constant->totemPointTotal)) {
    return client.Send(Refusal<ServerToClientTuTenLightRsp>(ERet::RET_TUTEN_LIGHT_ALL));
  }
  const int perLevel = constant->totemPointTotal;
  const int id = static_cast<int>(info.tutenLevel()) * perLevel +
                 (Profession(server) - 1) * constant->totemLevelTotal * perLevel + static_cast<int>(info.tutenIndex()) +
                 1;
  const auto row = ConfigMgr::GetTotemActivationCfg(id);
  if (!row || info.tutenLevel() >= static_cast<uint32_t>(constant->totemLevelTotal)) {
    return client.Send(Refusal<ServerToClientTuTenLightRsp>(ERet::RET_TUTEN_LIGHT_ALL));
  }
  const ERet paid = Pay(server, row->playerLevelLimit, row->costItem, row->costNum, row->costMoney);
  if (paid != ERet::RET_SUCCESS) return client.Send(Refusal<ServerToClientTuTenLightRsp>(paid));
  info.set_tutenIndex(info.tutenIndex() + 1);
  client.Send(ServerToClientTuTenLightRsp());
}

ANSWER(ClientToLevelUpTuTenReq) {
  const auto constant = ConfigMgr::GetTotemConstantCfg(kConstantRow);
  PlayerClientInfo& info = Role(server).info;
  if (!constant || info.tutenLevel() >= static_cast<uint32_t>(constant->totemLevelTotal)) {
    return client.Send(Refusal<ServerToClientTuTenLevelUpRsp>(ERet::RET_TUTEN_LEVELUP_MAX));
  }
  if (info.tutenIndex() < static_cast<uint32_t>(constant->totemPointTotal)) {
    return client.Send(Refusal<ServerToClientTuTenLevelUpRsp>(ERet::RET_TUTEN_LIGHT_NOT_ENOUGH));
  }
  const int id = constant->totemLevelTotal * (Profession(server) - 1) + static_cast<int>(info.tutenLevel()) + 1;
  const auto row = ConfigMgr::GetTotemUpgradeCfg(id);
  if (!row) return client.Send(Refusal<ServerToClientTuTenLevelUpRsp>(ERet::RET_TUTEN_LEVELUP_MAX));
  const ERet paid = Pay(server, row->playerLevelLimit, row->costItem, row->costNum, row->costMoney);
  if (paid != ERet::RET_SUCCESS) return client.Send(Refusal<ServerToClientTuTenLevelUpRsp>(paid));
  info.set_tutenLevel(info.tutenLevel() + 1);
  info.set_tutenIndex(0);
  client.Send(ServerToClientTuTenLevelUpRsp());
}

// --- The day's totems.

ANSWER(UnionCharTotemInfoReq) {
  if (!SandboxGuildRoster::OfPlayingRole(server))
    return client.Send(Refusal<UnionCharTotemInfoRsp>(ERet::RET_UNION_NOT_JOIN));
  const SandboxTotemDay& day = Day(server);
  UnionCharTotemInfoRsp reply;
  reply.set_is_pray(day.prayed);
  reply.mutable_info() = Message(day.totems);
  for (const uint64_t cid : day.swapped) reply.swap_lst().Add(cid);
  client.Send(reply);
}

ANSWER(UnionPrayReq) {
  if (!SandboxGuildRoster::OfPlayingRole(server)) return client.Send(Refusal<UnionPrayRsp>(ERet::RET_UNION_NOT_JOIN));
  const int type = request.pray_type();
  if (type != kNormalPrayer && type != kAdvancedPrayer) return client.Send(Refusal<UnionPrayRsp>(ERet::RET_FAIL));
  SandboxTotemDay& day = Day(server);
  if (day.prayed & type) return client.Send(Refusal<UnionPrayRsp>(ERet::RET_UNION_ALREADY_PRAY));
  if (type == kAdvancedPrayer) {
    const auto constant = ConfigMgr::GetTotemConstantCfg(kConstantRow);
    const uint32_t blessing = constant ? static_cast<uint32_t>(constant->blessingItem) : 0;
    SandboxBag& bag = SandboxBag::Of(server);
    if (bag.Held(blessing) < 1) return client.Send(Refusal<UnionPrayRsp>(ERet::RET_UNION_PRAY_ITEM_LACK));
    bag.Take(server, blessing, 1);
  }
  day.prayed |= type;
  // The prayer draws from its pool by turns, so that a day's prayers bring several kinds and some twice.
  const List<Row<TotemTotemConfig>> pool = Pool(type);
  for (int i = 0; i < kDrawn && !pool.IsEmpty(); ++i) {
    const auto& row = pool[static_cast<int>((Today() + i) % pool.Count())];
    Gain(day.totems, static_cast<uint32_t>(row->Id), i == 0 ? 2 : 1);
  }
  UnionPrayRsp reply;
  reply.mutable_info() = Message(day.totems);
  client.Send(reply);
}

// The pages hold every member, the role among them.
ANSWER(UnionMemTotemLstReq) {
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  if (!guild) return client.Send(Refusal<UnionMemTotemLstRsp>(ERet::RET_UNION_NOT_JOIN));
  const int total = std::max(1, (guild->members.Count() + kPageSize - 1) / kPageSize);
  const int page = std::clamp(request.page_index(), 1, total);
  UnionMemTotemLstRsp reply;
  reply.set_page_total(total);
  reply.set_page_index(page);
  reply.mutable_lst();
  const uint64_t self = Role(server).info.playerId();
  for (int i = (page - 1) * kPageSize; i < std::min(guild->members.Count(), page * kPageSize); ++i) {
    const SandboxGuildRoster::Mate& mate = guild->members[i];
    ProtoBuf::UnionMemTotemProto& member = reply.mutable_lst().mem_totem().Emplace();
    member.set_cid(mate.cid);
    member.set_name(mate.name);
    member.set_prof(mate.prof);
    member.set_sex(mate.sex);
    member.set_level(mate.level);
    member.mutable_info() = Message(mate.cid == self ? Day(server).totems : MemberTotems(server, mate.cid));
  }
  client.Send(reply);
}

// A swap gives one of each side's totems to the other: each must be held at least twice, and not by the other side.
ANSWER(UnionSwapTotemReq) {
  const auto guild = SandboxGuildRoster::OfPlayingRole(server);
  UnionSwapTotemRsp reply;
  reply.set_swap_cid(request.swap_cid());
  reply.set_swap_idx(request.swap_idx());
  reply.set_self_idx(request.self_idx());
  const auto refuse = [&](ERet code) {
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  if (!guild) return refuse(ERet::RET_UNION_NOT_JOIN);
  if (!guild->Member(request.swap_cid()) || request.swap_cid() == Role(server).info.playerId()) {
    return refuse(ERet::RET_UNION_OTHER_TOTEM_NOT_EXIST);
  }
  SandboxTotemDay& day = Day(server);
  List<KeptTotem>& theirs = MemberTotems(server, request.swap_cid());
  if (day.swapped.Contains(request.swap_cid())) return refuse(ERet::RET_UNION_ALREADY_SWAP_MEM);
  const int mine = request.self_idx();
  const int other = request.swap_idx();
  if (mine < 0 || mine >= day.totems.Count() || day.totems[mine].num < 1)
    return refuse(ERet::RET_UNION_TOTEM_NOT_EXIST);
  if (other < 0 || other >= theirs.Count() || theirs[other].num < 1)
    return refuse(ERet::RET_UNION_OTHER_TOTEM_NOT_EXIST);
  if (day.totems[mine].num < 2) return refuse(ERet::RET_UNION_SWAP_TOTEM_NUM_LIMIT);
  if (theirs[other].num < 2) return refuse(ERet::RET_UNION_OTHER_SWAP_TOTEM_NUM_LIMIT);
  const uint32_t given = day.totems[mine].id;
  const uint32_t taken = theirs[other].id;
  if (Holds(theirs, given) || Holds(day.totems, taken)) return refuse(ERet::RET_UNION_SWAP_HAS_TOTEM_LIMIT);
  day.totems[mine].num -= 1;
  theirs[other].num -= 1;
  Gain(day.totems, taken, 1);
  Gain(theirs, given, 1);
  day.swapped.Add(request.swap_cid());
  reply.set_retcode(0);
  reply.mutable_self_info() = Message(day.totems);
  reply.mutable_swap_info() = Message(theirs);
  client.Send(reply);
}

// The day's end for the totems, as the server tells it at midnight.
GM_VERB(totemday, "the day of the guild totems ends: the day's totems and swaps are gone") {
  Role(server).State<SandboxTotemDay>() = SandboxTotemDay{.day = Today()};
  server.State<SandboxMemberTotems>() = SandboxMemberTotems{};
  NotifyDataFresh fresh;
  fresh.set_fresh_type(kTotemRefresh);
  client.Send(fresh);
  return 0;
}

// A member of the role's guild, by name, gives the role a totem of the normal pool, as the day's first if it has none.
GM_VERB(totemgift, "totem id: a guild member sends the role a totem, which the client hears of") {
  const auto id = args.IsEmpty() ? std::nullopt : ParseInt(args[0]);
  if (!id || !ConfigMgr::GetTotemTotemCfg(*id)) return static_cast<uint32_t>(ERet::RET_FAIL);
  SandboxTotemDay& day = Day(server);
  Gain(day.totems, static_cast<uint32_t>(*id), 2);
  UnionMemTotemNotify notice;
  notice.mutable_info() = Message(day.totems);
  client.Send(notice);
  return 0;
}

}  // namespace

KEEP_RECORD(KeptTotem, &KeptTotem::id, &KeptTotem::num)
KEEP_ROLE_STATE(SandboxTotemDay, &SandboxTotemDay::day, &SandboxTotemDay::totems, &SandboxTotemDay::swapped,
                &SandboxTotemDay::prayed)
KEEP_WORLD_STATE(SandboxMemberTotems, &SandboxMemberTotems::day, &SandboxMemberTotems::held)

}  // namespace kelm
