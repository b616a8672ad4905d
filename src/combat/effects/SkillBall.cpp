/*
 * Runs a ring of balls from its loading to its last shot. Update first waits for the model and
 * shows the balls; after that, the main player's ring looks for a target each frame until a cast
 * succeeds. DoAttack then takes the thrower and starts the routine that launches the balls in turn
 * and ends in UnInit. Hiding the component ends it early by the same way, and the count of
 * launched balls tells UnInit whether the salvo was completed.
 */
#include "combat/effects/SkillBall.h"

#include "combat/ActorSkill.h"
#include "combat/GameHelper.h"
#include "combat/skills/ISkill.h"
#include "combat/skills/SkillMgr.h"
#include "combat/skills/flight/EntityLineMotion.h"
#include "combat/skills/flight/IThrower.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/presentation/Stage.h"
#include "world/presentation/model/ResAnchor.h"

namespace kelm {

constexpr float kLaunchGap = 0.2f;

void SkillBall::Init(const Ref<Actor>& actor, const Ptr<SkillDB>& db, bool shieldingEffect) {
  OActor = actor;
  actor->SBall = this;
  ActorCachePos = actor->GetPosition();
  IsReal = actor->IsMain();
  skilldb = db;
  Speed = db->flyspeed;
  NeedSearch = true;
  Disposed = false;
  ShieldingEffect = shieldingEffect;
  // A shielded ring has no model to wait for, so it is ready at once.
  Initialized = shieldingEffect;
}

void SkillBall::UnInit() {
  if (std::exchange(Disposed, true)) return;
  // The carrier may have been given a newer ring.
  if (OActor && OActor->SBall == this) OActor->SBall = nullptr;
  // The thrower is told once, however many balls are missing: after 3 of 5 launches it hears one
  // Abandoned. Without a DoAttack there is no thrower to tell.
  if (m_thrower && m_launched < kBallCount) m_thrower->Abandoned();
  DestroyComponent();
}

void SkillBall::OnHidden() { UnInit(); }

void SkillBall::Update() {
  if (!Initialized) return ShowBalls();
  if (!OActor) return;
  ActorCachePos = OActor->GetPosition();
  if (IsReal && NeedSearch) SearchTarget();
}

// The effect's model, once it has loaded. Each of its children is a slot that holds a ball.
Ref<Node> SkillBall::Ring() const { return GetNode()->ChildCount() > 0 ? GetNode()->Child(0) : nullptr; }

void SkillBall::ShowBalls() {
  if (!Ring() || Ring()->ChildCount() != kBallCount) return;
  for (const Ref<Node>& slot : Ring()->Children()) slot->Child(0)->SetActive(true);
  Initialized = true;
}

// The actor that the carrier has selected comes first. If there is none, or it may not be hit, a
// target within the skill's scope is looked for.
void SkillBall::SearchTarget() {
  Ref<Actor> target = ActorMgr::Inst().FindActor(OActor->CurrentSelectedActorId);
  if (!target || !GameHelper::BeatenAble(OActor, target, false, false)) {
    target = GameHelper::AutoLockRightSkillTarget(OActor, skilldb, skilldb->scope, false);
  }
  if (!target) return;
  ActorSkill& skills = *OActor->GetActorSkill();
  skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(skilldb->id);
  // A refused cast leaves NeedSearch true, so the next Update tries again.
  NeedSearch = !skills.DoMagicBallSkill(target);
}

void SkillBall::DoAttack(const Ref<IThrower>& thrower, uint64_t targetId) {
  // A ring has one salvo.
  if (m_thrower) return thrower->Abandoned();
  m_thrower = thrower;
  StartRoutine(AttackInTurn(targetId));
}

Routine SkillBall::AttackInTurn(uint64_t targetId) {
  if (const Ref<Actor> target = ActorMgr::Inst().FindActor(targetId)) {
    // The aim is read once, before the waits, and all balls share it, while BallAttack looks the
    // target up anew for each ball.
    const Vec3 aim = target->GetAnchor(static_cast<int>(enumResAnchor::body));
    while (!Initialized) co_await WaitFrame();
    // With a gap of 0.2, the balls leave at about 0.2, 0.4, 0.6, 0.8 and 1.0 seconds, and the ring
    // goes at 1.2.
    co_await WaitSeconds(kLaunchGap);
    for (int ball = 0; ball < kBallCount; ++ball) {
      BallAttack(ball, targetId, aim);
      co_await WaitSeconds(kLaunchGap);
    }
  }
  UnInit();
}

void SkillBall::BallAttack(int ball, uint64_t targetId, Vec3 aim) {
  const Ref<Actor> target = ActorMgr::Inst().FindActor(targetId);
  const Ref<Node> missile = target ? TakeBall(ball) : nullptr;
  // A ball without a target or a model is skipped and not counted, so UnInit will report the salvo
  // as abandoned.
  if (!missile) return;
  missile->AddComponent<EntityLineMotion>()->Init(m_thrower, target, aim, Speed);
  ++m_launched;
}

Ref<Node> SkillBall::TakeBall(int ball) {
  const Ref<Node> stage = Stage::inst()->gameObject();
  if (ShieldingEffect) {
    const Ref<Node> unseen = Node::Create("Ball", stage);
    unseen->SetPosition(ActorCachePos);
    return unseen;
  }
  if (!Ring() || Ring()->ChildCount() <= ball) return nullptr;
  const Ref<Node> inRing = Ring()->Child(ball)->Child(0);
  // The missile is a copy under the stage, so it no longer moves with the ring and does not end
  // with it. The ball in the ring is hidden in the same step, which makes it look as if that one
  // flew off.
  const Ref<Node> copy = inRing->Instantiate(stage);
  copy->SetPosition(inRing->Position());
  copy->SetRotation(inRing->Rotation());
  copy->SetActive(true);
  inRing->SetActive(false);
  return copy;
}

}  // namespace kelm
