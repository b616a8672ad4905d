// The sandbox's tasks, per role and kept while it runs: the accepted records, the chapters taken (sent as pairs of a
// base id and a 32-bit mask), and the counters of each category. Scripts change them through these operations, which
// tell the client as the server would.
//
//   SandboxTasks::Role& tasks = SandboxTasks::Of(server).Playing(server);
//   tasks.Accept(server, 910001);   // pushes 277
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "base/List.h"
#include "protocol/Missions.h"

namespace kelm {

class SandboxServer;

class SandboxTasks {
 public:
  struct Counter {
    int count = 0;       // handed in this period
    int accept_num = 0;  // taken this period
    int skip_num = 0;
  };

  struct Role {
    std::map<uint32_t, CMissionTrack> accepted;  // by dynamic id
    std::set<uint32_t> chapters;                 // taken; a chapter whose tasks are handed in stays
    std::map<int, Counter> counters;             // by mission type, of the categories
    std::map<uint32_t, int> categoryOf;          // the mission type of a category's record, by dynamic id
    uint32_t nextDynamicId = kFirstDynamicId;

    CMissionTrack* Find(uint32_t dynamicId);
    // Takes a task of the quest file under its own id: its conditions at 0 (a level's at the role's level), status 2
    // (3 when they are all met), pushed as 277. Nothing for a task that has no row or is held already.
    std::optional<uint32_t> Accept(SandboxServer& server, uint32_t missionId);
    // Takes a record that a category made, under a new dynamic id unless it has one, and pushes it as 277.
    uint32_t Take(SandboxServer& server, CMissionTrack record, int missionType);
    // Raises the unfinished conditions that the test accepts by the amount, up to their target. The changed records
    // are pushed as 275; one whose conditions are all met turns to status 3.
    void Advance(SandboxServer& server, const std::function<bool(const CItemInfo&)>& matches, int amount);
    // Drops the record and pushes 278.
    void Remove(SandboxServer& server, uint32_t dynamicId);
    // The answer to 401.
    GCQueryMissionListRsp List() const;
  };

  // A category's way of making the record of its task when the client asks for it (414); none refuses.
  using MakeCategoryTask =
      std::function<std::optional<CMissionTrack>(SandboxServer&, Role&, const CGNpcAcceptMissionReq&)>;
  static std::map<int, MakeCategoryTask>& Categories();
  static bool DeclareCategory(int missionType, MakeCategoryTask make);

  static constexpr uint32_t kFirstDynamicId = 1000000;  // above every task id of the quest file

  static SandboxTasks& Of(SandboxServer& server);
  // The tasks of the role that is playing, or of nobody before one has entered.
  Role& Playing(SandboxServer& server);
  // A monster of that row fell to the playing role.
  void Killed(SandboxServer& server, int monsterId);
  // The playing role stands at this level now: its level conditions count it.
  void LevelReached(SandboxServer& server, uint32_t level);

  // The chapter set as the list reply sends it: pairs of (base, mask), base a multiple of 32, in ascending order.
  static List<uint32_t> Compact(const std::set<uint32_t>& ids);
  // A condition's target as the server counts it: a condition of no count is done once.
  static uint32_t Target(const CItemInfo& condition) { return std::max(condition.finValue(), 1u); }

  std::map<uint64_t, Role> roles;  // by role id
};

}  // namespace kelm
