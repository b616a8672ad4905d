// The repeatable tasks: Greta's bounty board with its refreshes, Ysolde's union
// tasks, Corin's daily adventure with its two reward sets, and Hale's loop
// tasks with their paid skip. Accepted records join the role's tasks, which
// count kills and take hand-ins like any other.
#include <cmath>
#include <map>
#include <vector>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Tasktype.h"
#include "engine/scene/Clock.h"
#include "protocol/Missions.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxSpends.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kLoop = 101;
constexpr int kBounty = 102;
constexpr int kUnion = 104;
constexpr int kDaily = 109;
constexpr uint32_t kDailyNpc = 240150160;
constexpr int kBoardSize = 5;
constexpr int kFreeRefreshes = 3;
constexpr int kRefreshCost = 20;
constexpr int64_t kBoardLasts = 30 * 60;  // seconds, before the board renews itself
constexpr uint32_t kStatusCanGet = 1;
constexpr uint32_t kStatusHasGet = 2;
constexpr uint32_t kKill = 101;
constexpr int kAwardExperience = 106;
constexpr int kAwardCoins = 108;

// A task that a category row and a text row describe, and what it asks for.
struct Errand {
  uint32_t row;
  uint32_t text;
  uint32_t monster;
  uint32_t count;
};

constexpr Errand kBounties[] = {
    {950201, 95003, 150100001, 3}, {950201, 95004, 150100002, 2}, {950201, 95005, 150100003, 1}};
constexpr Errand kLoopTasks[] = {{950101, 95001, 150100001, 2}, {950101, 95002, 150100002, 2}};
constexpr Errand kLateLoopTasks[] = {{950102, 95001, 150100001, 4}, {950102, 95002, 150100002, 4}};
constexpr Errand kUnionTask = {950401, 95006, 150100001, 3};
constexpr Errand kDailyTask = {950901, 95007, 150100002, 3};

struct Board {
  List<CMissionTrack> offered;
  int refreshes = 0;
  int64_t renewsAt = 0;  // Unix seconds
  int loopTasks = 0;     // handed out, to vary them
};

// Per role, kept while the sandbox runs.
struct Boards {
  std::map<uint64_t, Board> byRole;
};

int64_t Now() { return Clock::UtcNow().UnixMilliseconds() / 1000; }

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }

Board& BoardOf(SandboxServer& server) { return server.State<Boards>().byRole[Role(server).info.playerId()]; }

SandboxTasks::Role& TasksOf(SandboxServer& server) { return SandboxTasks::Of(server).Playing(server); }

CMissionTrack Track(const Errand& errand, uint32_t status) {
  CMissionTrack track;
  track.set_missionId(errand.row);
  track.set_textid(errand.text);
  track.set_status(status);
  track.set_quality(1);
  CItemInfo kill;
  kill.set_type(kKill);
  kill.set_id(errand.monster);
  kill.set_finValue(errand.count);
  track.itemInfo().Add(kill);
  return track;
}

// A fresh board: the three kinds of bounty in turn, each refresh a step better.
void Fill(SandboxServer& server, Board& board) {
  SandboxTasks::Role& tasks = TasksOf(server);
  board.offered.Clear();
  for (int slot = 0; slot < kBoardSize; ++slot) {
    CMissionTrack track = Track(kBounties[slot % std::size(kBounties)], kStatusCanGet);
    // A card has its id from the start, and keeps it when it is taken.
    track.set_dynamicid(tasks.nextDynamicId++);
    track.set_quality((slot + board.refreshes) % 5 + 1);
    board.offered.Add(track);
  }
  board.renewsAt = Now() + kBoardLasts;
}

GCGetBountyMissionInfoRsp BoardReply(SandboxServer& server, Board& board) {
  if (board.offered.IsEmpty() || Now() >= board.renewsAt) Fill(server, board);
  SandboxTasks::Role& tasks = TasksOf(server);
  GCGetBountyMissionInfoRsp reply;
  reply.set_retcode(0);
  for (CMissionTrack track : board.offered) {
    if (const CMissionTrack* held = tasks.Find(track.dynamicid())) track = *held;
    reply.missionInfoList().Add(track);
  }
  reply.set_freshTime(static_cast<uint32_t>(std::max<int64_t>(board.renewsAt - Now(), 0)));
  reply.set_diamondCost(kRefreshCost);
  reply.set_freshTimes(static_cast<uint32_t>(board.refreshes));
  return reply;
}

bool Holds(SandboxTasks::Role& tasks, uint32_t missionId) {
  for (const auto& [id, track] : tasks.accepted) {
    if (track.missionId() == missionId) return true;
  }
  return false;
}

const Errand& NextLoopTask(SandboxServer& server) {
  Board& board = BoardOf(server);
  const bool late = Role(server).Attribute(PlayerAttr::P_LEVEL) >= 30;
  const Errand& errand = (late ? kLateLoopTasks : kLoopTasks)[board.loopTasks % 2];
  ++board.loopTasks;
  return errand;
}

// What a taken bounty pays, kept with its record as the server fixes it at the taking: the category's formula,
// L^a0 * a1 + L * a2 + a3, times the card's quality ratio and a4, and twice that for the day's first ones.
MissionAllAttrProto KeptRewards(SandboxServer& server, SandboxTasks::Role& tasks, int quality) {
  MissionAllAttrProto rewards;
  const auto type = ConfigMgr::GetTasktypeTasktypeCfg(kBounty);
  if (!type) return rewards;
  const auto floats = [](const std::string& text) {
    std::vector<float> values;
    for (const std::string& piece : Split(text, ',')) values.push_back(ParseFloat(piece).value_or(0));
    return values;
  };
  const float level = static_cast<float>(std::max<uint32_t>(Role(server).Attribute(PlayerAttr::P_LEVEL), 1));
  const bool doubled = tasks.counters[kBounty].accept_num < type->Counttimes;
  for (const TasktypeTasktypeRewardConfig& row : type->reward) {
    const std::vector<float> a = floats(row.info);
    const auto at = [&](size_t k) { return k < a.size() ? a[k] : 0.0f; };
    const std::vector<float> ratios = floats(row.ratio);
    const float ratio = quality >= 1 && static_cast<size_t>(quality) <= ratios.size() ? ratios[quality - 1] : 1.0f;
    int times = 1;
    if (doubled && row.type == kAwardExperience && type->Exptimes >= 2) times = type->Exptimes;
    if (doubled && row.type == kAwardCoins && type->Goldtimes >= 2) times = type->Goldtimes;
    const float amount = (std::pow(level, at(0)) * at(1) + level * at(2) + at(3)) * ratio * at(4) * times;
    MissionAttrProto attr;
    attr.set_attrid(static_cast<uint32_t>(row.type));
    attr.set_attrval(static_cast<int32_t>(std::floor(amount)));
    rewards.attr().Add(attr);
  }
  return rewards;
}

}  // namespace

ANSWER(CGGetBountyMissionInfoReq) { client.Send(BoardReply(server, BoardOf(server))); }

// The refresh is answered with the board, as the real server does.
ANSWER(CGRefreshBountyMissionReq) {
  Board& board = BoardOf(server);
  SandboxTasks::Role& tasks = TasksOf(server);
  const bool free = board.refreshes < kFreeRefreshes;
  const uint32_t diamonds = Role(server).Attribute(PlayerAttr::P_DIAMOND);
  if (!free && diamonds < static_cast<uint32_t>(kRefreshCost)) {
    GCGetBountyMissionInfoRsp refusal;
    refusal.set_retcode(static_cast<uint32_t>(ERetCode::RET_FAIL));
    client.Send(refusal);
    return;
  }
  if (!free) {
    Role(server).SetAttribute(PlayerAttr::P_DIAMOND, diamonds - kRefreshCost);
    SandboxSpends::Diamonds(server, static_cast<uint32_t>(kRefreshCost));
  }
  ++board.refreshes;
  // Taken bounties stay where they are; the others are drawn again.
  List<CMissionTrack> kept;
  for (const CMissionTrack& track : board.offered) {
    if (tasks.Find(track.dynamicid())) kept.Add(track);
  }
  Fill(server, board);
  for (int slot = 0; slot < kept.Count() && slot < board.offered.Count(); ++slot) board.offered[slot] = kept[slot];
  client.Send(BoardReply(server, board));
}

namespace {

// Category tasks are asked for with their category as the mission type: a bounty by its place on the board, the
// others with no id at all. The task script hands out what these make.
const bool kBountyDeclared = SandboxTasks::DeclareCategory(
    kBounty,
    [](SandboxServer& server, SandboxTasks::Role& tasks,
       const CGNpcAcceptMissionReq& request) -> std::optional<CMissionTrack> {
      for (const CMissionTrack& card : BoardOf(server).offered) {
        if (card.dynamicid() == request.missionid() && !tasks.Find(card.dynamicid())) {
          CMissionTrack record = card;
          record.set_status(kStatusHasGet);
          record.mutable_attr_reward() = KeptRewards(server, tasks, static_cast<int>(card.quality()));
          return record;
        }
      }
      return std::nullopt;
    });

const bool kLoopDeclared = SandboxTasks::DeclareCategory(
    kLoop,
    [](SandboxServer& server, SandboxTasks::Role& tasks, const CGNpcAcceptMissionReq&) -> std::optional<CMissionTrack> {
      if (Holds(tasks, kLoopTasks[0].row) || Holds(tasks, kLateLoopTasks[0].row)) return std::nullopt;
      return Track(NextLoopTask(server), kStatusHasGet);
    });

const bool kUnionDeclared = SandboxTasks::DeclareCategory(
    kUnion,
    [](SandboxServer&, SandboxTasks::Role& tasks, const CGNpcAcceptMissionReq&) -> std::optional<CMissionTrack> {
      if (Holds(tasks, kUnionTask.row)) return std::nullopt;
      return Track(kUnionTask, kStatusHasGet);
    });

const bool kDailyDeclared =
    SandboxTasks::DeclareCategory(kDaily,
                                  [](SandboxServer&, SandboxTasks::Role& tasks,
                                     const CGNpcAcceptMissionReq& request) -> std::optional<CMissionTrack> {
                                    if (request.npcid() != kDailyNpc || Holds(tasks, kDailyTask.row))
                                      return std::nullopt;
                                    CMissionTrack record = Track(kDailyTask, kStatusHasGet);
                                    // The advanced adventure asks for more and pays twice as much.
                                    if (request.daily_reward_type() == 2)
                                      record.itemInfo()[0].set_finValue(kDailyTask.count * 2);
                                    return record;
                                  });

}  // namespace

ANSWER(CGRefreshGuildMissionReq) {
  GCRefreshGuildMissionRsp reply;
  reply.set_ret(0);
  client.Send(reply);
}

ANSWER(CGMissionDailyInfoReq) {
  const uint32_t level = std::max<uint32_t>(Role(server).Attribute(PlayerAttr::P_LEVEL), 1);
  const auto set = [level](MissionAllAttrProto& rewards, int times) {
    MissionAttrProto exp;
    exp.set_attrid(kAwardExperience);
    exp.set_attrval(static_cast<int32_t>((400 + 60 * level) * times));
    rewards.attr().Add(exp);
    MissionAttrProto coins;
    coins.set_attrid(kAwardCoins);
    coins.set_attrval(static_cast<int32_t>((200 + 30 * level) * times));
    rewards.attr().Add(coins);
  };
  CGMissionDailyInfoRsp reply;
  set(reply.mutable_normal(), 1);
  set(reply.mutable_advance(), 2);
  client.Send(reply);
}

// Skips the held loop task for diamonds and hands out the next one.
ANSWER(CGMissionRechargeSkipReq) {
  SandboxTasks::Role& tasks = TasksOf(server);
  std::optional<uint32_t> held;
  for (const auto& [id, track] : tasks.accepted) {
    if (track.missionId() == kLoopTasks[0].row || track.missionId() == kLateLoopTasks[0].row) held = id;
  }
  CGMissionRechargeSkipRsp reply;
  if (!held) {
    reply.set_retcode(static_cast<int32_t>(ERetCode::RET_FAIL));
    client.Send(reply);
    return;
  }
  reply.set_retcode(0);
  client.Send(reply);
  ++tasks.counters[kLoop].skip_num;
  tasks.Remove(server, *held);
  tasks.Take(server, Track(NextLoopTask(server), kStatusHasGet), kLoop);
}

}  // namespace kelm

namespace kelm {
namespace {

KEEP_RECORD(Board, &Board::offered, &Board::refreshes, &Board::renewsAt, &Board::loopTasks)
KEEP_WORLD_STATE(Boards, &Boards::byRole)

}  // namespace
}  // namespace kelm
