// What the sandbox keeps of a role's quizzes: per quiz, the day's series with where it stands and what it won. A
// series starts afresh on a new day, by the server's clock. The hunt and the world boss are the same for everyone;
// the activity info tells of the world boss while it lives:
//
//   SandboxWorldEvents::FillInfo(server, reply);
#pragma once

#include <cstdint>
#include <map>

#include "protocol/Forward.h"

namespace kelm {

class SandboxServer;

struct SandboxQuizSeries {
  uint32_t asked = 0;    // the questions answered so far
  uint32_t correct = 0;  // of them, the right ones
  uint32_t exp = 0;
  uint32_t money = 0;
  bool rewardTaken = false;
  int64_t day = 0;  // days since 1970 on the server's clock
};

struct SandboxQuizzes {
  // The playing role's.
  static SandboxQuizzes& Of(SandboxServer& server);
  // That quiz's series, turned over first if its day has passed.
  SandboxQuizSeries& Of(uint32_t quizType);

  std::map<uint32_t, SandboxQuizSeries> series;  // by the quiz's answer type
};

struct SandboxWorldEvents {
  // What the exploit shops sell for, in the mall's rows.
  static constexpr int kExploitMoney = 12;

  // Adds the world boss to the info of its activity while it lives.
  static void FillInfo(SandboxServer& server, ProtoBuf::Activity_InfoRsp& reply);
  // Takes so many of the role's exploit points and tells the client what is left; false when it has too few.
  static bool PayExploits(SandboxServer& server, int64_t total);
};

}  // namespace kelm
