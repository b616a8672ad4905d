// What the server says about the player's mounts.
#include "net/Replies.h"

#include "features/mounts/RideMgr.h"
#include "features/mounts/windows/RideUIMgr.h"
#include "protocol/Character.h"

namespace kelm::LogicNetHandle {

// A reply without the info changes nothing, so the mounts keep their last known state.
ON_REPLY(OnGetRideInfoRsp, PlayerGetHorseInfoRep) {
  if (!reply.has_horse_info()) return;
  const auto& info = reply.horse_info();
  // May store 0, after which rideUp falls back to the automatic choice.
  RideMgr::Inst().idLast = static_cast<int>(info.last_horse_id());
  RideMgr::Inst().execProtobuf(info);
}

// The refusal is tested first, so it is handled even when the reply carries no mount.
ON_REPLY(OnActiveRideRsp, PlayerActiveHorseRep) {
  if (RefusedWithMessage(reply.ret()) || !reply.has_horse_info()) return;
  RideMgr::Inst().ActiveRide(reply.horse_info());
}

ON_REPLY(OnRidingRsp, PlayerMountHorseRep) {
  if (RefusedWithMessage(reply.ret())) return;
  RideMgr::Inst().RidingRide(reply);
}

ON_REPLY(OnUnRidingRsp, PlayerDisMountHorseRep) {
  if (RefusedWithMessage(reply.ret())) return;
  RideMgr::Inst().UnRidingRide(reply);
}

// No result is tested here: the notice itself means that the time is up.
ON_REPLY(OnRideTimeOutRsp, NotifyPlayerHorseTimeout) {
  RideMgr::Inst()._ridefailed(static_cast<int>(reply.horse_id()));
}

// A refused compose is not shown.
ON_REPLY(OnCompoundRideRsp, PlayerComposeHorseRsp) {
  if (reply.ret() == 0) RideUIMgr::RideCompoundSuccess();
}

// Passes the entries on for a plain update, without the sorting and the collect check that the
// full list gets.
ON_REPLY(OnHorseInfoUpdateNotify, HorseInfoUpdateNotify) {
  if (RefusedWithMessage(reply.retCode())) return;
  RideMgr::Inst().ResponseRideInfoUpdate(reply.horsesInfo());
}

}  // namespace kelm::LogicNetHandle
