/*
 * Hands the server's life-skill replies to LifeSkillMgr, which keeps their data. Handlers that
 * test Refused or RefusedWithMessage first stop there on a refusal, so the manager gets only
 * accepted replies from them; the others pass the reply on untested. OnCollectNotifyError is the
 * exception: it reports the reason and leaves the manager alone.
 */
#include "net/Replies.h"

#include "features/lifeskills/LifeSkillMgr.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Progress.h"
#include "protocol/World.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnCollectSkillInfo, Deputy_CollectSkillInfoRsp) { LifeSkillMgr::Inst().ResponseCollectSkillInfo(reply); }

ON_REPLY(OnMakeSkillInfo, Deputy_MakeSkillInfoRsp) { LifeSkillMgr::Inst().ResponseMakeSkillInfo(reply); }

ON_REPLY(OnUpgradeCollectSkill, Deputy_UpgradeCollectSkillRsp) {
  if (Refused(reply.retcode())) return;
  LifeSkillMgr::Inst().ResponseUpgradeCollectSkill(reply);
}

ON_REPLY(OnUpgradeMakeSkill, Deputy_RefineMakeSkillRsp) {
  if (Refused(reply.retcode())) return;
  LifeSkillMgr::Inst().ResponseUpgradeMakeSkill(reply);
}

ON_REPLY(OnMakeSkill, Deputy_MakeOperateRsp) {
  if (Refused(reply.retcode())) return;
  LifeSkillMgr::Inst().ResponseMakeSkill(reply);
}

ON_REPLY(OnCollectEnergy, Deputy_CollectEnergyUpdate) { LifeSkillMgr::Inst().NotifyCollectUpdate(reply); }

ON_REPLY(OnFightAttrInfo, Deputy_FightAttrInfoRsp) {
  // ResponseFightAttrInfo appends, so the table is emptied first; without this a second reply
  // would double the entries.
  LifeSkillMgr::Inst().GuildRefineInfos().Clear();
  LifeSkillMgr::Inst().ResponseFightAttrInfo(reply);
}

// The return code is left to ResponseFightUpgrade, which reports a refusal and still records the
// values sent with it. Stopping here would keep them from the panels.
ON_REPLY(OnFightUpgrade, Deputy_FightUpgradeRsp) { LifeSkillMgr::Inst().ResponseFightUpgrade(reply); }

ON_REPLY(OnDeputyActiveFormula, Deputy_ActiveFormulaRsp) { LifeSkillMgr::Inst().ActiveFormulaResponse(reply); }

ON_REPLY(OnResetMastery, Deputy_ResetMasterSkillRsp) {
  if (Refused(reply.retcode())) return;
  LifeSkillMgr::Inst().ResetMasteryResponse(reply);
}

ON_REPLY(OnCollectSkill, CollectOperateRsp) { LifeSkillMgr::Inst().ResponseCollectSkill(reply); }

ON_REPLY(OnCollectNotify, CollectNotify) { LifeSkillMgr::Inst().NotifyCollectState(reply); }

// A gathering that the server breaks off names its reason.
ON_REPLY(OnCollectNotifyError, CollectNotifyError) { RefusedWithMessage(reply.retcode()); }

ON_REPLY(OnCollectActorNotify, CollectData) { LifeSkillMgr::Inst().ActionNotify(reply); }

ON_REPLY(OnCollectQTEResponse, CollectQteRsp) { LifeSkillMgr::Inst().CollectQTEResponse(reply); }

ON_REPLY(OnResearchInfo, UnionResearchInfoRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  LifeSkillMgr::Inst().ResponseLifeSkillRefinement(reply);
}

ON_REPLY(OnStartResearch, UnionStartResearchRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  LifeSkillMgr::Inst().ResponseStartResearch(reply);
}

ON_REPLY(OnPauseResearch, UnionPauseResearchRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  // The type of the reply picks the overload that only clears the running flag and fires the
  // event.
  LifeSkillMgr::Inst().ResponseStartResearch(reply);
}

}  // namespace kelm::LogicNetHandle
