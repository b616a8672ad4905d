// One line of a task dialogue. In a cell it is "speaker=text".
#pragma once

#include <string>

#include "config/Row.h"

namespace kelm {

struct MonsterMonsterConfig;
struct NpcNpcConfig;

struct TaskMsg {
  int id = 0;  // 0 is the player; otherwise an NPC or, when there is no such NPC, a monster
  std::string msg;
  Row<NpcNpcConfig> npc;
  Row<MonsterMonsterConfig> monster;
};

}  // namespace kelm
