// The instances of the sandbox. Per role it keeps the entries used of each instance and group with the time they were
// last refreshed, and the tower's floor; per run, the waves and their monsters, the deaths and the result. A run
// plays by itself: two waves of the instance's own monsters, then the bosses of its goal, then the result and the
// drops once the last of them has fallen. An instance with a path tells its steps as the kills meet their conditions.
//
//   SandboxInstances::Of(server).KillPlayer(server);   // a death inside, as the boss would deal it
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/List.h"
#include "base/Math.h"
#include "protocol/Instances.h"
#include "protocol/Records.h"

namespace kelm {

struct SandboxRole;
class SandboxServer;
class SandboxWorld;

class SandboxInstances {
 public:
  struct Entries {
    int enterNum = 0;
    int useItemNum = 0;
    uint64_t lastFresh = 0;  // server seconds
  };

  struct Run {
    int instanceId = 0;
    int wave = 0;
    int totalWaves = 2;
    List<uint64_t> alive;  // the monsters of the wave
    int deaths = 0;
    bool ended = false;
    bool won = false;
    int visit = 0;  // tells a run from the one before it, for what was scheduled
    List<ItemProtoInfo> picked;
    DupTaskProto step;  // the current step of the instance's path; trace id 0 when it has none
    List<int> bosses;   // the monsters of the last wave, whose fall clears the run
    List<int> fallen;   // those of them that have fallen
    int monster = 0;    // the monster of the other waves, the instance's own
  };

  // The playing role's own; before any role has entered, nobody's.
  static SandboxInstances& Of(SandboxServer& server);

  // The entries of an instance or a group, refreshed when the refresh hour has passed since the last refresh.
  Entries& InstanceEntries(int instanceId, uint64_t now);
  Entries& GroupEntries(int groupId, uint64_t now);
  // Whether the refresh hour has come since that time.
  static bool RefreshDue(uint64_t lastFresh, uint64_t now);

  // The entries, the tower's floor and the best climbs, the role's own under `playerName`.
  Duplicate_InfoRsp Info(uint64_t now, const std::string& playerName);

  // Begins a run of the instance, and takes the role there.
  void Enter(SandboxServer& server, int instanceId, int areaId);
  // The newcomer trial: a new role stands at its start, and its run begins when the role enters the world there, a
  // level-1 role that has not fought yet. Winning, skipping or leaving it brings the role to the town.
  static void PlaceInTrial(SandboxRole& role);
  void BeginTrialOnEntry(SandboxServer& server);
  bool InTrial() const;
  // Takes the role into an instance's map, from where it stands, to which leaving brings it back.
  void TakeInto(SandboxServer& server, int mapId, Vec3 position);
  void Leave(SandboxServer& server);
  // A role that logged out inside an instance comes back where it went in, on her feet. Before its entry is sent.
  void ReturnOnEntry(SandboxServer& server);
  // A monster of the run has died.
  void Killed(SandboxServer& server, uint64_t monsterId);
  // The role has died; false outside an instance, where the world's own revival goes on.
  bool PlayerDied(SandboxServer& server);
  void KillPlayer(SandboxServer& server);
  // What the run left, for the drop window.
  Duplicate_DropRsp Drops(SandboxServer& server) const;
  // Ends the run now.
  void Finish(SandboxServer& server, bool won);
  // On every map entered: a role taken off its instance's map by anything but leaving it (a transfer, a scroll) has
  // left the run, so nothing more of it reaches the client on another map.
  static void EndRunLeftBehind(SandboxServer& server, SandboxWorld& world);

  uint64_t cloudEndsAt = 0;  // server seconds at which the cloud train's run ends

  std::map<int, Entries> instances;
  std::map<int, Entries> groups;
  int towerFloor = 0;    // the floor to climb next, 0 before the first
  int historyLayer = 0;  // the best floor reached
  std::optional<Run> run;
  // Where the role stood before it went into the instance that it is in; map 0 while it is in none.
  int backMap = 0;
  Vec3 backAt{0};

 private:
  void StartWave(SandboxServer& server, int visit);
  void Spawn(SandboxServer& server, int visit);
  void SendCount(SandboxServer& server);
  // The step of the path takes its conditions from its row, all at 0, and is told.
  void BeginStep(SandboxServer& server, int stepId);
  // A kill counts for the step; a step whose conditions are all met gives way to the next one.
  void CountForStep(SandboxServer& server, int monsterConfigId);
  int visits = 0;
};

}  // namespace kelm
