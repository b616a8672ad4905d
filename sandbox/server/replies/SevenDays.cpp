// The seven-day goals of a new role: the event's day counts from the role's first day, turning at midnight on the
// server's clock; each day's login gift is ready once the role plays on that day, levels and kills meet the goals that
// count them, and the box on sale is bought with diamonds. Each reward taken adds to the progress, whose boxes open at
// their share. GM verb: "sevenday" moves the role to a day of the event.
#include <algorithm>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Box.h"
#include "config/tables/Target.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxSevenDays.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Keeps the seven-day state of the playing role and turns the rows of four goal tables into one
// list that the functions here share. Evaluate compares that list with the role's day, level and
// kills and returns what changed; Tell sends such a list to the client. Entering the game starts a
// timer that looks for a new day, while kills and reached levels call in from outside. Handing out
// a reward relies on the status that an earlier Evaluate stored, and moves it on to taken.
constexpr int kDays = 7;
constexpr double kTickSeconds = 1;
constexpr int kCountsLevels = 1;
constexpr int kCountsKills = 2;
// A goal goes from 1 to 2 when it is met and from 2 to 3 when its reward is taken; Evaluate never
// moves it back.
constexpr uint32_t kNotComplete = 1;
constexpr uint32_t kComplete = 2;
constexpr uint32_t kAchieve = 3;

enum Currency { kGold = 1, kBoundDiamonds = 2, kDiamonds = 3 };

struct SevenDaysClock {
  // Set when the first timer is armed, so that a role entering again does not start a second chain
  // of ticks on the same server.
  bool ticking = false;
};

int64_t Today() { return (Clock::UtcNow().Date() - DateTime::UnixEpoch()).Days(); }

bool IsPlaying(SandboxServer& server) { return server.State<Accounts>().playing != nullptr; }

// The first day is day 1, not 0: with firstDay 20000, day number 20006 gives 7 and 20007 gives 8,
// which is past the end.
int CurrentDay(const SandboxSevenDays& role) { return static_cast<int>(Today() - role.firstDay + 1); }

// A goal of the tables, whatever its kind: its target, and what it counts.
struct Goal {
  uint32_t id = 0;
  uint32_t target = 0;
  int day = 0;
  int counts = 0;  // kCountsLevels, kCountsKills, or 0
  int needed = 0;
  int boxId = 0;
  bool login = false;
  bool sale = false;
};

// Status and counts are stored by goal id alone, so an id must not occur in two of the four
// tables.
List<Goal> AllGoals() {
  List<Goal> goals;
  ConfigMgr& tables = ConfigMgr::Inst();
  const auto dayOf = [](int target) {
    const auto row = ConfigMgr::GetTargetTargetCfg(target);
    return row ? row->time : 0;
  };
  for (const auto& row : tables.TargetLogin.configs()) {
    goals.Add({.id = static_cast<uint32_t>(row->id),
               .target = static_cast<uint32_t>(row->targetID),
               .day = dayOf(row->targetID),
               .boxId = row->boxID,
               .login = true});
  }
  for (const auto& row : tables.TargetDuplicate.configs()) {
    goals.Add({.id = static_cast<uint32_t>(row->id),
               .target = static_cast<uint32_t>(row->targetID),
               .day = dayOf(row->targetID),
               .boxId = row->boxID});
  }
  for (const auto& row : tables.TargetNormal.configs()) {
    goals.Add({.id = static_cast<uint32_t>(row->id),
               .target = static_cast<uint32_t>(row->targetID),
               .day = dayOf(row->targetID),
               .counts = row->type,
               .needed = row->eparamA,
               .boxId = row->boxID});
  }
  for (const auto& row : tables.TargetSale.configs()) {
    goals.Add({.id = static_cast<uint32_t>(row->id),
               .target = static_cast<uint32_t>(row->targetID),
               .day = dayOf(row->targetID),
               .sale = true});
  }
  return goals;
}

uint32_t StatusOf(const SandboxSevenDays& role, uint32_t goal) {
  const auto found = role.status.find(goal);
  return found == role.status.end() ? kNotComplete : found->second;
}

ProtoBuf::Goals7DaysInfo InfoOf(const SandboxSevenDays& role, const Goal& goal) {
  ProtoBuf::Goals7DaysInfo info;
  info.set_goal_id(goal.id);
  info.set_target_id(goal.target);
  info.set_status(StatusOf(role, goal.id));
  const auto counted = role.counted.find(goal.id);
  info.set_complete_value(counted == role.counted.end() ? 0 : counted->second);
  return info;
}

// Brings every goal up to what the role has done; gives the goals whose status or count changed.
List<Goal> Evaluate(SandboxServer& server, SandboxSevenDays& role) {
  const uint32_t level = server.State<Accounts>().Playing().Attribute(PlayerAttr::P_LEVEL);
  const int day = CurrentDay(role);
  List<Goal> changed;
  for (const Goal& goal : AllGoals()) {
    const uint32_t before = StatusOf(role, goal.id);
    if (before == kAchieve) continue;
    uint32_t status = before;
    const uint32_t oldCount = role.counted[goal.id];
    if (goal.login || goal.sale) {
      // Today's gift is met by playing today; a day missed stays missed. The sale opens on its day.
      if ((goal.login && goal.day == day) || (goal.sale && goal.day <= day)) status = kComplete;
    } else if (goal.counts == kCountsLevels || goal.counts == kCountsKills) {
      // The goal's day is not asked here, so a goal of day 5 can be complete on day 1; its reward
      // waits for the day in the award handler.
      const uint32_t done = goal.counts == kCountsLevels ? level : role.kills;
      // The count shown stops at the target: with 10 needed, 7 kills store 7, while 12 kills store
      // 10 and complete the goal. A negative target is shown as 0.
      role.counted[goal.id] = std::min<uint32_t>(done, static_cast<uint32_t>(std::max(goal.needed, 0)));
      if (static_cast<int64_t>(done) >= goal.needed) status = kComplete;
    }
    role.status[goal.id] = status;
    if (status != before || role.counted[goal.id] != oldCount) changed.Add(goal);
  }
  return changed;
}

// Also records the day as told, so that Tick does not repeat it. Without a client nothing is sent
// and toldDay stays, which leaves the new day to be told later.
void Tell(SandboxServer& server, SandboxSevenDays& role, const List<Goal>& goals) {
  const Ptr<SandboxPeer> client = server.Peer();
  if (!client) return;
  ProtoBuf::GCGoals7DaysNotify notice;
  const int day = CurrentDay(role);
  notice.set_pass(day > kDays);
  notice.set_cur_day(static_cast<uint32_t>(day));
  for (const Goal& goal : goals) notice.goals_info().Add(InfoOf(role, goal));
  role.toldDay = day;
  client->Send(notice);
}

// A new day is told with every goal that it changed.
void Tick(SandboxServer& server) {
  // Arms the next tick before the early returns; placed after them, one tick with nobody playing
  // would end the chain.
  server.Later(kTickSeconds, [&server] { Tick(server); });
  if (!IsPlaying(server) || !server.Peer()) return;
  SandboxSevenDays& role = SandboxSevenDays::Of(server);
  if (CurrentDay(role) == role.toldDay) return;
  Tell(server, role, Evaluate(server, role));
}

// The box's fixed money and its items, as the client shows them.
void GainBox(SandboxServer& server, int boxId) {
  // An unknown box yields an empty list, so nothing is gained and no error is reported.
  const auto drop = ConfigMgr::GetBoxDropCfg(boxId);
  for (const auto& son : drop ? drop->Son : List<BoxDropSonConfig>()) {
    const auto content = ConfigMgr::GetBoxSonCfg(son.Id);
    // A son without content is skipped, and the loop ends after the first one that has some.
    if (!content) continue;
    SandboxWorld& world = SandboxWorld::Of(server);
    const auto money = [&](int least, int most, PlayerAttr attribute) {
      // Only a fixed amount is paid: 100 to 100 adds 100, while a range such as 100 to 200 adds
      // nothing.
      if (least > 0 && least == most) world.SetPlayerAttribute(attribute, world.PlayerAttribute(attribute) + least);
    };
    money(content->goldminNum, content->goldmaxNum, PlayerAttr::P_GOLD);
    money(content->jewelminNum, content->jewelmaxNum, PlayerAttr::P_DIAMOND);
    money(content->bindjewelminNum, content->bindjewelmaxNum, PlayerAttr::P_DIAMOND_BIND);
    for (const auto& entry : content->item) {
      const auto id = ParseUInt(Trim(entry.id));
      const auto count = ParseInt(Trim(entry.minNum));
      // Ids and counts are text in the table; an entry that does not parse, or has no positive
      // count, is passed over and the others still go into the bag.
      if (!id || !count || *count <= 0) continue;
      ProtoBuf::ItemProtoInfo stack;
      stack.set_item_id(*id);
      stack.set_item_num(*count);
      SandboxBag::Of(server).Gain(server, stack);
    }
    break;  // the sandbox's boxes suit everyone
  }
}

// Takes the sale's price, or says why the role cannot pay.
ERetCode Pay(SandboxServer& server, int currency, int64_t total) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto attribute = currency == kGold            ? PlayerAttr::P_GOLD
                         : currency == kBoundDiamonds ? PlayerAttr::P_DIAMOND_BIND
                         : currency == kDiamonds      ? PlayerAttr::P_DIAMOND
                                                      : PlayerAttr::P_NONE;
  if (attribute == PlayerAttr::P_NONE) return ERetCode::RET_MONEY_LACK;
  const int64_t held = world.PlayerAttribute(attribute);
  if (held < total) {
    return currency == kGold ? ERetCode::RET_GOLD_LACK
                             : (currency == kDiamonds ? ERetCode::RET_DIAMOND_LACK : ERetCode::RET_BIND_DIAMOND_LACK);
  }
  world.SetPlayerAttribute(attribute, static_cast<uint32_t>(held - total));
  if (currency == kDiamonds) SandboxSpends::Diamonds(server, static_cast<uint32_t>(total));
  return ERetCode::RET_SUCCESS;
}

AFTER(EnterGame) {
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  if (!playing || playing->info.playerId() != request.charId()) return;
  FunctionUnlockNotify open;
  open.mutable_data().set_functionId(
      static_cast<uint32_t>(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_SEVEN_TARGET));
  open.mutable_data().set_isUnlock(true);
  client.Send(open);
  SandboxSevenDays& role = SandboxSevenDays::Of(server);
  // Today counts as told at entry, so the first tick stays quiet and Tick speaks up only when the
  // day changes.
  role.toldDay = CurrentDay(role);
  if (SevenDaysClock& clock = server.State<SevenDaysClock>(); !clock.ticking) {
    clock.ticking = true;
    server.Later(kTickSeconds, [&server] { Tick(server); });
  }
}

ANSWER(CGQueryGoals7DaysInfoReq) {
  SandboxSevenDays& role = SandboxSevenDays::Of(server);
  // The list of changes is dropped, since the reply carries every goal, but the stored statuses
  // must be current before InfoOf reads them.
  Evaluate(server, role);
  ProtoBuf::GCQueryGoals7DaysInfoRsp reply;
  reply.set_cur_day(static_cast<uint32_t>(CurrentDay(role)));
  for (const Goal& goal : AllGoals()) reply.goals_list().Add(InfoOf(role, goal));
  reply.set_cur_progress(role.progress);
  reply.set_tol_progress(SandboxSevenDays::kTotalProgress);
  for (const uint32_t box : role.boxes) reply.progress_list().Add(box);
  client.Send(reply);
}

ANSWER(CGGetGoals7DaysAwardsReq) {
  SandboxSevenDays& role = SandboxSevenDays::Of(server);
  ProtoBuf::GCGetGoals7DaysAwardsRsp reply;
  const List<Goal> goals = AllGoals();
  const Goal goal =
      goals.Find([&](const Goal& each) { return each.id == request.goal_id() && each.target == request.target_id(); });
  const uint32_t status = StatusOf(role, goal.id);
  ERetCode code = ERetCode::RET_SUCCESS;
  // The days are checked here as well as the status: a login gift met on day 2 can still be taken
  // on day 7, but on day 8 every reward is refused.
  if (goal.id == 0 || goal.day > CurrentDay(role) || CurrentDay(role) > kDays || status == kNotComplete) {
    code = ERetCode::RET_WELFARE_NOT_CAN_FETCH_ORDER_ACT;
  } else if (status == kAchieve) {
    code = ERetCode::RET_WELFARE_HAVE_GOT;
  } else if (goal.sale) {
    const auto sale = ConfigMgr::GetTargetSaleCfg(static_cast<int>(goal.id));
    // The discount is the percentage still to pay: 300 at 50 costs 150. The division comes last
    // and rounds down, so 99 at 50 costs 49.
    const int64_t price = static_cast<int64_t>(sale->price) * sale->discount / 100;
    code = Pay(server, sale->moneyType, price);
    // The goods follow only a successful payment; a refusal leaves the status at complete, so the
    // purchase can be tried again.
    if (code == ERetCode::RET_SUCCESS) GainBox(server, sale->item);
  } else {
    GainBox(server, goal.boxId);
  }
  reply.set_ret(static_cast<uint32_t>(code));
  if (code == ERetCode::RET_SUCCESS) {
    role.status[goal.id] = kAchieve;
    role.progress = std::min(role.progress + SandboxSevenDays::kProgressPerReward, SandboxSevenDays::kTotalProgress);
    reply.mutable_goals_info() = InfoOf(role, goal);
    reply.set_progress(role.progress);
  }
  client.Send(reply);
}

ANSWER(CGGetGoals7DaysProAwardsReq) {
  SandboxSevenDays& role = SandboxSevenDays::Of(server);
  ProtoBuf::GCGetGoals7DaysProAwardsRsp reply;
  const auto box = ConfigMgr::GetTargetJinduCfg(static_cast<int>(request.progress_id()));
  ERetCode code = ERetCode::RET_SUCCESS;
  // activeScore is a percentage of the total. Multiplying both sides avoids rounding: if the total
  // were 200, a box at 50 would open from a progress of 100. The event's day is not checked here.
  if (!box || static_cast<int64_t>(role.progress) * 100 <
                  static_cast<int64_t>(box->activeScore) * SandboxSevenDays::kTotalProgress) {
    code = ERetCode::RET_WELFARE_NOT_CAN_FETCH_ORDER_ACT;
  } else if (role.boxes.contains(request.progress_id())) {
    code = ERetCode::RET_WELFARE_HAVE_GOT;
  } else {
    role.boxes.insert(request.progress_id());
    GainBox(server, box->rewardId);
  }
  reply.set_ret(static_cast<uint32_t>(code));
  reply.set_progress_id(request.progress_id());
  client.Send(reply);
}

GM_VERB(sevenday, "day: the role's seven-day event moves to that day (1 to 8, 8 after the end)") {
  const auto day = ParseInt(args.GetOr(0));
  if (!day || *day < 1 || *day > kDays + 1) return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  SandboxSevenDays& role = SandboxSevenDays::Of(server);
  // The inverse of CurrentDay: for day 8, firstDay becomes today minus 7. Statuses, counts and
  // progress stay, so moving back does not undo a goal already met.
  role.firstDay = Today() - *day + 1;
  Evaluate(server, role);
  Tell(server, role, AllGoals());
  return 0;
}

}  // namespace

SandboxSevenDays& SandboxSevenDays::Of(SandboxServer& server) {
  SandboxSevenDays& role = server.State<Accounts>().Playing().State<SandboxSevenDays>();
  // 0 means that the event has not begun for this role; the first access fixes its first day,
  // whichever caller makes it.
  if (role.firstDay == 0) role.firstDay = Today();
  return role;
}

void SandboxSevenDays::Killed(SandboxServer& server, int) {
  if (!IsPlaying(server)) return;
  SandboxSevenDays& role = Of(server);
  ++role.kills;
  // A count that rose is told as well as a goal completed; once the kill goals are met or taken,
  // further kills send nothing on their account.
  if (const List<Goal> changed = Evaluate(server, role); !changed.IsEmpty()) Tell(server, role, changed);
}

// The level passed in is not used: Evaluate reads the role's level attribute, so that must be set
// before this call.
void SandboxSevenDays::LevelReached(SandboxServer& server, uint32_t) {
  if (!IsPlaying(server)) return;
  SandboxSevenDays& role = Of(server);
  if (const List<Goal> changed = Evaluate(server, role); !changed.IsEmpty()) Tell(server, role, changed);
}

}  // namespace kelm

namespace kelm {

// A member missing from this list is not kept over a restart. SevenDaysClock is not kept at all,
// so a new process arms its timer at the first entry.
KEEP_ROLE_STATE(SandboxSevenDays, &SandboxSevenDays::firstDay, &SandboxSevenDays::toldDay, &SandboxSevenDays::status,
                &SandboxSevenDays::counted, &SandboxSevenDays::kills, &SandboxSevenDays::progress,
                &SandboxSevenDays::boxes)

}  // namespace kelm
