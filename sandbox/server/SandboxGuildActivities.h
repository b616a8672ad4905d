// What the guild's timed activities take from the rest of the sandbox: the score of a cloud train run as it ends.
#pragma once

#include <cstdint>

namespace kelm {

class SandboxServer;

struct SandboxGuildActivities {
  static constexpr int kCloudTrainType = 81;  // the duplicate type of the cloud train's dungeon

  // A run of the cloud train ended with that score for the role; its guild scores it too.
  static void CloudRunScored(SandboxServer& server, int score);
};

}  // namespace kelm
