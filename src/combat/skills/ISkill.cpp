/*
 * Keeps what skill objects of different process types share: the caster, the identity of a cast,
 * and the way back to idle or to final disposal. The caster is held by id and looked up on each
 * call, so it may be gone at any time.
 */
#include "combat/skills/ISkill.h"

#include "combat/skills/SkillMgr.h"
#include "combat/skills/stages/IAttackStage.h"
#include "combat/skills/stages/IPrepareStage.h"
#include "core/time/GameTimer.h"
#include "core/utility/Collections.h"
#include "world/actors/ActorMgr.h"

namespace kelm {

ISkill::ISkill(int skillid) : mSkillDB(SkillMgr::Inst().GetSkillDB(skillid)) {}

void ISkill::SetCasterId(uint64_t casterId) { mnCasterId = casterId; }

Ref<Actor> ISkill::GetCaster() const { return ActorMgr::Inst().FindActor(mnCasterId); }

void ISkill::SetIdentity() { mnIdentity = Utility::RequestId(); }

bool ISkill::InBreakable() const { return pPrepareStage->InBreakable(); }

void ISkill::FreeSkill() {
  NetPoints.Clear();
  ExitStages();
  menumSkillState = enumSkillState::ST_Idle;
  mbFreeing = false;
  mnCasterId = 0;
}

void ISkill::ExitStages() {
  pCastSkillStage->ExitStage();
  pPrepareStage->ExitStage();
  // The other two stages are used unchecked, so a derived class must create both.
  if (pAttackStage) pAttackStage->ExitStage();
}

void ISkill::Dispose() {
  pCastSkillStage->Dispose();
  pPrepareStage->Dispose();
  if (pAttackStage) pAttackStage->Dispose();
  // A FreeSkill that is still waiting on the timer would run on stages that have been disposed of.
  if (mbFreeing) GameTimer::Inst().DelCallBack({this, &ISkill::FreeSkill});
  NetPoints.Clear();
}

}  // namespace kelm
