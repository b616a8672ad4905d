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
    int count = 0;
    int accept_num = 0;
    int skip_num = 0;
  };

  struct Role {
    // By dynamic id, in the order they were taken.
    std::map<uint32_t, CMissionTrack> accepted;
    std::set<uint32_t> chapters;      // taken; a chapter whose tasks are handed in stays
    std::map<int, Counter> counters;  // by mission type
    uint32_t nextDynamicId = 1;

    CMissionTrack* Find(uint32_t dynamicId);
    // The record of a task that has no dynamic id yet, or none.
    CMissionTrack* FindTask(uint32_t missionId);
    // Takes a task of the quest file: a record with its conditions at 0, status 2 (or 3 when it has none), pushed as
    // 277.
    std::optional<uint32_t> Accept(SandboxServer& server, uint32_t missionId);
    // Raises the conditions that the check accepts by the amount, up to their target; a record that changed is pushed
    // as 275, and one whose conditions are all met turns to status 3.
    void Advance(SandboxServer& server, const std::function<bool(const CItemInfo&)>& matches, int amount);
    // Drops the record and pushes 278.
    void Remove(SandboxServer& server, uint32_t dynamicId);
    // The list reply of 401.
    GCQueryMissionListRsp List() const;
  };

  static SandboxTasks& Of(SandboxServer& server);
  // The tasks of the role that is playing.
  Role& Playing(SandboxServer& server);

  // The chapter set as the list reply sends it: pairs of (base, mask), base a multiple of 32.
  static List<uint32_t> Compact(const std::set<uint32_t>& ids);

  std::map<uint64_t, Role> roles;  // by role id
};

}  // namespace kelm
