/*
 * Shows one buff on its receiver: an effect on an anchor, changed materials, and ice for a freeze.
 * Init leads to StartEffect, at once or after a delay, and that sets the timer for the end. When
 * the time is up the buff does not clean up by itself but asks BuffMgr to remove it; StopEffect is
 * what cancels the timers and takes the visuals back.
 */
#include "combat/buffs/Buff.h"

#include "base/Text.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "config/tables/Skill.h"
#include "core/time/GameTimer.h"
#include "engine/render/Renderer.h"
#include "world/actors/Actor.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/materials/MaterialEffect.h"
#include "world/presentation/materials/MaterialStore.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

constexpr int kReplacesMaterials = 1;
constexpr int kAddsMaterials = 2;

float Seconds(uint64_t milliseconds) { return static_cast<float>(milliseconds) / 1000; }

Ref<MaterialStore> BodyStore(const Actor& actor) { return actor.GetRes()->_bodyMaterialStore; }

}  // namespace

void Buff::Init(uint32_t instId, const Row<SkillBuffConfig>& bag, uint64_t continuance, uint32_t delay,
                const Ref<Actor>& receiver) {
  mBuffStateBagInstId = instId;
  mSkillBuffConfig = bag;
  m_seconds = Seconds(continuance);
  mRecver = receiver;
  ReceiverId = receiver->GetActorId();

  const int sight = bag->effect.FindIndex([](const auto& effect) { return effect.Type == BuffMgr::breakInvisible; });
  // Whole-number division: a parameter of 5500 gives 5. It applies at once, even when the effect
  // itself is delayed.
  if (sight >= 0) receiver->BreakInvisibleScope = ParseInt(bag->effect[sight].Param).value_or(0) / 1000;

  if (delay == 0) return StartEffect();
  GameTimer::Inst().AddCallBack({this, &Buff::StartEffect}, Seconds(delay));
}

void Buff::StartEffect() {
  // Set before the check for hidden buffs, so a hidden one ends on time too. With a delay of 500
  // and a continuance of 3000 the end comes 3.5 seconds after Init.
  GameTimer::Inst().AddCallBack({this, &Buff::SelfStopBuff}, m_seconds);
  if (FightHelper::Inst().ShieldingBuff(mRecver)) return;
  PlayEffect();
  if (!Freezes()) return;
  SEIce::Add(mRecver->GetTransform(), m_seconds);
  m_iced = true;
}

void Buff::PlayEffect() {
  const SkillBuffConfig& bag = *mSkillBuffConfig;
  if (!bag.effectResources.empty()) {
    mEffect = EffectMgr::Inst().CreateEffect(bag.effectResources, Effect::kUntilRemoved);
    mRecver->AddAnchor(mEffect, bag.effectanchor);
    // A scale of 0 in the table means that the effect is sized by the receiver's radius.
    if (bag.effectScale == 0) mEffect->SetScale(Vec3(mRecver->GetRadius()));
  }

  const Ref<MaterialStore> store = BodyStore(*mRecver);
  if (!store) return;
  if (bag.shader == kReplacesMaterials) mRecver->ME->Override(store->BodyMeshRenderer, bag.shaderPth);
  if (bag.shader == kAddsMaterials) mRecver->ME->Add(store->BodyMeshRenderer, bag.shaderPth);
}

void Buff::SelfStopBuff() {
  BuffMgr::Inst().RemoveBuffStateBag(mBuffStateBagInstId, mSkillBuffConfig->stateBagID, ReceiverId);
}

void Buff::StopEffect() {
  // A buff may be stopped during its delay; without this its effect would still start afterwards.
  GameTimer::Inst().DelCallBack({this, &Buff::StartEffect});
  GameTimer::Inst().DelCallBack({this, &Buff::SelfStopBuff});
  EffectMgr::Inst().RemoveEffect(std::exchange(mEffect, nullptr));
  if (!mRecver) return;

  // Another freeze on the receiver keeps the ice until it ends too.
  if (Freezes() && !BuffMgr::Inst().IceHeld(mRecver)) SEIce::Rmv(mRecver->GetTransform());
  const int shader = mSkillBuffConfig->shader;
  if (shader == kReplacesMaterials || shader == kAddsMaterials) mRecver->ME->Reset(BodyStore(*mRecver));
}

bool Buff::Freezes() const {
  const auto isFrost = [](const auto& effect) { return effect.Type == BuffMgr::frozen; };
  // Asks for the receiver's present state as well as the table, so the answer can differ between
  // start and stop.
  return mSkillBuffConfig->effect.Exists(isFrost) && mRecver->HasBuffEffect(BuffMgr::frozen);
}

}  // namespace kelm
