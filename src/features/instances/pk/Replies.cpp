// What the server says of player killing and of reviving in the open.
#include "net/Replies.h"

#include "features/instances/pk/UIPkMgr.h"
#include "features/mounts/compass/CompassMgr.h"
#include "net/Refusal.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/NetActor.h"

namespace kelm::LogicNetHandle {

// A refused change ends with the message, so from here UIPkMgr gets accepted replies only and the
// mode stays as it was.
ON_REPLY(OnUpdatePkMode, PvpSetModeRespone) {
  if (RefusedWithMessage(reply.retcode())) return;
  UIPkMgr::Inst().GetPkMode(reply);
}

// A broadcast about whichever character it names, so it goes to NetActor and not to the mode
// manager.
ON_REPLY(OnUpdateKillingValue, PvpKillingValueBroadCast) {
  NetActor::UpdatePlayerKillValue(reply.charId(), reply.pk_killing_value());
}

ON_REPLY(OnUpdateRedPlayerList, PvpRedPlayer) { UIPkMgr::Inst().AddRedPlayer(reply); }

ON_REPLY(OnPkNotify, PkMessageNotify) { UIPkMgr::Inst().OnPKNotify(reply); }

// The tip follows an accepted revival only.
ON_REPLY(OnPlayerReliveResponse, PlayerReliveResponse) {
  if (Refused(reply.retcode())) return;
  CompassMgr::Inst().ShowRebornTip();
}

}  // namespace kelm::LogicNetHandle
