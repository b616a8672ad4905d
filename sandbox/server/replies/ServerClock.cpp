// The server's clock as the game master moves it, for the refresh hour and the turn of the day. The move is kept with
// the world: a sandbox started again goes on from the date it stood at, so that what counts by the day (free
// challenges, vows, sign-ins) neither starts again nor waits a day for a clock that a restart would have put back.
#include "base/Text.h"
#include "engine/scene/Clock.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"

namespace kelm {
namespace {

struct ClockShift {
  int64_t seconds = 0;  // by which the game master has moved the clock from the real one, back for less than 0
};

// The client hears the new time with its next ping's answer.
GM_VERB(clock, "hours, minutes: the server's clock goes on by so long (back, with a minus), for the refresh hour") {
  const auto hours = ParseInt(args.GetOr(0));
  const auto minutes = ParseInt(args.GetOr(1, "0"));
  if (!hours || !minutes) return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  const int64_t seconds = (int64_t{*hours} * 60 + *minutes) * 60;
  Clock::Simulate(Clock::UtcNow().AddSeconds(static_cast<double>(seconds)));
  server.State<ClockShift>().seconds += seconds;
  return 0;
}

// A clock that already runs simulated has its dates set by whoever runs the sandbox in its own process, as a test does.
void Restored(SandboxServer&, ClockShift& shift) {
  if (shift.seconds == 0 || Clock::IsSimulated()) return;
  Clock::Simulate(Clock::UtcNow().AddSeconds(static_cast<double>(shift.seconds)));
}

KEEP_WORLD_STATE(ClockShift, &ClockShift::seconds)

}  // namespace
}  // namespace kelm
