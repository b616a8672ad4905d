/*
 * Walks a companion after its leader, and creates one when an effect of type 107 runs.
 * TnpcFollow_107 builds the monster and hands it to SetData on a new component of the effect
 * holder. From then on _update moves it, and Remove gives it back to ActorMgr.
 */
#include "world/scene/triggers/ActorFollow.h"

#include "config/ConfigMgr.h"
#include "config/tables/Effect.h"
#include "config/tables/Monster.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Layer.h"
#include "protocol/Attributes.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/scene/triggers/BaseTrigger.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {
namespace {

// Companions keep different distances, so that they do not stand in one another.
constexpr uint32_t kDistances = 4;
uint32_t followersSoFar = 0;

constexpr float kIgnoredHeight = 2;
constexpr float kGroundSearchDepth = 8;
constexpr float kGroundSearchHeight = 3;
const Vec3 kBesidePlayer{1, 0, 1};

}  // namespace

void ActorFollow::SetData(const Ref<Actor>& follower, const Ref<Actor>& leader) {
  actor = follower;
  actor->ratioRotate = 0;
  followed = leader;
  // Distances start at 1, so five companions in a row get 1, 2, 3, 4 and 1. The counter is shared
  // by all of them and is not set back when one leaves.
  distance += followersSoFar++ % kDistances;
}

// Without a leader the follower is its own target, so the way to go is zero.
Vec3 ActorFollow::targetPoint() const { return (followed ? followed : actor)->GetPosition(); }

void ActorFollow::_update() {
  if (!actor) return;
  const Vec3 way = targetPoint() - actor->GetPosition();
  const bool behind = Length(ActorMgr::normal(way, kIgnoredHeight)) > distance;
  SetRunning(behind);
  if (!behind) return;

  actor->LookPoint(targetPoint());
  // The step uses the leader's speed, so the companion keeps pace when that changes. At speed 5
  // and 0.02 seconds it moves 0.1.
  Vec3 next = actor->GetPosition() + Normalized(way) * followed->GetMoveSpeed() * Clock::DeltaTime();
  actor->SetPositionMap(next, kGroundSearchDepth, false, kGroundSearchHeight);
}

void ActorFollow::SetRunning(bool running) {
  ActorLogicState& state = *actor->GetLogicState();
  // Leaves early when nothing changes, so that the run or idle switch is made once and not at each
  // update.
  if (state.GetLogicState(enumActorLogicState::Move) == running) return;
  if (running) actor->ToRun();
  state.SetLogicState(enumActorLogicState::Move, running);
  if (!running) actor->ToIdle();
}

void ActorFollow::Remove() {
  // The field is emptied as the actor is handed over, so a second Remove does nothing and _update
  // stops at its first test.
  if (actor) ActorMgr::Inst().RemoveActorUI(std::exchange(actor, nullptr));
}

// A monster of that row joins the main player.
class TnpcFollow_107 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override;
};
TRIGGER(TnpcFollow_107, 107);

void TnpcFollow_107::Run(const EffectEffectConfig& effect) {
  const Row<MonsterMonsterConfig> row = ConfigMgr::GetMonsterMonsterCfg(effect.eparam[0]);
  if (!row) {
    Log::Error("EffectTrigger has no monster of npc id={0}", effect.eparam[0]);
    return;
  }
  ActorMgr& actors = ActorMgr::Inst();
  const Ref<Player> player = actors.GetPlayerMain();
  // Tested before the actor is created, so that none is left standing without a leader.
  if (!player) return;

  const Ref<Actor> follower = actors.CreatActorUI(enumSceneSpriteType::MONSTER, Layer::kActor, enumActorShowType::UI);
  const auto attributes = Cast<MonsterProperty>(follower->GetProperty());
  attributes->set_config(row);
  attributes->SetAttr(static_cast<int>(MonsterAttr::M_MSPEED), player->GetProperty()->uspeed());
  attributes->Update();
  follower->ToIdle();
  // About 1.41 away on the flat, which is more than the smallest following distance of 1 and less
  // than the next, 2.
  follower->SetPosition(player->GetPosition() + kBesidePlayer);
  // The id and type are what EffectTrigger's removal functions later look for.
  EffectTrigger::AddComponent<ActorFollow>(effect.effectId, effect.effectType)->SetData(follower, player);
}

}  // namespace kelm
