/*
 * Times footsteps by the real clock and starts the count anew with each loop of the animation.
 * Movebase calls update after a frame's step; it works out when the next step is due and, if one
 * is due now, has PlayStep find the ground, choose a sound and play it. The same pitch shortens
 * the interval and raises the sound, so the two stay in keeping.
 */
#include "world/actors/movement/MoveEffectLogic.h"

#include "base/Checked.h"
#include "config/ConfigMgr.h"
#include "config/tables/Audio.h"
#include "config/tables/Role.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "world/actors/Actor.h"
#include "world/actors/RoleProperty.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/audio/SoundMaterial.h"

namespace kelm {
namespace {

// By the kind of ground.
const List<int> audiomove{580190001, 580190002, 580190003, 580190004};
const List<int> audioride{580190011, 580190012, 580190013, 580190014};

// The first step of each loop of the animation comes this much early.
constexpr float kLead = 0.1f;

// Compares by the order in which the enum declares its values, so one inserted between Stop and
// DownRoll would fall silent too.
bool IsSilent(enumMoveRockerState state) {
  return state >= enumMoveRockerState::Stop && state <= enumMoveRockerState::DownRoll;
}

}  // namespace

void MoveEffectLogic::Reset() {
  willExec = -1;
  nindex = -1;
}

void MoveEffectLogic::update(Actor& actor, enumMoveType moveType) {
  const Ref<Animator> animator = actor.GetAnimator();
  const enumMoveRockerState state = actor.moveForwardState();
  if (!animator || moveType == enumMoveType::MoveBySkill || IsSilent(state) || animator->IsInTransition()) return;

  const int loop = TruncateToInt(actor.GetAnimatorNormalizeTime());
  const bool isNewLoop = std::exchange(nindex, loop) != loop;
  const double now = Clock::RealTime();
  // A new loop plays nothing itself and replaces whatever step was pending. With an interval of
  // 0.4 seconds, the loop's first step sounds 0.4 - 0.1 = 0.3 seconds in, and the next ones 0.4
  // apart.
  if (!isNewLoop && now < willExec) return;

  const float pitch = actor.GetProperty()->movePitch(&actor);
  willExec = now + getInterval(actor, state, pitch);
  if (isNewLoop) {
    willExec -= kLead;
  } else {
    PlayStep(actor, pitch);
  }
}

void MoveEffectLogic::PlayStep(Actor& actor, float pitch) {
  Vec3 foothold = kZero;
  const std::optional<SoundMaterial::Area> ground = SoundMaterial::GetFootstepSound(actor.GetPosition(), foothold);
  if (!ground) return;
  const int sound = getRandomAudio(getAreaAudio(actor, ground->type));
  const int type = actor.IsMain() ? AudioMgr::Type2_player : AudioMgr::Type7_move;
  const Ref<AudioChannel> channel =
      AudioMgr::Inst().PlayEffectId(type, sound, actor.GetTransform(), 1, actor.audioRatio);
  if (channel) channel->auioSource()->pitch = pitch;
}

// An interval of 400 milliseconds at a ratio of 1.25 gives 0.32 seconds. Without a config, or with
// a ratio of 0 or less, the answer is infinity and no step falls due.
float MoveEffectLogic::getInterval(const Actor& actor, enumMoveRockerState moveState, float ratio) {
  const Ptr<RoleProperty> record = actor.GetProperty<RoleProperty>();
  if (!record || !record->config()) return kInfinity;
  const RoleBornConfig& born = *record->config();
  int milliseconds = born.walkAudioInterval;
  if (moveState == enumMoveRockerState::Back) {
    milliseconds = born.backAudioInterval;
  } else if (actor.GetCurrentState() == enumActorState::ATTACK_RUN) {
    milliseconds = born.runAudioInterval;
  }
  return ratio > 0 ? static_cast<float>(milliseconds) / 1000 / ratio : kInfinity;
}

int MoveEffectLogic::getAreaAudio(const Actor& actor, int areaType) {
  return (actor.hasRide() ? audioride : audiomove).GetOr(areaType);
}

int MoveEffectLogic::getRandomAudio(int randId) {
  const Row<AudioRandomaudioConfig> set = ConfigMgr::GetAudioRandomaudioCfg(randId);
  if (!set || set->randomAudio.IsEmpty()) return randId;
  const List<int>& sounds = set->randomAudio;
  if (randomIndex >= 0 && randomIndex < sounds.Count()) return sounds[randomIndex];
  const int start = Random::Range(1, sounds.Count());
  return randInt(sounds, start, start - 1);
}

// In {11, 0, 13, 0} with start 3 and last 2, index 3 holds 0 and is passed over, then index 0
// gives 11. An empty list skips the loop, and with it the division by its count, and gives 0.
int MoveEffectLogic::randInt(const List<int>& entries, int start, int last) {
  for (int step = 0; step < entries.Count(); ++step) {
    const int index = (start + step) % entries.Count();
    if (index == last || entries[index] != 0) return entries[index];
  }
  return 0;
}

}  // namespace kelm
