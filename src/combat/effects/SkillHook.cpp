/*
 * Moves an effect out to a point and back in a routine, and reports to its thrower at the end.
 * Init must come before OnStarted, which reads the start from the effect and begins the flight.
 * Each step moves the effect and redraws the chain between it and the start. The flight's end, its
 * time limit and the hiding of the component all lead to Finish, and Disposed lets just the first
 * of them through.
 */
#include "combat/effects/SkillHook.h"

#include "combat/skills/flight/IThrower.h"
#include "combat/targets/TargetSearch.h"
#include "engine/render/Material.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Clock.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/presentation/EffectMgr.h"

namespace kelm {

// The caster cannot act until the hook is back, so both the wait for its model and its flight have a limit.
constexpr float kLongestWait = 1.5f;
constexpr float kLongestFlight = 1.5f;

void SkillHook::Init(const Ref<IThrower>& iThrower, const Ref<IHit>& iHit, Vec3 endPos, float speed,
                     const Ref<Effect>& eff, float radius, bool real, bool shieldingEffect) {
  Thrower = iThrower;
  Hit = iHit;
  EndPos = endPos;
  Speed = speed;
  Eff = eff;
  HookRadius = radius;
  IsReal = real;
  ShieldingEffect = shieldingEffect;
  Disposed = false;
}

void SkillHook::OnStarted() {
  BeginPos = Eff->GetPosition();
  // The end is brought to the height of the start, so the hook flies level.
  EndPos.y = BeginPos.y;
  StartRoutine(Fly());
}

Routine SkillHook::Fly() {
  const double giveUpTime = Clock::GameTime() + kLongestWait;
  while (!ShieldingEffect && !FindModel() && Clock::GameTime() < giveUpTime) co_await WaitFrame();
  // This limit starts after the wait for the model and covers both ways. At speed 20, the path out
  // and back can be about 30 long before the hook is cut short.
  CallAfter(kLongestFlight, {this, &SkillHook::Dispose});

  // Collision is tested first in the condition, so it is also tested at the start, before the
  // first step, and once more at the end point.
  for (bool isOut = false; !Collision() && !isOut;) {
    isOut = StepTowards(EndPos);
    co_await WaitFrame();
  }
  for (bool isBack = false; !isBack;) {
    isBack = StepTowards(BeginPos);
    co_await WaitFrame();
  }
  co_await WaitFrame();
  Dispose();
}

bool SkillHook::FindModel() {
  if (GetNode()->ChildCount() == 0) return false;
  const Ref<Node> model = GetNode()->Child(0);
  if (model->FindInTree("Hook")) Chain = model->FindInTree("Chain");
  return bool(Chain);
}

bool SkillHook::Collision() {
  // Another caster's hook does no search and calls no Hit; it turns when the flag is set from
  // outside.
  if (!IsReal) return BeSimulateCollision;
  const List<Ref<Actor>> caught =
      ActorMgr::Inst().mTargetSearch->Search(ActorMgr::Pk, Eff->GetPosition(), HookRadius, 1, /*inViewPort=*/false,
                                             /*friendly=*/false, /*includeInvisible=*/true, /*IgnoreDead=*/false);
  if (caught.IsEmpty()) return false;
  caught.First()->SelectedEvent();
  if (Hit) Hit->Hit(caught);
  return true;
}

bool SkillHook::StepTowards(Vec3 point) {
  const float step = Clock::DeltaTime() * Speed;
  // The distance is compared before the move. With 0.5 left and a step of 0.6, MoveTowards stops
  // on the point and the answer is true.
  const bool arrives = Distance(Eff->GetPosition(), point) <= step;
  Eff->SetPosition(MoveTowards(Eff->GetPosition(), point, step));
  BuildChain();
  return arrives;
}

void SkillHook::BuildChain() {
  if (!Chain) return;
  const float length = Distance(BeginPos, Eff->GetPosition());
  Chain->SetActive(length > 0);
  const Ref<LineRenderer> line = Chain->GetComponent<LineRenderer>();
  line->points = {BeginPos, Eff->GetPosition()};
  // The texture repeats with the length instead of stretching: 6 units with segments of 1 give 6
  // repeats.
  line->OwnMaterial()->SetTextureScale({length / ChainSegmentLength, 1});
}

void SkillHook::Dispose() {
  if (Disposed) return;
  // The effect is kept in a local because Finish gives up this component. Finish comes first, so
  // if the removal hides the node, OnHidden finds Disposed set and does nothing.
  const Ref<Effect> effect = Eff;
  Finish();
  EffectMgr::Inst().RemoveEffect(effect);
}

void SkillHook::OnHidden() {
  if (Disposed) return;
  // The effect may be half way back to its pool, so it is only told that its time is up.
  if (Eff) Eff->ResetParam();
  Finish();
}

void SkillHook::Finish() {
  Disposed = true;
  if (Thrower) Thrower->AllArrived();
  DestroyComponent();
}

}  // namespace kelm
