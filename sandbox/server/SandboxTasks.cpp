/*
 * Keeps the tasks of each role, by player id, and tells the client as they change. Accept builds a
 * record from the task table, while Take receives one already made and files it under a category.
 * Kills go through Advance and levels through LevelReached; both pass over records that are not in
 * the accepted status, mark a record complete once its conditions are met, and send the changed
 * records in one notice. List gives the whole state in a single reply.
 */
#include "sandbox/server/SandboxTasks.h"

#include <algorithm>

#include "config/quests/TaskConfigTable.h"
#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {

namespace {

// Counting goes on only in this status, so a complete record does not fall back or get reported
// again by a later kill or level.
constexpr uint32_t kAccepted = 2;
constexpr uint32_t kComplete = 3;
// The records carry the server's clock in seconds; the sandbox counts from a fixed day.
constexpr uint64_t kEpoch = 1767225600;
constexpr int kMonsterKinds[] = {101, 102, 103};
constexpr uint32_t kReachLevel = 1101;

template <class T>
void Push(SandboxServer& server, const T& message) {
  // With no open connection the message is dropped, but the change it tells of stays and shows in
  // the next List.
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(message);
}

bool AllMet(const CMissionTrack& record) {
  // A record with no conditions passes, so a task without any is complete as soon as it is
  // accepted.
  return std::ranges::all_of(record.itemInfo(),
                             [](const CItemInfo& c) { return c.curValue() >= SandboxTasks::Target(c); });
}

// A level condition names the level in its id: below it, it counts the level, short of its target; at it, it is met.
bool CountLevel(CItemInfo& condition, uint32_t level) {
  if (condition.type() != kReachLevel) return false;
  const uint32_t target = SandboxTasks::Target(condition);
  // With id 10 and a target of 5, level 7 counts min(7, 4) = 4, and level 10 counts the full 5.
  // The count is set, not added to, so hearing the same level twice changes nothing.
  const uint32_t count = level >= condition.id() ? target : std::min(level, target - 1);
  if (count == condition.curValue()) return false;
  condition.set_curValue(count);
  return true;
}

uint32_t LevelOf(SandboxServer& server) {
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  return playing ? std::max(playing->Attribute(PlayerAttr::P_LEVEL), 1u) : 1;
}

}  // namespace

std::map<int, SandboxTasks::MakeCategoryTask>& SandboxTasks::Categories() {
  // Being local to the function, the map is made on first use, so a category can be declared
  // during static initialization, whichever source file is initialized first.
  static std::map<int, MakeCategoryTask> categories;
  return categories;
}

bool SandboxTasks::DeclareCategory(int missionType, MakeCategoryTask make) {
  // Declaring a type again replaces its earlier maker.
  Categories()[missionType] = std::move(make);
  return true;
}

SandboxTasks& SandboxTasks::Of(SandboxServer& server) { return server.State<SandboxTasks>(); }

SandboxTasks::Role& SandboxTasks::Playing(SandboxServer& server) {
  // A test may drive the world with no role in it; its tasks are nobody's.
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  // Index 0 holds the tasks of no role, and a role seen for the first time gets an empty entry
  // here.
  return roles[playing ? playing->info.playerId() : 0];
}

void SandboxTasks::Killed(SandboxServer& server, int monsterId) {
  Playing(server).Advance(
      server,
      [monsterId](const CItemInfo& c) {
        // Both the type and the monster's id must match, and one kill counts in all the accepted
        // tasks that ask for that monster.
        return std::ranges::find(kMonsterKinds, static_cast<int>(c.type())) != std::end(kMonsterKinds) &&
               c.id() == static_cast<uint64_t>(monsterId);
      },
      1);
}

void SandboxTasks::LevelReached(SandboxServer& server, uint32_t level) {
  GCUpdateMissionStatusNotify notify;
  for (auto& [dynamicId, record] : Playing(server).accepted) {
    if (record.status() != kAccepted) continue;
    bool changed = false;
    // CountLevel stands before the || so that it runs for each condition; the other way round, the
    // first change would leave the later conditions uncounted.
    for (CItemInfo& condition : record.itemInfo()) changed = CountLevel(condition, level) || changed;
    if (!changed) continue;
    if (AllMet(record)) record.set_status(kComplete);
    notify.updateList().Add(record);
  }
  if (notify.updateList().Count() > 0) Push(server, notify);
}

CMissionTrack* SandboxTasks::Role::Find(uint32_t dynamicId) {
  const auto found = accepted.find(dynamicId);
  return found == accepted.end() ? nullptr : &found->second;
}

std::optional<uint32_t> SandboxTasks::Role::Accept(SandboxServer& server, uint32_t missionId) {
  const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(missionId));
  // The lookup by task id works because Accept uses that id as the dynamic id too, which also
  // means a task cannot be accepted again while its record is there.
  if (!row || Find(missionId)) return std::nullopt;
  CMissionTrack record;
  record.set_missionId(missionId);
  record.set_dynamicid(missionId);
  for (const Ptr<TaskComplex>& condition : TaskDataConfig::Conditions(row->comcond, row->id)) {
    CItemInfo info;
    info.set_type(static_cast<uint32_t>(condition->type_0));
    // Going through uint32_t first keeps the upper half zero: -1 becomes 4294967295 instead of
    // being sign-extended to 64 bits.
    info.set_id(static_cast<uint64_t>(static_cast<uint32_t>(condition->id_1)));
    info.set_finValue(static_cast<uint32_t>(condition->finValue_2));
    info.set_parma1(static_cast<uint32_t>(condition->param1_3));
    info.set_parma2(static_cast<uint32_t>(condition->param2_4));
    info.set_parma3(static_cast<uint32_t>(condition->param3_5));
    // The level already reached counts at once, before the status is chosen below; otherwise a
    // role past the level would have to wait for its next one.
    CountLevel(info, LevelOf(server));
    record.itemInfo().Add(info);
  }
  record.set_status(AllMet(record) ? kComplete : kAccepted);
  // Adding the number of tasks held spreads those accepted within the same second: starting from
  // none, the first gets +0 and the second +1.
  record.set_accepttime(kEpoch + static_cast<uint64_t>(server.Now()) + accepted.size());
  record.set_quality(1);
  chapters.insert(static_cast<uint32_t>(row->chapter));
  accepted[missionId] = record;
  GCReceiveMissionNotify notify;
  notify.receiveList().Add(record);
  Push(server, notify);
  return missionId;
}

uint32_t SandboxTasks::Role::Take(SandboxServer& server, CMissionTrack record, int missionType) {
  // A record that has its id already (a bounty card) keeps it.
  const uint32_t dynamicId = record.dynamicid() != 0 ? record.dynamicid() : nextDynamicId++;
  record.set_dynamicid(dynamicId);
  // A status is not worked out here as it is in Accept: the record keeps the caller's, and must
  // come with kAccepted if it is to count.
  if (record.accepttime() == 0) record.set_accepttime(kEpoch + static_cast<uint64_t>(server.Now()));
  accepted[dynamicId] = record;
  categoryOf[dynamicId] = missionType;
  ++counters[missionType].accept_num;
  GCReceiveMissionNotify notify;
  notify.receiveList().Add(record);
  Push(server, notify);
  return dynamicId;
}

void SandboxTasks::Role::Advance(SandboxServer& server, const std::function<bool(const CItemInfo&)>& matches,
                                 int amount) {
  GCUpdateMissionStatusNotify notify;
  for (auto& [dynamicId, record] : accepted) {
    if (record.status() != kAccepted) continue;
    bool changed = false;
    for (CItemInfo& condition : record.itemInfo()) {
      const uint32_t target = Target(condition);
      // A condition already met is passed over before the matcher is asked.
      if (condition.curValue() >= target || !matches(condition)) continue;
      // The count stops at the target, so 9 of 10 with an amount of 3 gives 10, and a negative
      // amount counts as 0.
      condition.set_curValue(std::min(target, condition.curValue() + static_cast<uint32_t>(std::max(amount, 0))));
      changed = true;
    }
    if (!changed) continue;
    if (AllMet(record)) record.set_status(kComplete);
    notify.updateList().Add(record);
  }
  if (notify.updateList().Count() > 0) Push(server, notify);
}

void SandboxTasks::Role::Remove(SandboxServer& server, uint32_t dynamicId) {
  // An unknown id sends no notice. The chapters and the category's counters stay as they were when
  // a task goes.
  if (accepted.erase(dynamicId) == 0) return;
  categoryOf.erase(dynamicId);
  GCDeleteMissionNotify notify;
  notify.dynamicid().Add(dynamicId);
  Push(server, notify);
}

GCQueryMissionListRsp SandboxTasks::Role::List() const {
  GCQueryMissionListRsp reply;
  for (const auto& [dynamicId, record] : accepted) reply.acceptedList().Add(record);
  for (uint32_t pair : Compact(chapters)) reply.chapter().Add(pair);
  DyMissionCntAllProto counts;
  for (const auto& [type, counter] : counters) {
    DyMissionCntProto count;
    count.set_missiontype(static_cast<uint32_t>(type));
    count.set_count(counter.count);
    count.set_accept_num(counter.accept_num);
    count.set_skip_num(counter.skip_num);
    counts.count().Add(count);
  }
  reply.set_finish_count(counts);
  return reply;
}

List<uint32_t> SandboxTasks::Compact(const std::set<uint32_t>& ids) {
  std::map<uint32_t, uint32_t> masks;
  // Ids are grouped by 32: the base is the id with its low five bits cleared, and those bits
  // choose the bit in the mask. Ids 1, 3 and 33 give the list 0, 10, 32, 2.
  for (uint32_t id : ids) masks[id & ~31u] |= 1u << (id & 31u);
  List<uint32_t> pairs;
  for (const auto& [base, mask] : masks) {
    pairs.Add(base);
    pairs.Add(mask);
  }
  return pairs;
}

}  // namespace kelm

namespace kelm {

// The next dynamic id belongs with the records, since a counter that started over could give out
// an id that a kept record still holds.
KEEP_RECORD(SandboxTasks::Role, &SandboxTasks::Role::accepted, &SandboxTasks::Role::chapters,
            &SandboxTasks::Role::counters, &SandboxTasks::Role::categoryOf, &SandboxTasks::Role::nextDynamicId)
KEEP_WORLD_STATE(SandboxTasks, &SandboxTasks::roles)

}  // namespace kelm
