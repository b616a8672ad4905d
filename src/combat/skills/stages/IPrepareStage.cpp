/*
 * Carries a cast from its aim to its attack. Entering the stage records where the caster stands,
 * turns it, sets its pose and starts effects and sound; after that Finish begins the attack,
 * either within the same call or from a timer. m_isWaiting is true just while that timer is
 * pending, and each way of leaving the stage goes through Break, which withdraws it.
 */
#include "combat/skills/stages/IPrepareStage.h"

#include "combat/autofight/FightHelper.h"
#include "combat/effects/SkillShield.h"
#include "core/time/GameTimer.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Property.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

constexpr float kDefaultEffectTime = 4;

IPrepareStage::IPrepareStage(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb)
    : pSkill(skill), mSkillDB(skilldb) {}

void IPrepareStage::EnterStage() {
  const Ref<Actor> caster = pSkill->GetCaster();
  if (!caster) return pSkill->AbortSkill();
  // Both values are taken before TurnToAim, so StoredDir holds the direction the caster had on
  // entering, not the one towards its aim.
  pSkill->StoredPos = caster->GetPosition();
  pSkill->StoredDir = Normalized(caster->GetForwad());
  if (caster->GetProperty()->canRoate()) TurnToAim(caster);

  caster->InContinuedSkill = mSkillDB->processtype == SkillProcess::Hook;
  if (mSkillDB->releasetype != SkillRelease::WithoutPose) caster->ToSkill(static_cast<enumActorState>(mSkillDB->state));

  // A magic ball's effect is its ring, which is there already.
  if (mSkillDB->processtype != SkillProcess::Ball && !FightHelper::Inst().ShieldingEffect(caster)) {
    for (int slot = 0; slot < mSkillDB->prepeffect.Count(); ++slot) ShowEffect(caster, slot);
  }
  const int sound = mSkillDB->prepaudio.GetOr(caster->GetProperty()->sexIndex());
  AudioMgr::Inst().PlayEffectId(caster, nullptr, sound, caster->GetTransform(), 1, caster->audioRatio);

  if (mSkillDB->preptime <= 0) return Finish();
  // With a preptime of 0 or less the attack has already begun above, and no timer is ever set.
  // Otherwise the flag must be set along with the timer, because Break removes the callback only
  // when it finds the flag.
  m_isWaiting = true;
  GameTimer::Inst().AddCallBack({this, &IPrepareStage::Finish}, mSkillDB->preptime);
}

// A point aim turns the caster to that point, and an actor aim to the first target. The facing
// stays as it is for the other kinds of aim, for a ball aimed at an actor, for an empty list, and
// for a target that can't be found.
void IPrepareStage::TurnToAim(const Ref<Actor>& caster) const {
  ICastSkillStage& aim = *pSkill->GetCastSkillStagePtr();
  if (mSkillDB->menumCastFixType == enumCastFixType::CFT_Point) return caster->LookPoint(aim.GetParamPos());
  if (mSkillDB->menumCastFixType != enumCastFixType::CFT_Actor || mSkillDB->processtype == SkillProcess::Ball) return;
  if (aim.GetParamActor().IsEmpty()) return;
  const Ref<Actor> target = ActorMgr::Inst().FindActor(aim.GetParamActor().First());
  if (target) caster->LookPoint(target->GetPosition());
}

void IPrepareStage::ShowEffect(const Ref<Actor>& caster, int slot) const {
  if (mSkillDB->prepeffect[slot].empty()) return;
  // A time of 0 or less means the default: an entry of 0 gives 4, while 1.5 stays 1.5. The shield
  // below gets the same duration as its effect.
  const float duration = mSkillDB->prepeffecttime[slot] > 0 ? mSkillDB->prepeffecttime[slot] : kDefaultEffectTime;
  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(mSkillDB->prepeffect[slot], duration);
  PlaceEffect(effect, caster, slot);
  if (mSkillDB->processtype == SkillProcess::Shield) {
    effect->gameObject()->AddComponent<SkillShield>()->Init(duration, caster, effect);
  }
  if (mSkillDB->processtype == SkillProcess::Channel) effect->SetBreakLinkActor(caster);
  if (mSkillDB->deadbreak == 1) effect->SetLiveLinkActor(caster);
}

// The same slot indexes the effect, its time, its anchor and both follow lists. An effect that
// follows without turning is handed to the anchor and needs no placing here. The others are turned
// and placed first, and of those only the following ones are then tied to the caster.
void IPrepareStage::PlaceEffect(const Ref<Effect>& effect, const Ref<Actor>& caster, int slot) const {
  const int anchor = mSkillDB->prepanchor[slot];
  const bool follows = mSkillDB->prepefxfollow[slot] >= 1;
  if (follows && mSkillDB->prepefxfollowrotate[slot] < 1) return caster->AddAnchor(effect, anchor);
  effect->LookDirection(caster->GetForwad());
  effect->SetPosition(caster->GetAnchor(anchor));
  if (follows) effect->SetFollowTarget(caster);
}

void IPrepareStage::Finish() {
  // Cleared before the attack starts, so that a Break during or after it doesn't look for a timer
  // that has already fired.
  m_isWaiting = false;
  pSkill->Attack();
}

void IPrepareStage::Break() {
  // The exchange clears the flag as it reads it, so several of these calls in a row, such as Break
  // and then Dispose, remove the callback once.
  if (std::exchange(m_isWaiting, false)) GameTimer::Inst().DelCallBack({this, &IPrepareStage::Finish});
}

void IPrepareStage::ExitStage() { Break(); }

void IPrepareStage::Abort() { Break(); }

void IPrepareStage::Dispose() { Break(); }

bool IPrepareStage::InBreakable() const { return false; }

}  // namespace kelm
