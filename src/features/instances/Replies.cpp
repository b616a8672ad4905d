// What the server says about instances.
#include "net/Replies.h"

#include "features/instances/InstanceInviteLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/trade/UIMallMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "net/Refusal.h"
#include "protocol/Character.h"
#include "protocol/Instances.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm::LogicNetHandle {
namespace {

constexpr int kEntryTicketItem = 180120006;  // what a team lacking entries is offered

InstanceMgr& Instances() { return InstanceMgr::Inst(); }

}  // namespace

ON_REPLY(OnPlayerUseMonster, PlayerUseMonsterRep) {
  if (RefusedWithMessage(reply.retcode())) return;
  Instances().PlayerUseMonsterRetn();
}

// On a refusal the manager is not called, so this handler leaves the list it already holds
// untouched.
ON_REPLY(OnInstanceInfo, Duplicate_InfoRsp) {
  if (Refused(reply.retcode())) return;
  Instances().InstanceInfoRetn(reply);
}

ON_REPLY(OnInstanceEnter, Duplicate_EnterRsp) {
  // Reset before the code is looked at, so a refused entry clears it just as an accepted one does.
  SceneMgr::Inst().sendCMDTime = 0;
  if (!Refused(reply.retcode())) Instances().InstanceEnterRetn(reply);
  // Outside the condition, so that a refused entry does not leave it open.
  LoadingMgr::Inst().CloseChrysanthenum();
}

// No code is tested here: a lost instance arrives by the same reply as a won one, and the manager
// receives both.
ON_REPLY(OnInstanceResult, Duplicate_ResultRsp) { Instances().InstanceResultRetn(reply); }

// The code of this reply is in result(), not retcode(). The manager gets only the fact of
// acceptance, without the reply.
ON_REPLY(OnAutoFight, Duplicate_AutoFightRsp) {
  if (Refused(reply.result())) return;
  Instances().AutoFightRetn();
}

ON_REPLY(OnInstanceUpdate, Duplicate_UpdateRsp) { Instances().InstanceInfoUpdate(reply); }

ON_REPLY(OnRelive, Duplicate_ReliveRsp) {
  if (Refused(reply.retcode())) return;
  Instances().InstanceReliveRetn(reply);
}

ON_REPLY(OnInstanceLeave, Duplicate_LeaveRsp) {
  if (Refused(reply.retcode())) return;
  Instances().InstanceLeaveRetn(reply);
}

ON_REPLY(OnEnterArea, Duplicate_EnterAreaRsp) {
  // A code other than 0 ends here without a call to Refused, unlike in OnInstanceEnter.
  if (reply.retcode() == 0) Instances().InstanceEnterAreaRetn(reply);
}

// This notice and the ones below it are passed on without a test of any code, so whatever checks
// their content needs belong in the manager's methods.
ON_REPLY(OnInstanceFightData, Duplicate_FightDataRsp) { Instances().InstanceFightData(reply); }
ON_REPLY(OnMonsterWave, Duplicate_MonsWaveRsp) { Instances().InstanceMonsterWaveRetn(reply); }
ON_REPLY(OnMonsterNum, Duplicate_MonsNumRsp) { Instances().InstanceMonsterNumRetn(reply); }
// Nothing in the notice is read; its arrival alone is the signal that the player died.
ON_REPLY(OnReliveNum, Duplicate_NotifyDieRsp) { Instances().InstanceReliveNumRetn(); }
ON_REPLY(OnTowerHp, Duplicate_TowerHpRsp) { Instances().InstanceTowerHpRetn(reply); }
ON_REPLY(OnMonsterSkip, Duplicate_TransMonsNumRsp) { Instances().InstanceMonsterSkipRetn(reply); }
ON_REPLY(OnMonsterState, Duplicate_MonsStateRsp) { Instances().InstanceMonsterStateRetn(reply); }
ON_REPLY(OnTowerUpdate, Duplicate_LadderUpdate) { Instances().InstanceTowerUpdate(reply); }

ON_REPLY(OnInstanceInvite, Duplicate_InviteRsp) {
  // Tested before Refused, because a lack of entries leads to the mall at the ticket item instead
  // of the common handling of refusals. The return keeps the reply from reaching both.
  if (reply.retcode() == static_cast<int>(ERetCode::RET_DUPLICATE_LACK_ENTER_NUM)) {
    UIMallMgr::Inst().ChangeToMallByItemID(kEntryTicketItem);
    return;
  }
  if (!Refused(reply.retcode())) Instances().InstanceInviteRetn();
}

// The manager receives the reply whatever its code, so InstanceReplyInviteRetn has to expect
// refusals too. Only a refusal goes on to close the invitation window here; after an accepted
// reply this handler leaves the window alone.
ON_REPLY(OnInstanceReplyInvite, Duplicate_ReplyInviteRsp) {
  Instances().InstanceReplyInviteRetn(reply);
  if (reply.retcode() == 0) return;
  UIMgr::Inst().Close(WinID::InstanceInvite);
  // Called for its effect alone: the code is known not to be 0, and no step follows that its
  // answer could stop.
  Refused(reply.retcode());
}

ON_REPLY(OnInstanceInviteNotify, Duplicate_InviteNotify) { Instances().InstanceInviteNotify(reply); }
ON_REPLY(OnInstanceInviteState, Duplicate_InviteStateUpdate) { Instances().InstanceInviteStateNotify(reply); }
ON_REPLY(OnInstanceCharInfo, Duplicate_NotifyCharRsp) { Instances().InstanceCharNotify(reply); }
ON_REPLY(OnInstanceCharHp, Duplicate_NotifyCharHpRsp) { Instances().InstanceCharHpNotify(reply); }
ON_REPLY(OnInstanceCharLevel, Duplicate_NotifyCharLevRsp) { Instances().InstanceCharLevelNotify(reply); }
ON_REPLY(OnInstanceCharFace, Duplicate_NotifyCharFacadeRsp) { Instances().InstanceCharFaceNotify(reply); }
ON_REPLY(OnInstanceCharOnline, Duplicate_NotifyCharOnlineRsp) { Instances().InstanceCharOnlineNotify(reply); }
ON_REPLY(OnInstanceCharDie, Duplicate_NotifyCharDieRsp) { Instances().InstanceCharDieNotify(reply); }

// A shown invitation hears of the cancellation twice, once here and once from the manager.
ON_REPLY(OnInstanceTeamCancel, Duplicate_CancelStateNotify) {
  // Comes first, while the invitations are still in the library, since the next line may clear
  // them.
  Instances().InstanceTeamStateCancelNotify(reply);
  if (!RefusedWithMessage(reply.retcode())) Instances().InviteLib()->ClearAllToCache();
}

ON_REPLY(OnInstanceLadderHistoryLayer, Duplicate_NotifyHistoryLayerRsp) {
  Instances().InstanceTowerHistoryLayerUpdate(reply);
}

ON_REPLY(OnNotifyBossAppear, Duplicate_NotifyBossAppearRsp) { Instances().OnNotifyBossAppear(reply); }
ON_REPLY(OnDuplicateNotifyTips, Duplicate_NotifyTipsRsp) { Instances().InstanceTipsNotify(reply); }

ON_REPLY(OnNotifyCloudWaveInfo, Duplicate_NotifyWaveInfoRsp) {
  // A notice without wave_info still reaches the manager, as an empty message whose fields read as
  // their defaults.
  Instances().OnNotifyCloudWaveInfo(reply.has_wave_info() ? reply.wave_info() : DupCloudWaveProto());
}

ON_REPLY(OnDuplicateReplyFailedReason, Duplicate_RepyFailedReasonRsp) { Instances().InstanceReplyFailedRsp(reply); }
ON_REPLY(OnDuplicateDropData, Duplicate_DropRsp) { Instances().InstanceDropDataRetn(reply); }

// The answer is dropped because nothing waits on success; the reply matters only for the message a
// refusal brings.
ON_REPLY(OnDuplicateAnimation, Duplicate_AnimationRsp) { RefusedWithMessage(reply.retcode()); }

}  // namespace kelm::LogicNetHandle
