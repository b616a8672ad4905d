// The marriage manager judges the return codes of these itself.
#include "net/Replies.h"
#include "features/social/marry/MarryMgr.h"
#include "protocol/Social.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Property.h"

namespace kelm::LogicNetHandle {

// This handler and the seven after it hand the message to MarryMgr unchanged and touch no actor;
// the spouse change at the end is the exception.
ON_REPLY(OnSpouseInfo, WCSpouseInfoRsp) { MarryMgr::Inst().ResponseSpouseInfo(reply); }

ON_REPLY(OnApplyMarry, WCMarryApplyRsp) { MarryMgr::Inst().ResponseApply(reply); }

ON_REPLY(OnApplyDivorce, WCDivorceApplyRsp) { MarryMgr::Inst().ResponseDivorce(reply); }

ON_REPLY(OnEchoMarry, WCMarryEchoReq) { MarryMgr::Inst().ResponsePropose(reply); }

ON_REPLY(OnMarryNotify, WCMarryNotify) { MarryMgr::Inst().NotifyMarry(reply); }

ON_REPLY(OnCallSpouse, WCCallSpouseRsp) { MarryMgr::Inst().ResponseCallSpouse(reply); }

ON_REPLY(OnCallSpouseNotify, WCECallSpouseNotify) { MarryMgr::Inst().CallSpouseNotify(reply); }

ON_REPLY(OnEchoSpouseCallRsp, LCEchoSpouseCallRsp) { MarryMgr::Inst().ResponseEchoSpouse(reply); }

// A player in sight shows the new spouse's name at once.
ON_REPLY(OnActorSpouseChange, LCSpouseChange) {
  auto& actors = ActorMgr::Inst();
  Ref<Actor> actor = actors.FindActor(reply.playerId(), enumSceneSpriteType::REMOTEPLAYER);
  // An id that is not found among the remote players is looked up once more under PLAYER, so one
  // notice serves both kinds.
  if (!actor) actor = actors.FindActor(reply.playerId(), enumSceneSpriteType::PLAYER);
  if (actor) {
    const auto record = actor->GetProperty();
    record->spauseName = reply.spouseName();
    record->Update();
  }
  // Runs whether or not an actor was found, so MarryMgr learns of the change even when the player
  // is out of sight.
  MarryMgr::Inst().ChangeInfo(reply);
}

}  // namespace kelm::LogicNetHandle
