// What the server says about the compass. The manager judges each return code itself.
#include "net/Replies.h"

#include "features/mounts/compass/CompassMgr.h"
#include "protocol/Character.h"
#include "protocol/Forge.h"

namespace kelm::LogicNetHandle {

// Each handler hands its decoded reply to the CompassMgr singleton unread, so a refused request
// reaches the manager just as a granted one does.
ON_REPLY(OnPandosInfoRsp, PandosInfoRsp) { CompassMgr::Inst().RecieveCompassInfo(reply); }
ON_REPLY(OnPandosUnlockRsp, PandosUnlockRsp) { CompassMgr::Inst().RecieveCompassUnlock(reply); }
ON_REPLY(OnPandosMarkRsp, PandosMarkRsp) { CompassMgr::Inst().RecieveCompassMark(reply); }
ON_REPLY(OnPandosInlayRsp, PandosInlayRsp) { CompassMgr::Inst().RecieveCompassInlay(reply); }
ON_REPLY(OnPandosSendRsp, PandosSendRsp) { CompassMgr::Inst().RecieveCompassSend(reply); }
ON_REPLY(OnPandosEffectActivateRsp, PandosEffectActivateRsp) { CompassMgr::Inst().RevEffectActive(reply); }
ON_REPLY(OnPandosEffectUseRsp, PandosEffectUseRsp) { CompassMgr::Inst().RevEffectUse(reply); }
// This command is taken and nothing is done with it. The handler with work to do is the one for
// the broadcast below, which goes to RevEfxBoardCast.
ON_COMMAND(LOGIC_TO_CLIENT_PANDOS_READY_SEND, OnPandosEffectSendRsp) {}
ON_REPLY(OnPandosReadySendBroadcast, PandosReadySendBroadcast) { CompassMgr::Inst().RevEfxBoardCast(reply); }

}  // namespace kelm::LogicNetHandle
