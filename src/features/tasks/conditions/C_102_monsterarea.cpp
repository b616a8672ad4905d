/*
 * Tells the server when the player stands in the condition's area and none of its monsters is
 * there. Movement, a tap and checkMapCreat all lead to MoveUpdate, which shares one timer among
 * them. It returns false on every path, even after a report.
 */
#include "config/quests/TaskComplex.h"
#include "engine/scene/Clock.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/conditions/C_101_monster.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"

namespace kelm {

namespace {

constexpr float kCheckInterval = 1;

}  // namespace

TASK_CONDITION(C_102_monsterarea, 102);

bool C_102_monsterarea::MoveUpdate(TaskComplex& tc) {
  const double now = Clock::RealTime();
  if (now - _lastTime < kCheckInterval) return false;
  // The time is taken before the area is tested, so a check outside uses up the second too: a
  // player who enters 0.3 seconds later waits the other 0.7.
  _lastTime = now;
  if (tc.param1_3 == 0 || !GameData::isInArea(tc.param1_3)) return false;
  if (MonsterPresent(tc.id_1)) return false;
  TaskNet::TryNPC(tc.id(), static_cast<uint64_t>(tc.param1_3), tc.type_0);
  TaskNet::id2Server0(-1);
  return false;
}

std::string C_102_monsterarea::mapName(const TaskComplex& tc) { return _mapbyarea(tc.param1_3); }

Ref<SceneSprite> C_102_monsterarea::checkMapCreat(TaskComplex& tc, Ref<SceneSprite>) {
  MoveUpdate(tc);
  return {};
}

}  // namespace kelm
