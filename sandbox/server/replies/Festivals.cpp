// The festivals of the festival table, on the server's clock: one runs from its first time to its second and is
// announced a day before; a role that plays hears each start, announcement and end as it comes. A running festival's
// login page has a day for each day since it began, reached at midnight; its errands are done and its exchange open.
// What the role has claimed is kept across logins. GM verb: "festival" pushes a festival's start (1), end (2) or
// announcement (3) at once.
#include <map>
#include <set>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "protocol/Festivals.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/Script.h"

namespace kelm {

// What a role has claimed of the festivals' pages, by festival: the page rows taken.
struct SandboxFestivals {
  std::map<uint32_t, std::set<uint32_t>> claimed;
};

namespace {

constexpr double kTickSeconds = 1;
constexpr uint32_t kStarted = 1;
constexpr uint32_t kEnded = 2;
constexpr uint32_t kAnnounced = 3;
constexpr int kLoginPage = 1;
constexpr int kMissionPage = 2;
constexpr int kExchangePage = 3;
constexpr int kRechargePage = 7;

enum class Phase { Off, Announced, Running };

// The festival phases the playing role last heard, the same for every role.
struct FestivalSchedule {
  std::map<uint32_t, Phase> told;
  int64_t day = -1;
  bool ticking = false;
};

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

Phase PhaseOf(const FestivalFestivalConfig& festival, DateTime now) {
  const auto start = TimeOf(festival.timeA);
  const auto end = TimeOf(festival.timeB);
  if (festival.ifOpen != 1 || !start || !end || now >= *end) return Phase::Off;
  if (now >= *start) return Phase::Running;
  return now >= start->AddDays(-1) ? Phase::Announced : Phase::Off;
}

int64_t DayNumber(DateTime moment) { return (moment.Date() - DateTime::UnixEpoch()).Days(); }

bool IsPlaying(SandboxServer& server) { return server.State<Accounts>().playing != nullptr; }

std::set<uint32_t>& Claimed(SandboxServer& server, uint32_t festival) {
  return server.State<Accounts>().Playing().State<SandboxFestivals>().claimed[festival];
}

// The state of every page of a running festival, as the role stands today.
ProtoBuf::FestivalInfo StateOf(SandboxServer& server, const FestivalFestivalConfig& festival) {
  ProtoBuf::FestivalInfo info;
  const auto id = static_cast<uint32_t>(festival.festivalId);
  info.set_festival_id(id);
  const auto start = TimeOf(festival.timeA);
  const int64_t daysIn = start ? DayNumber(Clock::UtcNow()) - DayNumber(*start) + 1 : 0;
  const std::set<uint32_t>& claimed = Claimed(server, id);
  for (const int templateId : Utility::SplitToInts(festival.list)) {
    const auto page = ConfigMgr::GetFestivalTemplateCfg(templateId);
    if (!page) continue;
    const auto item = static_cast<uint32_t>(templateId);
    switch (page->muBan) {
      case kLoginPage: {
        auto& login = info.mutable_festival_login();
        login.set_item_id(item);
        for (const auto& day : ConfigMgr::Inst().FestivalMuban_denglu.configs()) {
          auto& entry = login.login_list().Emplace();
          entry.set_operate_id(static_cast<uint32_t>(day->tiaoJianId));
          entry.set_finish(day->Num <= daysIn);
          entry.set_is_get(claimed.contains(static_cast<uint32_t>(day->tiaoJianId)));
        }
        break;
      }
      case kMissionPage:
        info.mutable_festival_mission().set_item_id(item);
        info.mutable_festival_mission().set_is_get(claimed.contains(item));
        break;
      case kExchangePage: {
        auto& exchange = info.mutable_festival_exchange();
        exchange.set_item_id(item);
        for (const auto& row : ConfigMgr::Inst().FestivalMuban_duihuan.configs()) {
          auto& entry = exchange.exchange_list().Emplace();
          entry.set_operate_id(static_cast<uint32_t>(row->tiaoJianId));
          entry.set_can_get(true);
        }
        break;
      }
      case kRechargePage:
        info.mutable_festival_recharge().set_item_id(item);
        info.mutable_festival_recharge().mutable_recharge().set_rate(15);
        break;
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

// Pushes each festival's change of phase, and at midnight the new day of each running festival's login page.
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
    const Phase phase = PhaseOf(*festival, now);
    const auto told = schedule.told.find(id);
    const Phase before = told == schedule.told.end() ? Phase::Off : told->second;
    schedule.told[id] = phase;
    if (phase != before) {
      if (phase == Phase::Running) client->Send(Broadcast(id, kStarted));
      if (phase == Phase::Announced) client->Send(Broadcast(id, kAnnounced));
      if (phase == Phase::Off) client->Send(Broadcast(id, kEnded));
    } else if (phase == Phase::Running && newDay) {
      ProtoBuf::FestivalNotify notice;
      notice.mutable_data() = StateOf(server, *festival);
      client->Send(notice);
    }
  }
}

AFTER(EnterGame) {
  FestivalSchedule& schedule = server.State<FestivalSchedule>();
  const DateTime now = Clock::UtcNow();
  schedule.day = DayNumber(now);
  for (const auto& festival : ConfigMgr::Inst().FestivalFestival.configs()) {
    schedule.told[static_cast<uint32_t>(festival->festivalId)] = PhaseOf(*festival, now);
  }
  if (!std::exchange(schedule.ticking, true)) server.Later(kTickSeconds, [&server] { Tick(server); });
}

ANSWER(FestivalListReq) {
  ProtoBuf::FestivalListRsp reply;
  const DateTime now = Clock::UtcNow();
  for (const auto& festival : ConfigMgr::Inst().FestivalFestival.configs()) {
    const Phase phase = PhaseOf(*festival, now);
    if (phase == Phase::Running) reply.open_list().Add(static_cast<uint32_t>(festival->festivalId));
    if (phase == Phase::Announced) reply.wait_list().Add(static_cast<uint32_t>(festival->festivalId));
  }
  client.Send(reply);
}

ANSWER(FestivalInfoReq) {
  const auto festival = ConfigMgr::GetFestivalFestivalCfg(static_cast<int>(request.festival_id()));
  ProtoBuf::FestivalInfoRsp reply;
  if (festival && PhaseOf(*festival, Clock::UtcNow()) == Phase::Running)
    reply.mutable_festival() = StateOf(server, *festival);
  client.Send(reply);
}

// A claim of a reached login day, or of the errands' reward, is taken once; the page's new state follows.
ANSWER(FestivalRewardReq) {
  const auto festival = ConfigMgr::GetFestivalFestivalCfg(static_cast<int>(request.festival_id()));
  ProtoBuf::FestivalRewardRsp reply;
  if (!festival || PhaseOf(*festival, Clock::UtcNow()) != Phase::Running) {
    reply.set_result(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_IN_ACTIVITY_TIME));
    return client.Send(reply);
  }
  const ProtoBuf::FestivalInfo before = StateOf(server, *festival);
  const uint32_t what = request.operate_id() != 0 ? request.operate_id() : request.item_id();
  bool due = before.has_festival_mission() && before.festival_mission().item_id() == what;
  if (before.has_festival_login()) {
    due = due || before.festival_login().login_list().Exists(
                     [what](const auto& day) { return day.operate_id() == what && day.finish(); });
  }
  if (!due) {
    reply.set_result(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  } else if (!Claimed(server, festival->festivalId).insert(what).second) {
    reply.set_result(static_cast<uint32_t>(ERetCode::RET_HUOYUEDU_HAVE_REWARD));
  } else {
    reply.set_result(0);
  }
  client.Send(reply);
  ProtoBuf::FestivalNotify notice;
  notice.mutable_data() = StateOf(server, *festival);
  client.Send(notice);
}

ANSWER(FestivalDiscountReq) {
  ProtoBuf::FestivalDiscountRsp reply;
  reply.set_result(0);
  client.Send(reply);
}

uint32_t Bad() { return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

GM_VERB(festival, "id,status: pushes the festival's start (1), end (2) or announcement (3) at once") {
  const auto id = ParseUInt(args.GetOr(0));
  const auto status = ParseUInt(args.GetOr(1));
  if (!id || !status || *status < kStarted || *status > kAnnounced) return Bad();
  client.Send(Broadcast(*id, *status));
  return 0;
}

}  // namespace

KEEP_ROLE_STATE(SandboxFestivals, &SandboxFestivals::claimed)

}  // namespace kelm
