/*
 * Leads the player to the monsters of a condition and writes their name and number into the
 * tracker's text. The routing, the stop of the automatic fight and the presence test are small
 * protected helpers, because the area kinds derived from this class combine them differently.
 * Nothing is counted here: a tap only chooses between the area and the monster as the goal.
 */
#include "features/tasks/conditions/C_101_monster.h"

#include "combat/autofight/FightHelper.h"
#include "config/quests/TaskComplex.h"
#include "features/tasks/conditions/ConditionNames.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

TASK_CONDITION(C_101_monster, 101);

void C_101_monster::StopAutoFight() { FightHelper::Inst().StopPlayerAutoFight(); }

void C_101_monster::RouteToArea(const TaskComplex& tc) {
  MapFindCross::Inst().StartArea(tc.param1_3, tc.fly(), mapDuplicateMsgid);
}

void C_101_monster::RouteToMonster(const TaskComplex& tc) {
  MapFindCross::Inst().StartMonster(tc.id_1, enumMapFindCrossType::MonsterTask, tc.fly(), mapDuplicateMsgid);
}

bool C_101_monster::MonsterPresent(int monsterId) {
  return static_cast<bool>(ActorMgr::Inst().GetMonsterbyId(monsterId));
}

void C_101_monster::Dotracker(TaskComplex& tc) {
  // The call is virtual: for C_102_monsterarea, which inherits this method, a tap thus also runs
  // the area check that may report to the server.
  MoveUpdate(tc);
  StopAutoFight();
  // The area is the goal only while the player is outside it and no such monster is present. A
  // monster already in sight is approached directly, even from outside.
  if (tc.param1_3 != 0 && !GameData::isInArea(tc.param1_3) && !MonsterPresent(tc.id_1)) return RouteToArea(tc);
  RouteToMonster(tc);
}

std::string C_101_monster::uvc(const std::string& s, const TaskComplex& tc) {
  return onExec(s, tc.id_1, tc.finValue_2, 0);
}

std::string C_101_monster::onExec(const std::string& s, int uid, int vid, int) {
  // A monster id of 0 keeps the name's placeholder, but the number is filled in even when it is 0.
  return replacev(uid == 0 ? s : replaceu(s, ConditionNames::Monster(uid)), vid);
}

bool C_101_monster::relationID(const TaskComplex& tc, int sceneConfigId) { return sceneConfigId == tc.id_1; }

std::string C_101_monster::mapName(const TaskComplex& tc) { return _mapbymonster(tc.id_1); }

}  // namespace kelm
