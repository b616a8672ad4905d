// The emblem manager judges the return codes itself.
#include "net/Replies.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/UIGodshipMgr.h"
#include "protocol/Character.h"
#include "protocol/Progress.h"

namespace kelm::LogicNetHandle {

// The handlers here only forward: each hands its message to the singleton and looks at no field,
// so a failed reply gets through to the manager too.
ON_REPLY(OnEmblemInfo, EmblemInfoRsp) { EmblemMgr::Inst().ResponseEmblemInfo(reply); }

ON_REPLY(OnEmblemOpenSlot, EmblemOpenSlotRsp) { EmblemMgr::Inst().ResponseEmblemSlot(reply); }

// The protocol spells this message type Inay; the macro needs that spelling, whatever the handler
// is called.
ON_REPLY(OnEmblemInlay, EmblemInayRsp) { EmblemMgr::Inst().ResponseEmblemInlay(reply); }

ON_REPLY(OnEmblemInlayGroup, EmblemInlayGroupRsp) { EmblemMgr::Inst().ResponseEmblemInlayGroup(reply); }

ON_REPLY(OnEmblemTakeOff, EmblemTakeOffRsp) { EmblemMgr::Inst().ResponseEmblemTakeOff(reply); }

ON_REPLY(OnEmblemStrenth, EmblemStrenthRsp) { EmblemMgr::Inst().ResponseEmblemStrenth(reply); }

ON_REPLY(OnEmblemMelting, EmblemMeltingRsp) { EmblemMgr::Inst().ResponseEmblemMelting(reply); }

ON_REPLY(OnEmblemReset, EmblemResetRsp) { EmblemMgr::Inst().ResponseEmblemReset(reply); }

ON_REPLY(OnEmblemSlotUpdate, EmblemSlotUpdate) { EmblemMgr::Inst().NotifyEmblemSlot(reply); }

ON_REPLY(OnEmblemSuitUpdate, EmblemGroupSuitUpdate) { EmblemMgr::Inst().NotifyEmblemSuit(reply); }

// The two godship messages go to UIGodshipMgr instead, the manager whose Data() the godship rating
// of the strengthen advice reads.
ON_REPLY(OnGodshipListRsp, PlayerGodListRsp) { UIGodshipMgr::Inst().RecieveGodshipData(reply); }

ON_REPLY(OnGodshipUpgrade, PlayerGodLevelRsp) { UIGodshipMgr::Inst().RecieveItemUpgrade(reply); }

}  // namespace kelm::LogicNetHandle
