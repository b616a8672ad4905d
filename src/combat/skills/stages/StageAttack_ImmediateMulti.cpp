/*
 * Drives a chain in which the end of one step starts the next. OnAttack strikes the target of the
 * current hit, and MoveArrived, reached by a dash or by a timer, either ends the cast or calls
 * IntervalAttack for the following strike. Cache holds one position for each target and stands in
 * when a target becomes unavailable on the way. Each step looks up caster and target afresh, since
 * either may go between two strikes.
 */
#include "combat/skills/stages/StageAttack_ImmediateMulti.h"

#include "combat/GameHelper.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/effects/MotionGhost.h"
#include "core/time/GameTimer.h"
#include "engine/animation/Animator.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {

// Each strike is this much further into the clip.
constexpr float kClipPerStrike = 0.2f;
constexpr float kAfterimageTime = 3;

void StageAttack_ImmediateMulti::EnterStage() {
  Cache.Clear();
  const Ref<Actor> caster = pSkill->GetCaster();
  if (!caster || CastTargets().IsEmpty()) return pSkill->AbortSkill();
  for (const uint64_t id : CastTargets()) {
    const Ref<Actor> target = ActorMgr::Inst().FindActor(id);
    // A target that can't be found gets the caster's position, so that the entries stay in step
    // with the target list.
    Cache.Add((target ? target : caster)->GetPosition());
  }
  IAttackStage::EnterStage();
}

// One of the five effects is enough.
bool StageAttack_ImmediateMulti::BuffBreak(const Ref<Actor>& actor) {
  for (const int effect : {BuffMgr::dizzy, BuffMgr::frozen, BuffMgr::Winding, BuffMgr::paralysis, BuffMgr::chaos}) {
    if (actor->HasBuffEffect(effect)) return true;
  }
  return false;
}

bool StageAttack_ImmediateMulti::IsStopped(const Ref<Actor>& caster) {
  return !caster || caster->IsDead() || caster->isRelease() || BuffBreak(caster);
}

// An index past the end gives the last entry, just as CastTarget falls back to the last target:
// with two entries, index 2 gives the second. The cache mustn't be empty, which EnterStage ensures
// by aborting without targets.
Vec3 StageAttack_ImmediateMulti::FirstSeenAt(int index) const { return Cache.GetOr(index, Cache.Last()); }

bool StageAttack_ImmediateMulti::OnAttack(bool, bool bl, float delayHit) {
  // MoveArrived brings the next strike, so the attack timer must not bring one as well.
  GameTimer::Inst().FreeTimer(mAttackTimeUnit);
  const Ref<Actor> caster = pSkill->GetCaster();
  const Ref<Actor> target = CastTarget(mnCount - 1);
  if (IsStopped(caster) || !target) {
    pSkill->AbortSkill();
    return false;
  }
  BL = bl;
  Strike(caster, target, delayHit);
  // A chain without dashes goes on by the clock.
  if (mSkillDB->movetimes.IsEmpty()) {
    GameTimer::Inst().AddCallBack({this, &StageAttack_ImmediateMulti::MoveArrived}, delayHit);
  }
  return true;
}

void StageAttack_ImmediateMulti::Strike(const Ref<Actor>& caster, const Ref<Actor>& target, float delayHit) {
  const int strike = mnCount - 1;
  // An unavailable target is still struck and reported; only the facing and the effect use the
  // place where it was first seen.
  const bool isLost = GameHelper::IsUnavailable(target);
  caster->LookPoint(isLost ? FirstSeenAt(strike) : target->GetPosition());
  // The first strike starts the clip at 0, the second at 0.2 and the third at 0.4.
  caster->EnforceChangeState(static_cast<enumActorState>(mSkillDB->state), strike * kClipPerStrike, true);
  ShowEffectAhead(SkillDB::EffectInTurn(mSkillDB->atkeffect, strike), mSkillDB->atkeffectspan,
                  isLost ? FirstSeenAt(strike) : target->GetAnchor(mSkillDB->atkanchor));
  if (caster->IsPlayerOwner()) pSkill->Hit(caster->GetActorId(), caster->GetPosition(), {target->GetActorId()}, 0);
  if (caster->IsMain()) {
    if (mSkillDB->shakecond == SkillShake::OnAttack) ShakeCamera();
    if (mSkillDB->shakecond == SkillShake::OnContact && delayHit > 0) ShakeAfter(delayHit);
  }
  PlayAtkAudio(caster);
}

void StageAttack_ImmediateMulti::IntervalMove() {
  GameTimer::Inst().FreeTimer(mMoveTimeUnit);
  const int index = DashIndex();
  const Ref<Actor> caster = pSkill->GetCaster();
  const Ref<Actor> target = CastTarget(index);
  if (IsStopped(caster) || !target) return pSkill->AbortSkill();

  const GameTimerCallBack arrive{this, &StageAttack_ImmediateMulti::MoveArrived};
  const float distance = mSkillDB->movedis[index];
  // Without a distance the caster stays put, but the dash's time still has to pass before the next
  // strike.
  if (distance <= 0) return GameTimer::Inst().AddCallBack(arrive, DashTime(index));

  const Vec3 from = caster->GetPosition();
  const Vec3 aim = GameHelper::IsUnavailable(target) ? FirstSeenAt(index) : target->GetPosition();
  // The dash aims half of movedis beyond the target, along the caster's facing. With the target 10
  // straight ahead and a movedis of 4 that is 12 away, before the map's ray cast has its say on
  // the end point.
  const Vec3 to = MapMgr::Inst().RayCastNearestEndPos(from, aim + caster->GetForwad() * (distance / 2));
  // The speed comes from the distance left after the ray cast, so the dash takes DashTime however
  // long it is: 12 in 0.5 gives a speed of 24, and 6 gives 12.
  ActorMoveMgr::Inst().Skill_SetMoveData(caster, to, Distance(from, to) / DashTime(index), arrive);
}

void StageAttack_ImmediateMulti::MoveArrived() {
  const Ref<Actor> caster = CasterOrAbort();
  if (!caster) return;
  IAttackStage::MoveArrived();
  LeaveAfterimage(caster);
  // A buff that stops the caster here lets the cast end through Remain, after a strike that is
  // complete. Found at the start of a strike or a dash, it aborts the skill instead.
  if (BL || IsStopped(caster)) {
    pSkill->Remain();
  } else {
    IntervalAttack();
  }
}

void StageAttack_ImmediateMulti::LeaveAfterimage(const Ref<Actor>& caster) const {
  const Ref<Animator> animator = caster->GetCurrentAnimator();
  if (!animator || FightHelper::Inst().ShieldingEffect(caster)) return;
  // The parts are removed from a copy, so the caster's own model keeps them. The animator's
  // current clip and time go along with the copy.
  const Ref<Node> copy = animator->GetNode()->Instantiate();
  if (const Ref<Node> foot = copy->FindChild("foot")) foot->Destroy();
  if (copy->ChildCount() > 0) copy->Child(0)->SetActive(false);
  const AnimatorState pose = animator->CurrentState();
  MotionGhost(copy, kAfterimageTime, caster->GetPosition(), caster->GetTransform()->Rotation(), pose.normalizedTime,
              pose.nameHash, *mSkillDB, caster);
}

}  // namespace kelm
