// Answers a game master's command with the code of the verb it names (GmVerbs.h).
#include <algorithm>
#include "base/Text.h"

#include "protocol/Character.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPk.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Passes a request's command text and arguments to GmVerbs::Run and sends back the code that comes
// out. A verb returns that code itself: as a rule 0 once it has taken effect, and kWrongArguments
// for arguments it can't use. The verbs work on the playing role, its bag and the world around it.
ANSWER(LogicGM) {
  GMResult reply;
  reply.set_retCode(GmVerbs::Run(server, client, request.gmCmd(), request.agrs()));
  client.Send(reply);
}

// Answers with the code it is given, so that any server text can be seen.
GM_VERB(gm, "answers with the code given, 0 by default") {
  if (args.IsEmpty()) return 0;
  return ParseUInt(args.First()).value_or(static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR));
}

constexpr uint32_t kWrongArguments = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);

GM_VERB(additem, "item, count: puts that many of the item in the bag") {
  const auto item = ParseUInt(args.GetOr(0));
  const auto count = ParseUInt(args.GetOr(1, "1"));
  if (!item || !count || *count == 0 || SandboxBag::LabelOf(*item) == 0) return kWrongArguments;
  // Equipment (label 4) starts from what SandboxBag::Piece builds, anything else from an empty
  // stack. The id and the count are then written over either one.
  ItemProtoInfo stack = SandboxBag::LabelOf(*item) == 4 ? SandboxBag::Piece(*item) : ItemProtoInfo();
  stack.set_item_id(*item);
  stack.set_item_num(*count);
  return SandboxBag::Of(server).Gain(server, stack) ? 0 : static_cast<uint32_t>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
}

GM_VERB(rawpiece, "piece: puts a piece of equipment in the bag that is still to be identified") {
  const auto item = ParseUInt(args.GetOr(0));
  if (!item || SandboxBag::LabelOf(*item) != 4) return kWrongArguments;
  ItemProtoInfo piece = SandboxBag::Piece(*item);
  piece.set_identify(false);
  return SandboxBag::Of(server).Gain(server, piece) ? 0 : static_cast<uint32_t>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH);
}

GM_VERB(level, "level: gains the experience that reaches it") {
  const auto level = ParseUInt(args.GetOr(0));
  if (!level) return kWrongArguments;
  const SandboxRole& role = server.State<Accounts>().Playing();
  uint64_t needed = 0;
  // Sums what the levels from the present one up to the one before the target ask for: from 3 to 5
  // that is levels 3 and 4. A target at or below the present level adds nothing, and a level that
  // asks for 0 ends the sum.
  for (uint32_t at = std::max(role.Attribute(PlayerAttr::P_LEVEL), 1u); at < *level; ++at) {
    const uint32_t full = SandboxProgress::ExperienceOfLevel(at);
    if (full == 0) break;
    needed += full;
  }
  // Experience already held counts: 300 needed with 50 held leaves 250. The min keeps the unsigned
  // subtraction from wrapping.
  needed -= std::min<uint64_t>(needed, role.Attribute(PlayerAttr::P_EXP));
  SandboxProgress::GainExperience(server, static_cast<uint32_t>(std::min<uint64_t>(needed, UINT32_MAX)));
  return 0;
}

GM_VERB(joincamp, "camp (1 or 2, 0 to leave): the role joins that camp") {
  const auto camp = ParseUInt(args.GetOr(0));
  if (!camp || *camp > 2) return kWrongArguments;
  SandboxRole& role = server.State<Accounts>().Playing();
  const uint32_t mode = role.info.pk_mode();
  role.JoinCamp(*camp);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, *camp);
  // The mode was read before JoinCamp, so the client hears of it only if joining changed it.
  if (role.info.pk_mode() != mode) SandboxPk::TellMode(client, role);
  return 0;
}

GM_VERB(crowd, "players: that many strangers stroll around the role") {
  const auto size = ParseInt(args.GetOr(0));
  if (!size || *size < 0 || *size > 1000) return kWrongArguments;
  SandboxWorld::Of(server).AddCrowd(*size);
  return 0;
}

}  // namespace
}  // namespace kelm
