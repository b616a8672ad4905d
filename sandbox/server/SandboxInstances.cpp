/*
 * Plays one instance run at a time for a role: it checks and counts the entry, moves the role to
 * the instance's map, sends the waves and settles the result. Enter or BeginTrialOnEntry creates
 * the run; StartWave then announces a wave, Spawn puts its monsters into the world, and Killed
 * empties the list of the living, which leads to the next wave or to Finish. The steps in between
 * are scheduled on the server with the run's visit number, and a callback whose number no longer
 * matches does nothing. An ended run stays in place so that Drops can read its spoils, until
 * leaving, another entry or a change of map removes it.
 */
#include "sandbox/server/SandboxInstances.h"

#include <utility>

#include "base/DateTime.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/InstanceGoal.h"
#include "config/tables/Constant.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Item.h"
#include "config/tables/Monster.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGuildActivities.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxWorld.h"

namespace kelm {
namespace {

constexpr int kRefreshHourConstant = 130100143;
constexpr int kTowerGroupType = 61;
constexpr int kRat = 7200501;
constexpr int kKing = 7200502;
// The size of an ordinary wave in a run of two waves; a run of a single wave uses kRatsPerFloor.
// StartWave, Spawn and SendCount choose between the two by the same test, so what the client is
// told matches what appears.
constexpr int kRatsPerWave = 3;
constexpr int kRatsPerFloor = 2;
constexpr float kBossesApart = 4;  // metres between the bosses of one wave
// The tips that name the tower's floors follow this id, floor 1 first.
constexpr int kFloorTips = 7200220;
constexpr int kFloorTipSeconds = 5;
constexpr int kWaveWaitSeconds = 3;
// Also the length of the cloud train's countdown, which Enter turns into cloudEndsAt.
constexpr int kRunSeconds = 300;
// How long to wait before asking again whether the client shows the map; no wave is announced
// before it does.
constexpr float kLoadPollSeconds = 0.5f;
constexpr int kField = 100002;
constexpr int kTown = 100001;
constexpr int kNewcomerType = 6;
constexpr int kGuildWarType = 84;          // its battle is replies/GuildWar.cpp's
constexpr int kTrial = 7200231;            // the newcomer instance
constexpr Vec3 kBesideTheFort{96, 0, 74};  // back in the field, clear of the entry areas
constexpr Vec3 kArena{20, 0, 22};          // where the waves come from, on the barrow's map
constexpr Vec3 kTownSquare{60, 0, 52};
constexpr int kFirstSpoils = 2;  // how many kinds of stacking items a run leaves

uint64_t Now() { return static_cast<uint64_t>(Clock::UtcNow().UnixSeconds()); }

bool IsTrial(const DuplicateDuplicateConfig& row) { return row.duplicateType == kNewcomerType; }

bool IsCloudTrain(int instanceId) {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instanceId);
  return row && row->duplicateType == SandboxGuildActivities::kCloudTrainType;
}

// The cloud train's panel counts the wave's monsters down by what the server tells of it.
void SendCloudWave(SandboxServer& server, const SandboxInstances::Run& run, int total) {
  if (!IsCloudTrain(run.instanceId)) return;
  Duplicate_NotifyWaveInfoRsp notice;
  DupCloudWaveProto& wave = notice.mutable_wave_info();
  wave.set_wave(run.wave);
  wave.set_total_mons(total);
  // The dead are derived from those still alive: of 3 monsters with 2 alive, 1 has died. The clamp
  // keeps the number from going below 0.
  wave.set_mons_die(std::max(total - run.alive.Count(), 0));
  for (const int boss : run.bosses) wave.boss_lst().Add(static_cast<uint32_t>(boss));
  const Ptr<SandboxPeer> client = server.Peer();
  if (client) client->Send(notice);
}

// Takes the first point of the map's first birth entry, or the given point when the map lists no
// births.
Vec3 BornPoint(int mapId, Vec3 otherwise) {
  const PackedContent::Map map = PackedContent::ReadMap(mapId);
  return map.births.IsEmpty() ? otherwise : map.births[0].points.First();
}

// What makes a row a tower floor is the type of its group, not its own duplicateType; a row whose
// group is unknown is no floor.
bool IsTowerFloor(const DuplicateDuplicateConfig& row) {
  const auto group = ConfigMgr::GetDuplicateGroupCfg(row.groupID);
  return group && group->groupType == kTowerGroupType;
}

// The bosses at the end of a run: those the instance is cleared by, as its goal panel shows them, else the barrow's
// king.
List<int> RunBosses(const DuplicateDuplicateConfig& row);

// The monsters of a run's waves: the first fighting monster that belongs to the instance's map and is none of its
// bosses, else the barrow's rat.
int RunMonster(const DuplicateDuplicateConfig& row) {
  constexpr int kFights = 1;
  constexpr int kCommon = 1;
  const List<int> bosses = RunBosses(row);
  for (const auto& monster : ConfigMgr::Inst().MonsterMonster.configs()) {
    // The bosses are left out because the last wave brings them; the first row in table order that
    // passes decides.
    if (monster->belongToSceneID == row.sceneResource && monster->parentType == kFights &&
        monster->monsterType == kCommon && !bosses.Contains(monster->monsterID)) {
      return monster->monsterID;
    }
  }
  return kRat;
}

List<int> RunBosses(const DuplicateDuplicateConfig& row) {
  List<int> bosses = InstanceGoal::BossesToDefeat(row);
  // An id without a monster row is dropped before the emptiness test, so a goal that names only
  // unknown monsters also falls back to the king. The list returned is therefore never empty, and
  // a boss wave has something whose fall can end it.
  bosses.RemoveIf([](int id) { return !ConfigMgr::GetMonsterMonsterCfg(id); });
  if (bosses.IsEmpty()) bosses.Add(kKing);
  return bosses;
}

// The floors from the bottom.
List<int> TowerFloors() {
  // Follows the links from floor to floor: a floor that requires none comes first, then the row
  // that requires the last one found. With row 11 requiring 0, row 12 requiring 11 and row 13
  // requiring 12, the result is 11, 12, 13. A role's towerFloor is an index into this order.
  List<int> floors;
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (IsTowerFloor(*row) && row->linkDuplicateRequest == 0) floors.Add(row->duplicateID);
  }
  while (!floors.IsEmpty()) {
    int next = 0;
    for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
      // A row already in the list is not taken again, so links that form a circle end the search
      // instead of looping forever. If several rows require the same floor, the last in table
      // order is taken.
      if (row->linkDuplicateRequest == floors[floors.Count() - 1] && !floors.Contains(row->duplicateID)) {
        next = row->duplicateID;
      }
    }
    if (next == 0) break;
    floors.Add(next);
  }
  return floors;
}

DuplicateSingleProto Single(int id, const SandboxInstances::Entries& entries) {
  DuplicateSingleProto single;
  single.set_dupliate_id(id);
  single.set_enter_num(entries.enterNum);
  single.set_use_item_num(entries.useItemNum);
  single.set_last_fresh(entries.lastFresh);
  return single;
}

DuplicateGroupProto Group(int id, const SandboxInstances::Entries& entries) {
  DuplicateGroupProto group;
  group.set_group_id(id);
  group.set_enter_num(entries.enterNum);
  group.set_use_item_num(entries.useItemNum);
  group.set_last_fresh(entries.lastFresh);
  return group;
}

// Without a connected peer the message is dropped and the run goes on regardless.
template <class T>
void Send(SandboxServer& server, const T& message) {
  if (const auto peer = server.Peer()) peer->Send(message);
}

}  // namespace

// The state belongs to the playing role, so a change of role changes which object this returns;
// without a role it is an object held by the server.
SandboxInstances& SandboxInstances::Of(SandboxServer& server) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  return role ? role->State<SandboxInstances>() : server.State<SandboxInstances>();
}

void SandboxInstances::EndRunLeftBehind(SandboxServer& server, SandboxWorld&) {
  SandboxInstances& instances = Of(server);
  if (!instances.run) return;
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instances.run->instanceId);
  const uint32_t map = server.State<Accounts>().Playing().info.mapId();
  // The run stays while the role is on the instance's own map. cmp_equal compares the signed table
  // value with the unsigned map id without a conversion that could make a negative value match.
  if (row && std::cmp_equal(row->sceneResource, map)) return;
  instances.run.reset();
  // Cleared along with the run, or the next instance would send the role back to a place noted for
  // this one.
  instances.backMap = 0;
}

namespace {

// The initialiser registers the function with the world as the program starts; the constant only
// gives that call a place to stand.
const bool kEndsRunsLeftBehind = SandboxWorld::Furnish(&SandboxInstances::EndRunLeftBehind);

}  // namespace

bool SandboxInstances::RefreshDue(uint64_t lastFresh, uint64_t now) {
  // The sandbox keeps universal time, so its day begins at midnight UTC.
  const int hour = ConfigMgr::GetConstantConstantCfg(kRefreshHourConstant)
                       ? ConfigMgr::GetConstantConstantCfg(kRefreshHourConstant)->constantdata
                       : 0;
  const DateTime wall = DateTime::FromUnixSeconds(static_cast<int64_t>(now));
  // Finds the latest refresh moment that is not in the future. With hour 5 and the time 03:00 on
  // the 10th, 05:00 on the 10th is still ahead, so the moment is 05:00 on the 9th: a refresh at
  // 04:00 that day is out of date, one at 06:00 is not.
  DateTime moment = wall.Date().AddHours(hour);
  if (moment > wall) moment = moment.AddDays(-1);
  return static_cast<int64_t>(lastFresh) < moment.UnixSeconds();
}

SandboxInstances::Entries& SandboxInstances::InstanceEntries(int instanceId, uint64_t now) {
  Entries& entries = instances[instanceId];
  // A new entry has lastFresh 0, so it counts as due and gets the present time here. A refresh
  // puts both counters back to 0, and the reference stays valid while other entries are added,
  // since a std::map does not move its elements.
  if (RefreshDue(entries.lastFresh, now)) entries = {.lastFresh = now};
  return entries;
}

SandboxInstances::Entries& SandboxInstances::GroupEntries(int groupId, uint64_t now) {
  Entries& entries = groups[groupId];
  if (RefreshDue(entries.lastFresh, now)) entries = {.lastFresh = now};
  return entries;
}

Duplicate_InfoRsp SandboxInstances::Info(uint64_t now, const std::string& playerName) {
  Duplicate_InfoRsp reply;
  reply.set_retcode(0);
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    // Asking for the entries also refreshes them, so the client gets today's counts. Tower floors
    // are left out of this list; the ladder below tells the one to climb next.
    if (!IsTowerFloor(*row)) reply.info().Add(Single(row->duplicateID, InstanceEntries(row->duplicateID, now)));
  }
  for (const auto& row : ConfigMgr::Inst().DuplicateGroup.configs()) {
    reply.group().Add(Group(row->id, GroupEntries(row->id, now)));
  }
  const List<int> floors = TowerFloors();
  if (!floors.IsEmpty()) {
    DupLadderProto& ladder = reply.mutable_ladder();
    // Past the top floor the tower is cleared, which the server says with no floor.
    const int floor = towerFloor < floors.Count() ? floors[towerFloor] : 0;
    // towerFloor counts the floors already won, which makes it the index of the next: with 3
    // floors, a value of 2 gives the third and a value of 3 gives floor 0.
    ladder.mutable_dup() = Single(floor, InstanceEntries(floor, now));
    ladder.set_history_layer(historyLayer);
    // Ada Brook holds the second floor until the role climbs higher.
    constexpr int kAdasBest = 2;
    reply.set_serv_layer(std::max(historyLayer, kAdasBest));
    reply.set_serv_name(historyLayer > kAdasBest ? playerName : "Ada Brook");
  }
  return reply;
}

void SandboxInstances::Enter(SandboxServer& server, int instanceId, int areaId) {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instanceId);
  Duplicate_EnterRsp reply;
  if (!row) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DUPLICATE_CAN_NOT_ENTER));
    return Send(server, reply);
  }
  const uint64_t now = Now();
  Entries& entries = InstanceEntries(instanceId, now);
  // A group with a limit of its own counts the entries of all its instances together.
  const auto group = ConfigMgr::GetDuplicateGroupCfg(row->groupID);
  Entries* groupEntries = group && group->groupTimes >= 0 ? &GroupEntries(row->groupID, now) : nullptr;
  // A negative limit means no limit, and 0 admits nobody. With dupTimes 2, the entry that finds
  // enterNum at 2 is refused. Both limits are tested before either counter moves, so a refused
  // entry costs nothing.
  if ((row->dupTimes >= 0 && entries.enterNum >= row->dupTimes) ||
      (groupEntries && groupEntries->enterNum >= group->groupTimes)) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DUPLICATE_LACK_ENTER_NUM));
    return Send(server, reply);
  }
  ++entries.enterNum;
  if (groupEntries) ++groupEntries->enterNum;
  // Replaces whatever run was there. The increased visit number makes the callbacks of the earlier
  // run fall through, even when the same instance is entered again.
  run = Run{.instanceId = instanceId,
            .totalWaves = IsTowerFloor(*row) || IsTrial(*row) ? 1 : 2,
            .visit = ++visits,
            .bosses = RunBosses(*row),
            .monster = RunMonster(*row)};
  reply.set_retcode(0);
  reply.set_duplicate_id(instanceId);
  // The first wave's monsters, which come after the wait: a count of 0 would read as a run with nothing to fight.
  if (row->duplicateType != kGuildWarType) reply.set_mons_num(run->totalWaves == 1 ? kRatsPerFloor : kRatsPerWave);
  reply.set_dup_sec(kRunSeconds);
  reply.set_dup_flag(1);
  reply.set_relive_num(0);
  if (IsCloudTrain(instanceId)) {
    cloudEndsAt = now + kRunSeconds;
    reply.set_cloud_end_time(cloudEndsAt);
  }
  Send(server, reply);
  Duplicate_UpdateRsp update;
  update.info().Add(Single(instanceId, entries));
  if (groupEntries) update.group().Add(Group(row->groupID, *groupEntries));
  Send(server, update);

  const PackedContent::Map map = PackedContent::ReadMap(row->sceneResource);
  const Vec3 born = map.births.IsEmpty() ? kArena : map.births[0].points.First();
  // A role that walked into the entry area would walk into it again on its way out.
  if (areaId != 0 && backMap == 0 && server.State<Accounts>().Playing().info.mapId() == kField) {
    backMap = kField;
    backAt = kBesideTheFort;
  }
  TakeInto(server, row->sceneResource, born);
  // The guild war gets no waves and no time limit from here, though its run exists and its entry
  // is counted.
  if (row->duplicateType == kGuildWarType) return;
  const int visit = run->visit;
  server.Later(kLoadPollSeconds, [this, &server, visit] { StartWave(server, visit); });
  // The time limit runs from the entry, so loading the map and the waits before the waves count
  // against it. A run that has ended or been replaced by then is left alone.
  server.Later(kRunSeconds, [this, &server, visit] {
    if (run && run->visit == visit && !run->ended) Finish(server, false);
  });
}

// Only writes the place into the role's record and transfers nobody; without a row for the trial
// the role keeps the place it had.
void SandboxInstances::PlaceInTrial(SandboxRole& role) {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(kTrial);
  if (!row) return;
  const Vec3 start = BornPoint(row->sceneResource, kArena);
  role.info.set_mapId(static_cast<uint32_t>(row->sceneResource));
  role.info.set_posX(start.x);
  role.info.set_posY(start.y);
  role.info.set_posZ(start.z);
}

// The role entered the world on the trial's map, so the map is loading already: the run is told once it shows.
void SandboxInstances::BeginTrialOnEntry(SandboxServer& server) {
  const SandboxRole& role = server.State<Accounts>().Playing();
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(kTrial);
  // Another run is not replaced, and a role standing anywhere else gets no trial.
  if (!row || run || static_cast<int>(role.info.mapId()) != row->sceneResource) return;
  if (role.Attribute(PlayerAttr::P_LEVEL) > 1 || role.Attribute(PlayerAttr::P_EXP) != 0) return;
  run = Run{
      .instanceId = kTrial, .totalWaves = 1, .visit = ++visits, .bosses = RunBosses(*row), .monster = RunMonster(*row)};
  // The role never came from outside, so the way back is set by hand to the town instead of being
  // noted by TakeInto.
  backMap = kTown;
  backAt = BornPoint(kTown, kTownSquare);
  const int visit = run->visit;
  // A lambda cannot name itself, so it is handed itself as an argument, and each wait carries a
  // copy of it into the next try. The visit test ends the polling when the run is gone.
  const auto announce = [this, &server, visit](const auto& self) -> void {
    if (!run || run->visit != visit) return;
    if (!SandboxWorld::Of(server).IsShown()) {
      server.Later(kLoadPollSeconds, [self] { self(self); });
      return;
    }
    Duplicate_EnterRsp entered;
    entered.set_retcode(0);
    entered.set_duplicate_id(kTrial);
    entered.set_mons_num(kRatsPerFloor);
    entered.set_dup_sec(kRunSeconds);
    entered.set_dup_flag(1);
    Send(server, entered);
    StartWave(server, visit);
    // Here the time limit starts once the map is shown, unlike in Enter, where it starts with the
    // entry.
    server.Later(kRunSeconds, [this, &server, visit] {
      if (run && run->visit == visit && !run->ended) Finish(server, false);
    });
  };
  server.Later(kLoadPollSeconds, [announce] { announce(announce); });
}

// Stays true after the trial has been won or lost, until its run is removed.
bool SandboxInstances::InTrial() const { return run && run->instanceId == kTrial; }

void SandboxInstances::StartWave(SandboxServer& server, int visit) {
  // Reached from timers as well as from Killed, so the run may have ended or been replaced since
  // the call was scheduled.
  if (!run || run->visit != visit || run->ended) return;
  if (!SandboxWorld::Of(server).IsShown()) {
    server.Later(kLoadPollSeconds, [this, &server, visit] { StartWave(server, visit); });
    return;
  }
  // The wave number is raised only after the map is shown, so the path's first step and the
  // floor's name are told once, however often the polling comes through here.
  if (run->wave == 0) {
    const auto row = ConfigMgr::GetDuplicateDuplicateCfg(run->instanceId);
    if (row && row->pathpursue != 0) BeginStep(server, row->pathpursue);
    // A floor of the tower is named as the player arrives on it: every floor is the same room.
    if (row && IsTowerFloor(*row)) {
      Duplicate_NotifyTipsRsp tip;
      // The floor's place in the tower gives the tip: the first floor has index 0 and tip 7200221,
      // the third has index 2 and tip 7200223.
      tip.set_tip_id(kFloorTips + TowerFloors().IndexOf(run->instanceId) + 1);
      tip.set_sec(kFloorTipSeconds);
      Send(server, tip);
    }
  }
  ++run->wave;
  // A run of one wave has no boss wave: the tower's floors and the trial are cleared by their two
  // ordinary monsters.
  const bool boss = run->totalWaves > 1 && run->wave == run->totalWaves;
  Duplicate_MonsWaveRsp wave;
  wave.set_wave(run->wave);
  wave.set_sec(kWaveWaitSeconds);
  wave.set_total_wave(run->totalWaves);
  wave.set_total_mons(boss ? run->bosses.Count() : run->totalWaves == 1 ? kRatsPerFloor : kRatsPerWave);
  if (boss) {
    for (const int id : run->bosses) wave.boss_lst().Add(id);
  }
  Send(server, wave);
  // The same wait that the client was just told. The list of the living is empty meanwhile, which
  // does not end the wave, because Killed looks at it only after removing a monster from it.
  server.Later(kWaveWaitSeconds, [this, &server, visit] { Spawn(server, visit); });
}

void SandboxInstances::Spawn(SandboxServer& server, int visit) {
  if (!run || run->visit != visit || run->ended) return;
  SandboxWorld& world = SandboxWorld::Of(server);
  const bool boss = run->totalWaves > 1 && run->wave == run->totalWaves;
  if (boss) {
    // Centres the row of bosses on the arena: one stands at offset 0, two at -2 and 2, three at
    // -4, 0 and 4.
    const float first = -static_cast<float>(run->bosses.Count() - 1) * kBossesApart / 2;
    for (int i = 0; i < run->bosses.Count(); ++i) {
      const int id = run->bosses[i];
      run->alive.Add(world.AddMonster(id, kArena + Vec3(first + static_cast<float>(i) * kBossesApart, 0, 0))->id);
      Duplicate_NotifyBossAppearRsp appear;
      appear.set_boss_id(id);
      Send(server, appear);
    }
  } else {
    const int count = run->totalWaves == 1 ? kRatsPerFloor : kRatsPerWave;
    for (int i = 0; i < count; ++i) {
      // Three monsters stand at -2.5, 0 and 2.5 beside the arena's centre, two at -2.5 and 0.
      run->alive.Add(world.AddMonster(run->monster, kArena + Vec3(static_cast<float>(i - 1) * 2.5f, 0, 0))->id);
    }
  }
  SendCount(server);
}

// Needs a run to be present; Spawn and Killed have made sure of it.
void SandboxInstances::SendCount(SandboxServer& server) {
  Duplicate_MonsNumRsp count;
  count.set_num(run->alive.Count());
  Send(server, count);
  const bool boss = run->totalWaves > 1 && run->wave == run->totalWaves;
  SendCloudWave(server, *run, boss ? run->bosses.Count() : run->totalWaves == 1 ? kRatsPerFloor : kRatsPerWave);
}

void SandboxInstances::BeginStep(SandboxServer& server, int stepId) {
  // Starts from an empty step, so no condition or count of the previous one remains.
  run->step = DupTaskProto();
  run->step.set_trace_id(static_cast<uint32_t>(stepId));
  const auto row = ConfigMgr::GetDuplicatePathpursueCfg(stepId);
  if (row) {
    // The row holds conditions joined by '&', with type, id and number joined by '='.
    // "101=7200501=3" becomes type 101, id 7200501, number 3. A missing or unreadable number
    // becomes 1, a missing or unreadable type or id becomes 0.
    for (const std::string& condition : Split(row->condition, '&', EmptyPieces::Drop)) {
      const std::vector<std::string> cells = Split(condition, '=');
      DupTaskCondProto& made = run->step.mutable_cond_info().cond_lst().Emplace();
      made.set_type(cells.size() > 0 ? ParseInt(cells[0]).value_or(0) : 0);
      made.set_id(cells.size() > 1 ? static_cast<uint32_t>(ParseInt(cells[1]).value_or(0)) : 0);
      made.set_num(cells.size() > 2 ? static_cast<uint32_t>(ParseInt(cells[2]).value_or(1)) : 1);
      made.set_cur(0);
    }
  }
  Duplicate_TaskUpdateRsp update;
  update.mutable_task() = run->step;
  Send(server, update);
}

void SandboxInstances::CountForStep(SandboxServer& server, int monsterConfigId) {
  if (run->step.trace_id() == 0) return;
  constexpr int kKill = 101;
  bool counted = false;
  bool met = true;
  for (DupTaskCondProto& condition : run->step.mutable_cond_info().cond_lst()) {
    // One kill raises one condition at most: where two ask for the same monster, the first fills
    // up before the second begins.
    if (condition.type() == kKill && condition.id() == static_cast<uint32_t>(monsterConfigId) &&
        condition.cur() < condition.num() && !counted) {
      condition.set_cur(condition.cur() + 1);
      counted = true;
    }
    // Tested after the raise, so the kill that fills the last condition completes the step at
    // once. Conditions of other types are not raised here but hold the step back until their count
    // is reached.
    met = met && condition.cur() >= condition.num();
  }
  if (!counted) return;
  const auto row = ConfigMgr::GetDuplicatePathpursueCfg(static_cast<int>(run->step.trace_id()));
  // The next step sends its own update, which takes the place of this one's. After the last step
  // the full counts are sent and the step stays.
  if (met && row && row->nextStep != 0) return BeginStep(server, row->nextStep);
  Duplicate_TaskUpdateRsp update;
  update.mutable_task() = run->step;
  Send(server, update);
}

void SandboxInstances::Killed(SandboxServer& server, uint64_t monsterId) {
  // Monsters that are not of this wave are ignored, and so is a second report of the same death,
  // since the id is removed right below.
  if (!run || run->ended || !run->alive.Contains(monsterId)) return;
  run->alive.Remove(monsterId);
  // The world must still hold the monster for its config id to be read. If it does not, the death
  // still counts toward the wave, but not for the path or the fallen bosses.
  if (const auto monster = SandboxWorld::Of(server).Find(monsterId)) {
    CountForStep(server, monster->configId);
    // The goal panel ticks a boss off when the server says it has fallen; the notice holds all that have.
    if (run->bosses.Contains(monster->configId) && !run->fallen.Contains(monster->configId)) {
      run->fallen.Add(monster->configId);
      Duplicate_MonsStateRsp fallen;
      for (const int id : run->fallen) {
        DupMonsStateProto& state = fallen.mon_state().Emplace();
        state.set_mons_id(static_cast<uint32_t>(id));
        state.set_state(1);
        state.set_die_num(run->fallen.Count());
      }
      Send(server, fallen);
    }
  }
  SendCount(server);
  if (!run->alive.IsEmpty()) return;
  // The count has been sent by now, so the client sees 0 left before it hears of the next wave or
  // the result.
  if (run->wave < run->totalWaves) {
    StartWave(server, run->visit);
  } else {
    Finish(server, true);
  }
}

void SandboxInstances::Finish(SandboxServer& server, bool won) {
  if (!run || run->ended) return;
  // Set before anything else, so the run is settled once: the time limit, a last kill and an
  // outside call cannot give a second result.
  run->ended = true;
  run->won = won;
  Duplicate_ResultRsp result;
  result.set_result(won ? 0 : 1);
  result.set_duplicate_id(run->instanceId);
  if (IsCloudTrain(run->instanceId)) {
    // The guild's score of the run is the role's own: the sandbox's guild mates ride with nobody.
    constexpr int kPerRat = 50;
    constexpr int kPerBoss = 500;
    const int rats = std::max(run->wave - (won ? 1 : 0), 0) * kRatsPerWave;
    const int bosses = won ? 1 : 0;
    DupCloudResultProto& cloud = result.mutable_cloud();
    cloud.set_union_bossnum(bosses);
    cloud.set_union_bossscore(bosses * kPerBoss);
    cloud.set_union_normalnum(rats);
    cloud.set_union_normalscore(rats * kPerRat);
    cloud.set_char_bossnum(bosses);
    cloud.set_char_bossscore(bosses * kPerBoss);
    cloud.set_char_normalnum(rats);
    cloud.set_char_normalscore(rats * kPerRat);
    // Subtracted as signed numbers, because with unsigned ones a run past its end would wrap to a
    // huge number of seconds instead of being clamped to 0.
    const int left =
        static_cast<int>(std::max<int64_t>(static_cast<int64_t>(cloudEndsAt) - static_cast<int64_t>(Now()), 0));
    cloud.set_leftsec(left);
    cloud.set_leftsecscore(left);
    // Each second left is worth a point. A win in wave 2 with 120 seconds left gives 500 for the
    // boss, 150 for 3 rats and 120, so 770.
    const int score = bosses * kPerBoss + rats * kPerRat + left;
    cloud.set_char_score(score);
    cloud.set_union_score(static_cast<uint64_t>(score));
    SandboxGuildActivities::CloudRunScored(server, score);
  }
  Send(server, result);
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(run->instanceId);
  if (won && row && IsTowerFloor(*row)) {
    const List<int> floors = TowerFloors();
    const int reached = floors.IndexOf(run->instanceId) + 1;
    // The larger value is kept, so winning a lower floor again takes nothing back. Winning the
    // third floor for the first time gives 3, which is the index of the fourth floor, the next to
    // climb.
    towerFloor = std::max(towerFloor, reached);
    historyLayer = std::max(historyLayer, reached);
    Duplicate_LadderUpdate update;
    const int next = towerFloor < floors.Count() ? floors[towerFloor] : 0;
    update.mutable_ladder_update().mutable_dup() = Single(next, InstanceEntries(next, Now()));
    update.mutable_ladder_update().set_history_layer(historyLayer);
    Send(server, update);
  }
  if (!won) return;
  // The spoils, two of each, the way a boss leaves them: the items that the instance's row shows as its rewards, or
  // for a row that shows none, the first stacking items of the table.
  const auto leave = [&](int itemId) {
    ItemProtoInfo picked;
    picked.set_item_id(static_cast<uint32_t>(itemId));
    picked.set_item_num(2);
    run->picked.Add(picked);
  };
  if (row) {
    for (const std::string& piece : Split(row->itemsShow, ',', EmptyPieces::Drop)) {
      // Pieces that are no number or name no item are skipped. If nothing remains, the list is
      // still empty below and the table's first stacking items are used, as for a row that shows
      // none.
      if (const auto id = ParseInt(piece); id && ConfigMgr::GetItemItemCfg(*id)) leave(*id);
    }
  }
  if (run->picked.IsEmpty()) {
    for (const auto& item : ConfigMgr::Inst().ItemItem.configs()) {
      if (run->picked.Count() >= kFirstSpoils) break;
      if (item->stackLimit > 1) leave(item->id);
    }
  }
  // What the drop window shows as picked up is the role's.
  for (const ItemProtoInfo& picked : run->picked) SandboxBag::Of(server).Gain(server, picked);
}

Duplicate_DropRsp SandboxInstances::Drops(SandboxServer& server) const {
  Duplicate_DropRsp reply;
  // The reply stays empty while the run is still going and after a loss.
  if (!run || !run->won) return reply;
  const SandboxRole& role = server.State<Accounts>().Playing();
  DupSingleDropProto& mine = reply.mutable_info().drop_info().Emplace();
  mine.set_charid(role.info.playerId());
  mine.set_name(role.info.playername());
  mine.set_prof(static_cast<int>(role.Attribute(PlayerAttr::P_PROF)));
  mine.set_sex(static_cast<int>(role.Attribute(PlayerAttr::P_GENDER)));
  for (const auto& picked : run->picked) mine.pick().Add(picked);
  return reply;
}

void SandboxInstances::TakeInto(SandboxServer& server, int mapId, Vec3 position) {
  SandboxWorld& world = SandboxWorld::Of(server);
  // A place already noted is kept, so going from one instance straight into another still leads
  // back to where the role stood outside. The position is read before the transfer changes it.
  if (backMap == 0) {
    const PlayerClientInfo& info = server.State<Accounts>().Playing().info;
    backMap = static_cast<int>(info.mapId());
    backAt = world.PlayerPosition();
  }
  world.Transfer(mapId, position);
}

void SandboxInstances::Leave(SandboxServer& server) {
  // Removed before the transfer, so that EndRunLeftBehind finds no run on the map the role arrives
  // on.
  run.reset();
  Duplicate_LeaveRsp reply;
  reply.set_retcode(0);
  Send(server, reply);
  // Taking the map out also marks the role as being in no instance; backAt keeps its value and is
  // read below. With nothing noted, the role goes to the field beside the fort.
  const int map = std::exchange(backMap, 0);
  if (map == 0) return SandboxWorld::Of(server).Transfer(kField, kBesideTheFort);
  SandboxWorld::Of(server).Transfer(map, backAt);
}

void SandboxInstances::ReturnOnEntry(SandboxServer& server) {
  // This has to come before BeginTrialOnEntry: called after it, it would remove the run just begun
  // and move the role's record to the town.
  run.reset();
  const int map = std::exchange(backMap, 0);
  if (map == 0) return;
  SandboxRole& role = server.State<Accounts>().Playing();
  PlayerClientInfo& info = role.info;
  info.set_mapId(map);
  info.set_posX(backAt.x);
  info.set_posY(backAt.y);
  info.set_posZ(backAt.z);
  // She walks out of the instance whole: a fall there, the arena's above all, is no death where she comes back. The
  // world may have been kept with her lying there, when the server stopped before she left.
  if (role.Attribute(PlayerAttr::P_HP) == 0) role.SetAttribute(PlayerAttr::P_HP, role.Attribute(PlayerAttr::P_MAX_HP));
}

bool SandboxInstances::PlayerDied(SandboxServer& server) {
  // After the result a death is no longer the run's, and the caller gets false as it does outside
  // an instance.
  if (!run || run->ended) return false;
  // A death is counted and told, but does not end the run; the waves and the time limit go on.
  ++run->deaths;
  Send(server, Duplicate_NotifyDieRsp());
  return true;
}

// The health drops even without a run; PlayerDied then sends nothing, and its answer is not needed
// here.
void SandboxInstances::KillPlayer(SandboxServer& server) {
  SandboxWorld::Of(server).SetPlayerHealth(0);
  PlayerDied(server);
}

}  // namespace kelm

namespace kelm {

// The run itself is not among the kept fields, so it does not survive a restart. The way back is,
// which lets ReturnOnEntry bring out a role that was inside when the server stopped. A new field
// that must last has to be added here.
KEEP_ROLE_STATE(SandboxInstances, &SandboxInstances::instances, &SandboxInstances::groups,
                &SandboxInstances::towerFloor, &SandboxInstances::historyLayer, &SandboxInstances::backMap,
                &SandboxInstances::backAt)

}  // namespace kelm
