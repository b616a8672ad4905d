/*
 * Times the blows of an attack and what goes with them: effect, sound, camera shake and the
 * caster's dash. EnterStage stores the cast's place and direction and calls Attack, which strikes
 * once or lets a timer run IntervalAttack; each blow that succeeds schedules its dash. mnCount
 * counts the blows begun, so the current one has index mnCount - 1. Timed steps fetch the caster
 * anew through CasterOrAbort, which aborts the skill if the caster is dead or gone. Both timers
 * are freed on exit, break and disposal.
 */
#include "combat/skills/stages/IAttackStage.h"

#include "combat/autofight/FightHelper.h"
#include "combat/skills/flight/Bullet.h"
#include "config/tables/Skill.h"
#include "core/time/GameTimer.h"
#include "engine/animation/CameraShake.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Property.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {

constexpr int kShakeOfPicture = 1;

IAttackStage::IAttackStage(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb)
    : pSkill(skill), mSkillDB(skilldb), TotalHitNum(skilldb->damagetimes.Count()) {}

void IAttackStage::EnterStage() {
  HitCount = 0;
  mnCount = 0;
  BL = false;
  if (!CasterOrAbort()) return;
  // Copied so that later blows and searches can go by the cast's own place and direction while the
  // caster moves on.
  StoredPos = pSkill->StoredPos;
  StoredDir = pSkill->StoredDir;
  Attack();
}

void IAttackStage::ExitStage() { FreeTimers(); }

void IAttackStage::Break() { FreeTimers(); }

void IAttackStage::Abort() { Break(); }

void IAttackStage::UpdateData() {}

void IAttackStage::Dispose() {
  FreeTimers();
  Retire();
}

void IAttackStage::FreeTimers() {
  GameTimer::Inst().FreeTimer(mAttackTimeUnit);
  GameTimer::Inst().FreeTimer(mMoveTimeUnit);
}

void IAttackStage::Attack() {
  // Needs at least one entry in damagetimes.
  const float firstGap = mSkillDB->damagetimes.First();
  if (TotalHitNum > 1) {
    mAttackTimeUnit = GameTimer::Inst().CreateTimer({this, &IAttackStage::IntervalAttack}, 0, firstGap);
    return mAttackTimeUnit->Immediate();
  }
  // A single blow goes without the timer and so without IntervalAttack, which otherwise does the
  // counting. OnAttack and the dash both read mnCount.
  mnCount = 1;
  if (OnAttack(true, true, firstGap)) ScheduleDash();
}

void IAttackStage::IntervalAttack() {
  if (mnCount >= TotalHitNum) return;
  // Each blow's time is also the wait for the next: with 0.2, 0.3 and 0.5, the second blow comes
  // 0.2 seconds after the first and the third 0.3 after that.
  const float delayHit = mSkillDB->damagetimes[mnCount++];
  const bool isLast = mnCount == TotalHitNum;
  // A blow that fails, as when the caster is lost, ends the series and schedules no dash.
  if (!OnAttack(false, isLast, delayHit)) return FreeTimers();
  if (isLast) GameTimer::Inst().FreeTimer(mAttackTimeUnit);
  // After the last blow the timer has been freed, hence the test.
  if (mAttackTimeUnit) mAttackTimeUnit->SetInterval(delayHit);
  ScheduleDash();
}

bool IAttackStage::OnAttack(bool, bool bl, float delayHit) {
  const Ref<Actor> caster = CasterOrAbort();
  if (!caster) return false;
  BL = bl;
  const Ref<Effect> effect = ShowEffectAhead(SkillDB::EffectInTurn(mSkillDB->atkeffect, mnCount - 1),
                                             mSkillDB->atkeffectspan, caster->GetAnchor(mSkillDB->atkanchor));
  if (effect && mSkillDB->deadbreak == 1) effect->SetLiveLinkActor(caster);
  ShakeForAttack(caster, delayHit);
  PlayAtkAudio(caster);
  return true;
}

// Dashes.

void IAttackStage::ScheduleDash() {
  if (mSkillDB->movetimes.IsEmpty()) return;
  // Blows beyond the end of movetimes use its last entry: with 0.1 and 0.2, a third blow waits 0.2
  // seconds.
  const float delay = mSkillDB->movetimes.GetOr(mnCount - 1, mSkillDB->movetimes.Last());
  // A dash still waiting from the blow before gives way to this one.
  GameTimer::Inst().FreeTimer(mMoveTimeUnit);
  mMoveTimeUnit = GameTimer::Inst().CreateTimer({this, &IAttackStage::IntervalMove}, 0, delay);
  mMoveTimeUnit->Interval();
}

// Blows beyond the end of movedis reuse its last distance. A skill with movetimes needs at least
// one entry here too.
int IAttackStage::DashIndex() const { return Clamp(mnCount - 1, 0, mSkillDB->movedis.Count() - 1); }

float IAttackStage::DashTime(int index) const {
  // A dash to which the table gives no time takes an instant.
  constexpr float kInstant = 0.001f;
  // A hit at 0.5 with a dash that starts at 0.2 leaves 0.3 seconds, so the dash ends as the hit
  // falls. The lower bound also keeps IntervalMove from dividing by zero.
  return std::max(mSkillDB->damagetimes.GetOr(index) - mSkillDB->movetimes.GetOr(index), kInstant);
}

void IAttackStage::IntervalMove() {
  // One dash for each blow, so the timer goes at its first tick.
  GameTimer::Inst().FreeTimer(mMoveTimeUnit);
  const Ref<Actor> caster = CasterOrAbort();
  const float distance = mSkillDB->movedis[DashIndex()];
  if (!caster || distance <= 0) return;

  const int range = mSkillDB->rangetype;
  const bool toPoint = range == SkillRange::TargetLeap || range == SkillRange::PointCircle;
  const Vec3 from = caster->GetPosition();
  // A move to the cast's point takes only its speed from movedis, not its goal; even so, a
  // distance of zero has already called it off above.
  const Vec3 to =
      MapMgr::Inst().RayCastNearestEndPos(from, toPoint ? CastPoint() : from + caster->GetForwad() * distance);
  const float time = DashTime(DashIndex());
  const GameTimerCallBack arrive{this, &IAttackStage::MoveArrived};
  // A leap lands together with its hit, however far it went.
  const bool isLeap = toPoint || range == SkillRange::SelfCircle;
  // The speed is that of the full distance: 6 in 0.3 seconds makes 20. A dash that the map cuts
  // short therefore arrives early, and `arrive` goes with the move to follow it.
  ActorMoveMgr::Inst().Skill_SetMoveData(caster, to, distance / time, isLeap ? nullptr : arrive);
  if (isLeap) GameTimer::Inst().AddCallBack(arrive, time);
}

void IAttackStage::MoveArrived() {
  const Ref<Actor> caster = CasterOrAbort();
  if (!caster) return;
  ShowEffectAhead(mSkillDB->hiteffect, mSkillDB->hiteffectspan, caster->GetAnchor(mSkillDB->hiteffectanchor));
  if (caster->IsMain() && mSkillDB->shakecond == SkillShake::OnArrival) ShakeCamera();
}

// Shakes and sound.

void IAttackStage::ShakeForAttack(const Ref<Actor>& caster, float delayHit) {
  if (!caster->IsMain() && mSkillDB->boardcastShake != 1) return;
  if (mSkillDB->shakecond == SkillShake::OnAttack) ShakeAfter(mSkillDB->shakedelay);
  // Only the caster's own client knows whether the hit touches anybody.
  if (mSkillDB->shakecond == SkillShake::OnContact && !caster->IsMain()) ShakeAfter(mSkillDB->shakedelay + delayHit);
}

void IAttackStage::AttackShake(const Ref<Actor>& mAttacker) {
  if (mAttacker->IsMain() && mAttacker->AttackedTargetNum > 0 && mSkillDB->shakecond == SkillShake::OnContact) {
    ShakeCamera();
  }
}

void IAttackStage::ShakeAfter(float seconds) {
  if (seconds <= 0) return ShakeCamera();
  GameTimer::Inst().AddCallBack({this, &IAttackStage::ShakeCamera}, seconds);
}

void IAttackStage::ShakeCamera() {
  if (mSkillDB->camerashake <= 0) return;
  const Row<SkillShakeConfig> row = ConfigMgr::GetSkillShakeCfg(mSkillDB->camerashake);
  if (!row) return;
  CameraShake::ShakeAll({.kind = row->catag == kShakeOfPicture ? ShakeKind::CameraMatrix : ShakeKind::LocalPosition,
                         .count = row->num,
                         .amount = {row->amountx, row->amounty, row->amountz},
                         .distance = row->dis,
                         .speed = row->speed,
                         .decay = row->decal,
                         .scaledTime = row->timescale > 0});
}

void IAttackStage::PlayAtkAudio(const Ref<Actor>& mAttacker) const {
  const int sound = mSkillDB->atkaudio.GetOr(mAttacker->GetProperty()->sexIndex());
  AudioMgr::Inst().PlayEffectId(mAttacker, nullptr, sound, mAttacker->GetTransform(), 1, mAttacker->audioRatio);
}

// What the kinds share.

Ref<Actor> IAttackStage::CasterOrAbort() const {
  const Ref<Actor> caster = pSkill->GetCaster();
  // A blow still to land when its caster falls lands no more: it would carry her fight on past her fall.
  if (caster && !caster->IsDead()) return caster;
  pSkill->AbortSkill();
  return nullptr;
}

// This is the cast's own list and not a copy, so what SearchLane and SearchTeam write to it is
// seen by whoever reads the targets next.
List<uint64_t>& IAttackStage::CastTargets() const { return pSkill->GetCastSkillStagePtr()->GetParamActor(); }

Vec3 IAttackStage::CastPoint() const { return pSkill->GetCastSkillStagePtr()->GetParamPos(); }

Ref<Actor> IAttackStage::CastTarget(int index) const {
  const List<uint64_t>& targets = CastTargets();
  if (targets.IsEmpty()) return nullptr;
  // An index past the end takes the last target: with two targets, index 3 gives the second. The
  // actor may still be missing, so callers must test the answer.
  return ActorMgr::Inst().FindActor(targets.GetOr(index, targets.Last()));
}

Ref<Effect> IAttackStage::ShowEffect(const std::string& path, float seconds, Vec3 position) const {
  // Gives nothing when the skill names no effect or the caster's effects are shielded, so callers
  // test before they use it.
  if (path.empty() || FightHelper::Inst().ShieldingEffect(pSkill->GetCaster())) return nullptr;
  return EffectMgr::Inst().CreateEffect(path, position, seconds);
}

Ref<Effect> IAttackStage::ShowEffectAhead(const std::string& path, float seconds, Vec3 position) const {
  const Ref<Effect> effect = ShowEffect(path, seconds, position);
  if (effect) effect->LookDirection(pSkill->GetCaster()->GetForwad());
  return effect;
}

Ptr<Bullet> IAttackStage::NewBullet(const Ref<Actor>& caster, int index, int anchor) const {
  const Ptr<Bullet> bullet = Bullet::New();
  // Shielding affects only what is shown: a bullet is made either way, because the flight and its
  // arrival depend on it. Its effect has no set end, as the length of the flight is not known
  // here.
  bullet->Init(FightHelper::Inst().ShieldingEffect(caster) ? "" : mSkillDB->flyeffect, index, Effect::kUntilRemoved);
  bullet->SetPosition(caster->GetAnchor(anchor));
  bullet->SetDirection(caster->GetForwad());
  return bullet;
}

}  // namespace kelm
