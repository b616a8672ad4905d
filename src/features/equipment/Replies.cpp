/*
 * Takes the server's equipment messages along two paths. Changes to worn pieces and slots are
 * written to the main player's property, and the dress bonuses are checked afterwards. Enhancement
 * replies are first tested for refusal, and the accepted ones go to EquipMgr, which tells the
 * pages. An enhancement handler therefore changes no equipment itself; new pieces and slot levels
 * come by the first path.
 */
#include "net/Replies.h"

#include "features/equipment/EquipMgr.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/mounts/fashion/DressPropertiesMgr.h"
#include "protocol/Bag.h"
#include "protocol/Forge.h"
#include "world/actors/GameData.h"
#include "world/actors/NetActor.h"
#include "world/actors/PlayerProperty.h"

// Dressing, undressing and identifying are answered in the bag's replies.
namespace kelm::LogicNetHandle {
namespace {

// Every change of what is worn may change the dress bonuses, whatever the server answered.
struct DressCheck {
  DressCheck() = default;
  // A copy would run the check a second time from its own destructor.
  DressCheck(const DressCheck&) = delete;
  DressCheck& operator=(const DressCheck&) = delete;
  // Runs when the handler's scope ends, so the check sees the equipment after the change.
  ~DressCheck() { DressPropertiesMgr::Inst().CheckDressProperties(); }
};

}  // namespace

ON_REPLY(OnPlayerEquipUpdate, PlayerEquipUpdateRet) {
  // It must stay a named local: an unnamed DressCheck would be destroyed at the end of this
  // statement, before the update.
  const DressCheck check;
  NetActor::PlayerEquipUpdateRet(reply, *GameData::playerProperty());
}

ON_REPLY(OnPlayerEquipDelNotify, PlayerEquipDelNotify) {
  const DressCheck check;
  NetActor::PlayerEquipDelNotifyRtn(reply, *GameData::playerProperty());
}

ON_REPLY(OnPlayerEquipSlotUpdate, PlayerEquipSlotUpdateRet) {
  const DressCheck check;
  const Ptr<PlayerProperty> player = GameData::playerProperty();
  // The slots get the same player's worn library, where they look up their pieces. The update
  // raises its events before returning, so listeners run ahead of the dress check.
  player->equipSlotLib->UpdateNetData(reply.update(), player->equipLib);
}

ON_REPLY(EquipRefineBreak, EquipBreakRsp) {
  // A refused request ends here and raises no Equip event, so a page can't count on that event to
  // learn that its request is over.
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseRefineBreak(reply);
}

ON_REPLY(EquipRefine, EquipForge_RefineRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseRefine(reply);
}

ON_REPLY(EquipOpenSlot, EquipForge_DigHoleRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseOpenSlot(reply);
}

ON_REPLY(EquipInlay, EquipForge_InlayRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseInlay(reply);
}

ON_REPLY(EquipUnloadGem, EquipForge_TakeOffRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseUnloadGem(reply);
}

ON_REPLY(EquipComposeGem, EquipForge_ComposeRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseComposeGem(reply);
}

ON_REPLY(EquipRecycle, EquipForge_DecomposeRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseRecycle(reply);
}

ON_REPLY(EquipTakeOffAll, EquipForge_TakeOffAllRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResposeTakeOffAll(reply);
}

ON_REPLY(EquipComposeMaterial, EquipForge_ComposeMaterialRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseComposeMaterail(reply);
}

ON_REPLY(EquipClear, EquipScrutinyRsp) {
  // The scrutiny, replace and inherit replies carry their result in ret, the others in a retcode
  // field.
  if (Refused(reply.ret())) return;
  EquipMgr::Inst().ResposeClear(reply);
}

ON_REPLY(EquipReplace, EquipReplaceRsp) {
  if (Refused(reply.ret())) return;
  EquipMgr::Inst().ResposeReplace(reply);
}

ON_REPLY(EquipRefineInherit, EquipInheritRsp) {
  if (Refused(reply.ret())) return;
  EquipMgr::Inst().ResponseRefineInherit(reply);
}

ON_REPLY(EquipClearUnlock, EquipScrutinyUnlockRsp) {
  if (Refused(reply.retCode())) return;
  EquipMgr::Inst().ResponseClearUnlock(reply);
}

ON_REPLY(EquipForgeRsp, EquipForge_StrenRsp) {
  if (Refused(reply.retcode())) return;
  EquipMgr::Inst().ResponseStrengthen(reply);
}

}  // namespace kelm::LogicNetHandle
