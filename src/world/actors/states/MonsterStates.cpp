/*
 * Adds what a table row cannot express: ends that depend on a blend or a frame count, a random
 * flinch, and a clock for the dead. The Enter and Exit overrides still call those of
 * AbstractState, while the Execute overrides replace the base one and so call CheckPlayAudio
 * themselves.
 */
#include "world/actors/states/MonsterStates.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "world/actors/Actor.h"

namespace kelm {
namespace {

// The one model that has three ways to flinch.
constexpr std::string_view kModelWithVariants = "mst_a_01";
constexpr int kFramesOnGuard = 300;

}  // namespace

void MonsterStateBorn::Execute() {
  CheckPlayAudio();
  // An empty position compares as less than 1.0, so the birth does not end while there is none.
  if (PositionOn(0) >= 1.0f && !CurrentAnimator->IsInTransition()) Finish();
}

void MonsterStateLeisure::Enter() {
  audioId = 0;
  AbstractState::Enter();
}

void MonsterStateDead::Execute() {
  CheckPlayAudio();
  const std::optional<float> position = PositionOn(0);
  if (!position) return;
  // Time counts only past the end of the clip, and starts again from 0 if the clip is replayed.
  if (*position <= 1) {
    m_secondsLain = 0;
    return;
  }
  m_secondsLain += Clock::DeltaTime();
  CurrentActor.TryDead(m_secondsLain);
}

void MonsterStateAttackAttacked::Enter() {
  AbstractState::Enter();
  // Name may still hold a variant from the last flinch, so it is set from the id before a new
  // draw.
  SetName(rule.id);
  if (CurrentAnimator->OwnNode().Name() == kModelWithVariants) DrawVariant();
}

void MonsterStateAttackAttacked::DrawVariant() {
  const float drawn = Random::Value();
  // About a third each: 0.2 keeps the plain clip, 0.5 gives the first variant and 0.8 the second.
  if (drawn < 0.33f) return SetExtend(FSMDefine::Extend::NONE);
  const bool first = drawn < 0.66f;
  Name = first ? "attack_attacked01" : "attack_attacked02";
  SetExtend(first ? FSMDefine::Extend::ATTACK_ATTACKED01 : FSMDefine::Extend::ATTACK_ATTACKED02);
}

void MonsterStateAttackAttacked::Execute() {
  CheckPlayAudio();
  if (!ClipHasEnded()) return;
  // An end seen during a blend is that of the flinch before this one.
  if (CurrentAnimator->IsInTransition()) return CurrentAnimator->Play(Name, 0, 0.0f);
  ChangeTo(MovesForward() ? enumActorState::ATTACK_RUN : enumActorState::ATTACK_IDLE);
}

void MonsterStateAttackAttacked::Exit() {
  audioId = 0;
  AbstractState::Exit();
  SetExtend(FSMDefine::Extend::NONE);
}

void MonsterStateAttackIdle::Enter() {
  AbstractState::Enter();
  m_frames = 0;
}

void MonsterStateAttackIdle::Execute() {
  CheckPlayAudio();
  // Calls are counted even while the clip runs. The 301st is the first that can finish, and it
  // still waits for the clip to end.
  if (++m_frames <= kFramesOnGuard || !ClipHasEnded()) return;
  m_frames = 0;
  Finish();
}

}  // namespace kelm
