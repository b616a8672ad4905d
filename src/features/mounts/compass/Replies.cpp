// What the server says about the compass. The manager judges each return code itself.
#include "net/Replies.h"

#include "features/mounts/compass/CompassMgr.h"
#include "protocol/Character.h"
#include "protocol/Forge.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnCompassInfo, PandosInfoRsp) { CompassMgr::Inst().RecieveCompassInfo(reply); }
ON_REPLY(OnCompassUnlock, PandosUnlockRsp) { CompassMgr::Inst().RecieveCompassUnlock(reply); }
ON_REPLY(OnCompassMark, PandosMarkRsp) { CompassMgr::Inst().RecieveCompassMark(reply); }
ON_REPLY(OnCompassInlay, PandosInlayRsp) { CompassMgr::Inst().RecieveCompassInlay(reply); }
ON_REPLY(OnCompassSend, PandosSendRsp) { CompassMgr::Inst().RecieveCompassSend(reply); }
ON_REPLY(OnCompassEffectActive, PandosEffectActivateRsp) { CompassMgr::Inst().RevEffectActive(reply); }
ON_REPLY(OnCompassEffectUse, PandosEffectUseRsp) { CompassMgr::Inst().RevEffectUse(reply); }
ON_COMMAND(LOGIC_TO_CLIENT_PANDOS_READY_SEND, OnCompassReadySend) {}
ON_REPLY(OnCompassReadySendBroadcast, PandosReadySendBroadcast) { CompassMgr::Inst().RevEfxBoardCast(reply); }

}  // namespace kelm::LogicNetHandle
