/*
 * Picks one resting monster at random, forces it into its leisure state and plays its rest sound
 * from where it stands. If none qualifies, the period stays as it was and the next run looks
 * again.
 */
#include "world/presentation/ambient/MonsterLeisure.h"

#include "config/tables/Monster.h"
#include "engine/scene/Random.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/MonsterProperty.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kOrdinaryMonster = 1;
constexpr float kNoticeDistance = 15;
constexpr int kShortestPeriod = 5;
constexpr int kLongestPeriod = 9;

bool MayRest(const Ref<Actor>& monster) {
  const Row<MonsterMonsterConfig>& row = monster->GetProperty<MonsterProperty>()->config();
  // An empty row rules the monster out before the row is read.
  return row && row->parentType == kOrdinaryMonster && monster->GetCurrentState() == enumActorState::IDLE &&
         monster->_dis_player < kNoticeDistance;
}

}  // namespace

MonsterLeisure::MonsterLeisure() { period = kShortestPeriod; }

void MonsterLeisure::exec(double) {
  const List<Ref<Actor>> idle = ActorMgr::Inst().GetActorList(enumSceneSpriteType::MONSTER).Where(MayRest);
  if (idle.IsEmpty()) return;
  const Ref<Actor> monster = idle[Random::Range(0, idle.Count())];
  monster->EnforceChangeState(enumActorState::LEISURE, 0, true);
  const int sound = monster->GetProperty<MonsterProperty>()->config()->restAudio;
  AudioMgr::Inst().PlayEffectId(AudioMgr::Type8_monsterIdle, sound, monster->GetTransform());
  // The upper bound is left out of the range, hence the 1: the next wait is 5, 6, 7, 8 or 9
  // seconds.
  period = Random::Range(kShortestPeriod, kLongestPeriod + 1);
}

}  // namespace kelm
