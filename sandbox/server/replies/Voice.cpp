// The bots' voice messages, which reach the client through its voice kit rather than the game's connection.
#include "base/Text.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/VoiceRelay.h"

namespace kelm {
namespace {

// Turns a GM command into one post to the voice relay, after checking its arguments.
constexpr uint32_t kWrongArguments = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);

GM_VERB(voice, "bot, seconds, channel (1 world, 5 current, 0 to the player alone): a bot's voice message") {
  const SandboxPeople& people = SandboxPeople::Of(server);
  const std::string name = args.GetOr(0);
  // Without a name the first bot of the list speaks. An unknown name, or a number that does not
  // parse, ends in the error code before anything is posted, while missing numbers become 3
  // seconds on channel 1.
  const Ptr<SandboxPerson> bot = name.empty() ? people.All().First() : people.Named(name);
  const auto seconds = ParseInt(args.GetOr(1, "3"));
  const auto channel = ParseUInt(args.GetOr(2, "1"));
  if (!bot || !seconds || !channel) return kWrongArguments;
  VoiceRelay::Post({.fromId = bot->id,
                    .name = bot->name,
                    .vocation = bot->profession,
                    .sex = bot->sex,
                    .channel = *channel,
                    .duration = *seconds,
                    .text = args.GetOr(3)});
  return 0;
}

}  // namespace
}  // namespace kelm
