// What the sandbox keeps of a role's day of activities: the progress of each deed, the points and the boxes taken.
// The day turns over at midnight on the server's clock. The world's events count through one hook call each:
//
//   SandboxActivities::Killed(server, monsterId);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace kelm {

class SandboxServer;
struct ActivityDailyConfig;

struct SandboxActivities {
  // The deed that every kill of a monster counts towards.
  static constexpr uint32_t kHuntDeed = 650201101;
  // The deed that going onto the camp war's field counts towards.
  static constexpr uint32_t kCampWarDeed = 650201205;

  // The playing role's, turned over first if the day has changed since it was last written.
  static SandboxActivities& Of(SandboxServer& server);
  static void Killed(SandboxServer& server, int monsterId);
  // Adds completions to a deed, bounded by what it counts, with its points, and tells the client.
  static void Progress(SandboxServer& server, uint32_t deed, uint32_t completions);

  // Told of every state of a timed activity that the playing role hears: at entry, on the schedule and by GM verb.
  using StateTold = std::function<void(SandboxServer& server, uint32_t activityId, uint32_t state, uint32_t leftTime)>;
  static inline std::vector<StateTold> stateTold;
  // Whether a timed activity is inside one of its windows now, by the server's clock.
  static bool IsOpenNow(const ActivityDailyConfig& activity);
  static void TellState(SandboxServer& server, uint32_t activityId, uint32_t state, uint32_t leftTime);

  std::map<uint32_t, uint32_t> progress;  // by deed
  uint32_t points = 0;
  uint32_t boxesTaken = 0;  // bit i: the i-th box of the reward table
  int64_t day = 0;          // days since 1970 on the server's clock
};

}  // namespace kelm
