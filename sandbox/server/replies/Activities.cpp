// The activities: the timed events run on the schedule of the activity table by the server's clock, and a role that
// plays hears each event open and close; the day's deeds earn activity points, which open the reward boxes; the day
// turns over at midnight. A test advances the schedule by moving the clock. GM verbs: "deed" completes a deed,
// "activity" pushes an event's state at once.
#include <algorithm>
#include <optional>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "config/tables/Box.h"
#include "config/tables/Huoyuedu.h"
#include "engine/scene/Clock.h"
#include "protocol/Activities.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxActivities.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorldEvents.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Each Tick books the next one with this delay, so a window's edge is noticed by comparing states
// on the next tick, not by a timer set for the edge itself.
constexpr double kTickSeconds = 1;
// The search covers today and the eight days after it. An activity held once a week, whose window
// has already closed today, is found again at seven days ahead, so a value below 7 would report
// that it never opens.
constexpr int kDaysAhead = 8;
constexpr int kSunday = 7;
// boxesTaken holds one bit for each box, and shifting a 32-bit value by 32 or more is undefined in
// C++, so a box index has to stay below this.
constexpr uint32_t kBoxBits = 32;

// The schedule as the playing role last heard it, the same for every role.
struct ActivitySchedule {
  // Only the state is remembered, not the seconds left, so a running countdown causes no push.
  std::map<uint32_t, uint32_t> told;  // by activity: the state last pushed
  // Set at the first entry and left set, so a later entry does not start a second chain of ticks
  // beside the first.
  bool ticking = false;
};

struct Opening {
  bool open = false;
  uint32_t leftSeconds = 0;  // until it closes while open, else until it next opens; 0 for never
};

// Whole UTC days since the epoch, with the time of day dropped: 1970-01-02 15:00 gives 1. Two
// moments share a number only when no UTC midnight lies between them.
int64_t DayNumber(DateTime moment) { return (moment.Date() - DateTime::UnixEpoch()).Days(); }

// Matches the weekday against a comma-separated list such as "1,3,7". Pieces that are not numbers
// are passed over, and an empty list matches no day.
bool OpensOn(const ActivityDailyConfig& activity, DateTime day) {
  const Weekday weekday = day.DayOfWeek();
  const int number = weekday == Weekday::Sunday ? kSunday : static_cast<int>(weekday);
  for (const std::string& piece : Split(activity.openCycle, ',', EmptyPieces::Drop)) {
    const auto listed = ParseInt(Trim(piece));
    // Sunday may be written as 7 or as 0 in the table; both match here.
    if (listed && (*listed == number || (*listed == 0 && number == kSunday))) return true;
  }
  return false;
}

// Where the activity stands at that moment: inside one of its windows, or waiting for the next one.
Opening OpeningAt(const ActivityDailyConfig& activity, DateTime now) {
  Opening opening;
  for (int ahead = 0; ahead <= kDaysAhead; ++ahead) {
    const DateTime day = now.Date().AddDays(ahead);
    if (!OpensOn(activity, day)) continue;
    for (const std::string& piece : Split(activity.openTime, '|', EmptyPieces::Drop)) {
      const auto start = DateTime::Parse(day.ToString("yyyy-MM-dd ") + Trim(piece));
      if (!start) continue;
      const DateTime close = start->AddMinutes(activity.openingTime);
      // The start belongs to the window and the close does not. Returning here overrides a later
      // start already noted, so the windows need not be listed in order of time.
      if (*start <= now && now < close) return {true, static_cast<uint32_t>((close - now).TotalSeconds())};
      // Zero means that no coming start has been found yet; after that only a nearer one replaces
      // it.
      if (*start > now && (opening.leftSeconds == 0 || (*start - now).TotalSeconds() < opening.leftSeconds)) {
        opening.leftSeconds = static_cast<uint32_t>((*start - now).TotalSeconds());
      }
    }
    // The days are searched in order, so a start found on this day comes before those of the days
    // after it.
    if (opening.leftSeconds != 0) return opening;
  }
  return opening;
}

// A row without opening times is not timetabled: no state is pushed for it on entry or by the
// tick, IsOpenNow says false, and EnterActivityReq admits the role at any hour.
bool IsScheduled(const ActivityDailyConfig& activity) { return !activity.openTime.empty(); }

ProtoBuf::NotifyActivityState StateOf(const ActivityDailyConfig& activity, DateTime now) {
  const Opening opening = OpeningAt(activity, now);
  ProtoBuf::NotifyActivityState state;
  state.set_activityId(static_cast<uint32_t>(activity.activeId));
  state.set_state(opening.open ? 1 : 0);
  state.set_leftTime(opening.leftSeconds);
  return state;
}

// Tick and Progress ask this before they reach for the role's state through Playing.
bool IsPlaying(SandboxServer& server) { return server.State<Accounts>().playing != nullptr; }

// Lists only the deeds that have an entry in progress; a deed not yet begun today is absent, not
// sent as zero.
ProtoBuf::GCHuoYueDuInfoRsp InfoOf(const SandboxActivities& day) {
  ProtoBuf::GCHuoYueDuInfoRsp info;
  for (const auto& [deed, count] : day.progress) {
    const auto row = ConfigMgr::GetHuoyueduActiveCfg(static_cast<int>(deed));
    ProtoBuf::HuoYueDuInfo& entry = info.huoYueDuInfo().Emplace();
    entry.set_type(deed);
    entry.set_process(count);
    // A row with number 3 and SingleNumber 10 is finished at 30. The product is taken in 64 bits
    // so that large table values do not overflow, and a deed whose row is gone counts as
    // unfinished.
    entry.set_is_finish(row && static_cast<int64_t>(count) >= static_cast<int64_t>(row->number) * row->SingleNumber);
  }
  info.set_rewardBit(day.boxesTaken);
  info.set_huoYueDu(day.points);
  return info;
}

// Pushes every state that changed since the role last heard it, and a new day's deeds after midnight.
void Tick(SandboxServer& server) {
  ActivitySchedule& schedule = server.State<ActivitySchedule>();
  // The next tick is booked before the early return below, so the chain goes on while no role
  // plays or no client is connected.
  server.Later(kTickSeconds, [&server] { Tick(server); });
  const Ptr<SandboxPeer> client = server.Peer();
  // Nothing is marked as told on this path, so a change that happens meanwhile is still pushed
  // once a role and a client are there.
  if (!IsPlaying(server) || !client) return;
  SandboxActivities& role = server.State<Accounts>().Playing().State<SandboxActivities>();
  // The day is read straight from the role's state, because Of would already have reset it and
  // hidden the change. Of then clears the old day and stores the new number, so this is sent once
  // for each turn of the day.
  if (role.day != DayNumber(Clock::UtcNow())) client->Send(InfoOf(SandboxActivities::Of(server)));
  const DateTime now = Clock::UtcNow();
  for (const auto& row : ConfigMgr::Inst().ActivityDaily.configs()) {
    if (!IsScheduled(*row)) continue;
    const ProtoBuf::NotifyActivityState state = StateOf(*row, now);
    const auto told = schedule.told.find(state.activityId());
    if (told != schedule.told.end() && told->second == state.state()) continue;
    schedule.told[state.activityId()] = state.state();
    client->Send(state);
    SandboxActivities::TellState(server, state.activityId(), state.state(), state.leftTime());
  }
}

AFTER(EnterGame) {
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  // Goes on only when the role asked for is the one now playing, so an entry that did not succeed
  // gets no activity messages.
  if (!playing || playing->info.playerId() != request.charId()) return;
  FunctionUnlockNotify open;
  open.mutable_data().set_functionId(static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ACTIVE_OPEN));
  open.mutable_data().set_isUnlock(true);
  client.Send(open);

  ActivitySchedule& schedule = server.State<ActivitySchedule>();
  ProtoBuf::ActivityLoginNotify states;
  const DateTime now = Clock::UtcNow();
  for (const auto& row : ConfigMgr::Inst().ActivityDaily.configs()) {
    if (!IsScheduled(*row)) continue;
    const ProtoBuf::NotifyActivityState state = StateOf(*row, now);
    // Noting the states here keeps the first tick from pushing again what the login list already
    // carries.
    schedule.told[state.activityId()] = state.state();
    states.activityState().Add(state);
  }
  client.Send(states);
  // The server's own listeners hear the states only after the client has been sent the whole list.
  for (const auto& state : states.activityState()) {
    SandboxActivities::TellState(server, state.activityId(), state.state(), state.leftTime());
  }
  if (!schedule.ticking) {
    schedule.ticking = true;
    server.Later(kTickSeconds, [&server] { Tick(server); });
  }
}

ANSWER(CGHuoYueDuInfoReq) { client.Send(InfoOf(SandboxActivities::Of(server))); }

ANSWER(CGHuoYueDuRewardReq) {
  SandboxActivities& day = SandboxActivities::Of(server);
  const auto& boxes = ConfigMgr::Inst().HuoyueduReward.configs();
  ProtoBuf::GCHuoYueDuRewardRsp reply;
  const uint32_t index = request.index();
  // The index is checked before it is cast or used in a shift. One out of range yields an empty
  // row, which the next test answers with the score-limit code.
  const auto box = index < kBoxBits && static_cast<int>(index) < boxes.Count() ? boxes.At(static_cast<int>(index))
                                                                               : Row<HuoyueduRewardConfig>();
  // The points are a threshold and are not spent, so one total can open several boxes.
  if (!box || static_cast<int64_t>(day.points) < box->activeScore) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_HUOYUEDU_SCORE_LIMIT));
  } else if ((day.boxesTaken >> index & 1u) != 0) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_HUOYUEDU_HAVE_REWARD));
  } else {
    // Index 2 sets the bit of value 4, and a second request for that box then meets the test
    // above.
    day.boxesTaken |= 1u << index;
    const auto drop = ConfigMgr::GetBoxDropCfg(box->rewardId);
    for (const auto& son : drop ? drop->Son : List<BoxDropSonConfig>()) {
      const auto content = ConfigMgr::GetBoxSonCfg(son.Id);
      if (!content) continue;
      for (const auto& entry : content->item) {
        const auto id = ParseUInt(entry.id);
        const auto count = ParseInt(entry.minNum);
        // Ids and amounts are text in the table; an entry that does not parse, or whose amount is
        // not positive, is skipped and the rest are still given.
        if (!id || !count || *count <= 0) continue;
        ProtoBuf::ItemProtoInfo stack;
        stack.set_item_id(*id);
        stack.set_item_num(*count);
        SandboxBag::Of(server).Gain(server, stack);
      }
      break;  // the first part of the box that suits the role; the sandbox's boxes suit everyone
    }
    reply.set_ret(0);
  }
  client.Send(reply);
}

ANSWER(Activity_InfoReq) {
  ProtoBuf::Activity_InfoRsp reply;
  reply.set_retcode(0);
  reply.mutable_info().set_activity_id(request.activity_id());
  SandboxWorldEvents::FillInfo(server, reply);
  client.Send(reply);
}

ANSWER(EnterActivityReq) {
  const auto activity = ConfigMgr::GetActivityDailyCfg(static_cast<int>(request.activityId()));
  ProtoBuf::EnterActivityRsp reply;
  if (!activity) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_EXISTS));
  } else if (IsScheduled(*activity) && !OpeningAt(*activity, Clock::UtcNow()).open) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_NOT_IN_ACTIVITY_TIME));
  } else {
    reply.set_ret(0);
  }
  client.Send(reply);
}

ANSWER(LeaveActivityReq) {
  ProtoBuf::LeaveActivityRsp reply;
  reply.set_ret(0);
  client.Send(reply);
}

uint32_t Bad() { return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

GM_VERB(deed, "row[,n]: the role completes that deed of the day's activities n times (1 by default)") {
  const auto row = ParseUInt(args.GetOr(0));
  const auto count = ParseUInt(args.GetOr(1, "1"));
  // The row is checked here because Progress returns silently for an unknown deed, and the game
  // master would then be told of success.
  if (!row || !count || !ConfigMgr::GetHuoyueduActiveCfg(static_cast<int>(*row))) return Bad();
  SandboxActivities::Progress(server, *row, *count);
  return 0;
}

GM_VERB(activity, "id,state[,seconds]: pushes that state (1 open, 0 closed) of a timed activity at once") {
  const auto id = ParseUInt(args.GetOr(0));
  const auto state = ParseUInt(args.GetOr(1));
  const auto left = ParseUInt(args.GetOr(2, "600"));
  if (!id || !state || !left || *state > 1) return Bad();
  ProtoBuf::NotifyActivityState notice;
  notice.set_activityId(*id);
  notice.set_state(*state);
  notice.set_leftTime(*left);
  // Recorded as told, so the next Tick compares the table's state with this one and pushes again
  // if a scheduled activity differs.
  server.State<ActivitySchedule>().told[*id] = *state;
  client.Send(notice);
  SandboxActivities::TellState(server, *id, *state, *left);
  return 0;
}

}  // namespace

// The way to the role's day for reading or changing it: the reset happens on first use after
// midnight, not at midnight itself. The test is for a different day, not a later one, so moving
// the clock back also starts an empty day.
SandboxActivities& SandboxActivities::Of(SandboxServer& server) {
  SandboxActivities& day = server.State<Accounts>().Playing().State<SandboxActivities>();
  const int64_t today = DayNumber(Clock::UtcNow());
  if (day.day != today) {
    day.progress.clear();
    day.points = 0;
    day.boxesTaken = 0;
    day.day = today;
  }
  return day;
}

bool SandboxActivities::IsOpenNow(const ActivityDailyConfig& activity) {
  return IsScheduled(activity) && OpeningAt(activity, Clock::UtcNow()).open;
}

void SandboxActivities::TellState(SandboxServer& server, uint32_t activityId, uint32_t state, uint32_t leftTime) {
  for (const StateTold& told : stateTold) told(server, activityId, state, leftTime);
}

// The second argument is ignored: each call counts as one completion of the hunting deed.
void SandboxActivities::Killed(SandboxServer& server, int) { Progress(server, kHuntDeed, 1); }

// Progress is kept in units of SingleNumber. With number 5, SingleNumber 10 and eachScore 2, three
// completions on top of 30 are capped at 50, and the points grow by (5 - 3) * 2 = 4.
void SandboxActivities::Progress(SandboxServer& server, uint32_t deed, uint32_t completions) {
  const auto row = ConfigMgr::GetHuoyueduActiveCfg(static_cast<int>(deed));
  if (!row || !IsPlaying(server)) return;
  SandboxActivities& day = Of(server);
  // At least 1, since it divides below.
  const int64_t perCompletion = std::max(row->SingleNumber, 1);
  const int64_t most = static_cast<int64_t>(row->number) * perCompletion;
  uint32_t& progress = day.progress[deed];
  // A stored count above the table's present limit is cut to it first, so the difference in points
  // cannot turn negative.
  const int64_t before = std::min<int64_t>(progress, most);
  const int64_t after = std::min<int64_t>(before + static_cast<int64_t>(completions) * perCompletion, most);
  progress = static_cast<uint32_t>(after);
  // Points come for each completion reached, never past the deed's count.
  day.points += static_cast<uint32_t>((after / perCompletion - before / perCompletion) * row->eachScore);

  const Ptr<SandboxPeer> client = server.Peer();
  // The progress and points are already stored by now; without a client only the notice is
  // dropped.
  if (!client) return;
  ProtoBuf::HuoYueDuUpdateNotify notice;
  ProtoBuf::HuoYueDuInfo& entry = notice.huoYueDuInfo().Emplace();
  entry.set_type(deed);
  entry.set_process(progress);
  entry.set_is_finish(after >= most);
  notice.set_huoYueDu(day.points);
  client->Send(notice);
}

}  // namespace kelm

namespace kelm {

// The day goes with the counts, since Of needs it to tell whether they still belong to today.
KEEP_ROLE_STATE(SandboxActivities, &SandboxActivities::progress, &SandboxActivities::points,
                &SandboxActivities::boxesTaken, &SandboxActivities::day)

}  // namespace kelm
