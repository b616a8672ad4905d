/*
 * Runs one cast through its stages: cast, prepare, attack and hit. Each CastSkill leads to Begin,
 * which marks the object busy, records the caster and enters the cast stage; Prepare, Attack and
 * Hit then enter the later ones. Every regular end goes through BeginToEnd, which frees the object
 * only after a delay, so that late hits and effects can still finish. GC skips that delay.
 */
#include "combat/skills/UniversalSkill.h"

#include "combat/skills/SkillMgr.h"
#include "combat/skills/stages/BallisticStages.h"
#include "combat/skills/stages/IPrepareStage.h"
#include "combat/skills/stages/ImmediateStages.h"
#include "combat/skills/stages/StageAttack_Ball.h"
#include "combat/skills/stages/StageAttack_FlyDisplay.h"
#include "combat/skills/stages/StageAttack_Hook.h"
#include "combat/skills/stages/StageAttack_ImmediateMulti.h"
#include "combat/skills/stages/StageAttack_MoveAOE.h"
#include "combat/skills/stages/StageAttack_MultiPoint.h"
#include "combat/skills/stages/StageAttack_ThrowOut.h"
#include "combat/skills/stages/StageCastSkill.h"
#include "combat/skills/stages/StageHitOn_Immediate.h"
#include "core/time/GameTimer.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"

namespace kelm {

constexpr int kSkillThatNeverStops = 290102206;
constexpr int kSkillThatAlwaysStops = 290102101;

UniversalSkill::UniversalSkill(int skillid) : ISkill(skillid) {
  pCastSkillStage = New<StageCastSkill>(this, mSkillDB);
  pPrepareStage = New<IPrepareStage>(this, mSkillDB);
  pAttackStage = MakeAttackStage();
  pIOneHit = New<StageHitOn_Immediate>(mSkillDB);
}

Ptr<IAttackStage> UniversalSkill::MakeAttackStage() {
  using namespace SkillProcess;
  const int process = mSkillDB->processtype;
  // Types outside the range, and NoAttack, have no attack stage, so Attack ends the cast at once
  // and later uses must allow for null. Types in range without a case of their own get the
  // immediate stage, as does Display when the skill has nothing to display.
  if (process < 0 || process > LastFlight || process == NoAttack) return nullptr;
  switch (process) {
    case Display:
      if (!StageAttack_FlyDisplay::HasDisplay(*mSkillDB)) break;
      [[fallthrough]];
    case Flight:
    case LastFlight:
      return New<StageAttack_FlyDisplay>(this, mSkillDB);
    case Missile:
    case Salvo:
      return New<StageAttack_ThrowOut>(this, mSkillDB);
    case Chain:
      return New<StageAttack_ImmediateMulti>(this, mSkillDB);
    case Hook:
      return New<StageAttack_Hook>(this, mSkillDB);
    case Ball:
      return New<StageAttack_Ball>(this, mSkillDB);
    case Channel:
      return New<StageAttack_ImmediateHit>(this, mSkillDB);
    case Shield:
      return New<StageAttack_Shield>(this, mSkillDB);
    case Points:
      return New<StageAttack_MultiPoint>(this, mSkillDB);
    case Wave:
      return New<StageAttack_MoveAOE>(this, mSkillDB);
    case Barrage:
      return New<StageAttack_BallisticAOE>(this, mSkillDB);
    case ScatteredBarrage:
      return New<StageAttack_BallisticMultiAOE>(this, mSkillDB);
  }
  return New<StageAttack_Immediate>(this, mSkillDB);
}

float UniversalSkill::CastSkill(uint64_t attacker) {
  Begin(attacker, enumCastFixType::CFT_Dir, std::nullopt, kZero);
  return 0;
}

float UniversalSkill::CastSkill(uint64_t attacker, const List<uint64_t>& multiTarget) {
  const Ref<Actor> caster = ActorMgr::Inst().FindActor(attacker);
  // The selected point comes from the caster, so whoever casts must set it there beforehand.
  Begin(attacker, enumCastFixType::CFT_Actor, multiTarget, caster ? caster->CurrentSelectedPoint : kZero);
  return 0;
}

float UniversalSkill::CastSkill(uint64_t attacker, Vec3 selpos) {
  Begin(attacker, enumCastFixType::CFT_Point, std::nullopt, selpos);
  return 0;
}

void UniversalSkill::Begin(uint64_t attacker, enumCastFixType form, const std::optional<List<uint64_t>>& targets,
                           Vec3 point) {
  // The player keeps an idle object while walking up to a target, and meanwhile the pool may lend it to another caster.
  if (menumSkillState == enumSkillState::ST_Busy) {
    // CreateSkillPtr lends only idle objects, so the cast is passed on once at most. The running
    // cast keeps its own caster and targets.
    return Cast<UniversalSkill>(SkillMgr::Inst().CreateSkillPtr(GetSkillId()))->Begin(attacker, form, targets, point);
  }
  const Ref<Actor> caster = ActorMgr::Inst().FindActor(attacker);
  if (!caster) return;
  if (needStopMove(caster)) ActorMoveMgr::Inst().StopMove(caster, true, true, true);

  mSkillDB->menumCastFixType = form;
  // State and caster are set before the stage is entered, so FindSkillPtr already finds this cast
  // from inside it.
  menumSkillState = enumSkillState::ST_Busy;
  SetCasterId(attacker);
  pCastSkillStage->SetParam(targets, point);
  pCastSkillStage->EnterStage();
}

// The first rule that fits decides. Auto-fight, a main player whose moveForwardState is Init, and
// actors that are not players stop even if the skill could be cast while moving. Only for the
// remaining players do moveCast and the release type count: moveCast 1 or a release without pose
// lets them walk on.
bool UniversalSkill::needStopMove(const Ref<Actor>& attacker) const {
  if (GetSkillId() == kSkillThatNeverStops) return false;
  if (GetSkillId() == kSkillThatAlwaysStops || attacker->AutoFight()) return true;
  if (attacker->IsMain() && attacker->moveForwardState() == enumMoveRockerState::Init) return true;
  const enumSceneSpriteType kind = attacker->GetEnumActorType();
  if (kind != enumSceneSpriteType::PLAYER && kind != enumSceneSpriteType::REMOTEPLAYER) return true;
  return mSkillDB->moveCast != 1 && mSkillDB->releasetype != SkillRelease::WithoutPose;
}

bool UniversalSkill::Prepare() {
  pPrepareStage->EnterStage();
  return true;
}

bool UniversalSkill::Attack() {
  // Without an attack stage no later stage would end the cast, and the object would stay busy.
  if (!pAttackStage) return Remain();
  pAttackStage->EnterStage();
  return true;
}

bool UniversalSkill::Hit(uint64_t attackerId, Vec3 atkpos, const List<uint64_t>& allTargets, int index) {
  const Ref<Actor> caster = ActorMgr::Inst().FindActor(attackerId);
  // The caster may have left since the cast began. The cast is then ended here, as there is no one
  // to show the hit for.
  if (!caster) {
    AbortSkill();
    return false;
  }
  caster->AttackedTargetNum = allTargets.Count();
  pIOneHit->EnterStage(attackerId, atkpos, allTargets, index);
  pAttackStage->AttackShake(caster);
  return true;
}

bool UniversalSkill::BeginToEnd() {
  // A straggler of a cast that is over must not start a timer, which would cut the object's next cast short.
  if (mbFreeing || menumSkillState == enumSkillState::ST_Idle) return false;
  // The flag makes sure that one cast starts one timer, however many stages report the end. A cast
  // that ends at second 10 frees its object at second 14.
  mbFreeing = true;
  GameTimer::Inst().AddCallBack({this, &ISkill::FreeSkill}, kLingerTime);
  return true;
}

bool UniversalSkill::Remain() {
  BeginToEnd();
  return true;
}

void UniversalSkill::AbortSkill() {
  // The stages are aborted only by the call that starts the ending; a second abort, or one on an
  // idle object, does nothing.
  if (BeginToEnd()) AbortStages();
}

void UniversalSkill::AbortStages() {
  pPrepareStage->Abort();
  if (pAttackStage) pAttackStage->Abort();
}

void UniversalSkill::BreakSkill() {
  // InBreakable is asked first, because BeginToEnd would already start the timer of a cast that
  // may not be broken.
  if (!InBreakable() || !BeginToEnd()) return;
  pPrepareStage->Break();
  if (pAttackStage) pAttackStage->Break();
}

void UniversalSkill::UpdateData() {
  if (pAttackStage) pAttackStage->UpdateData();
}

void UniversalSkill::GC() {
  AbortStages();
  // Set before the stages exit, so that an end reported from there starts no timer for an object
  // about to be disposed of.
  mbFreeing = true;
  ExitStages();
  Dispose();
}

}  // namespace kelm
