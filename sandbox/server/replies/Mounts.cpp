// The player's mounts as far as the sandbox plays them: a timed unlock running out, on a game master's word.
#include "base/Text.h"
#include "config/tables/Mount.h"
#include "protocol/Character.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeer.h"

namespace kelm {
namespace {

// "@mountexpire,<mount id>": the server tells the role that its time on that mount is up.
GM_VERB(mountexpire, "ends the timed unlock of a mount of the mount table") {
  const auto id = ParseInt(Trim(args[0]));
  if (!id || !ConfigMgr::GetMountMountCfg(*id)) return static_cast<uint32_t>(ERetCode::RET_PARMAR_ERROR);
  NotifyPlayerHorseTimeout notify;
  notify.set_horse_id(static_cast<uint32_t>(*id));
  client.Send(notify);
  return 0;
}

}  // namespace
}  // namespace kelm
