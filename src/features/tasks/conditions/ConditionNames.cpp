/*
 * Turns config ids into names for the tracker texts, with one lookup per table. A missing row
 * gives the id in digits, so the text shows a number and not a gap. An id of 0 is not treated
 * apart; the conditions test for it before they call.
 */
#include "features/tasks/conditions/ConditionNames.h"

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Item.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Thing.h"

namespace kelm::ConditionNames {

std::string Item(int id) {
  const auto row = ConfigMgr::GetItemItemCfg(id);
  return row ? row->name : std::to_string(id);
}

std::string Monster(int id) {
  const auto row = ConfigMgr::GetMonsterMonsterCfg(id);
  return row ? row->monsterName : std::to_string(id);
}

std::string Npc(int id) {
  const auto row = ConfigMgr::GetNpcNpcCfg(id);
  return row ? row->npcName : std::to_string(id);
}

std::string Collect(int id) {
  const auto row = ConfigMgr::GetThingCollectCfg(id);
  return row ? row->name : std::to_string(id);
}

std::string Area(int id) {
  const auto row = ConfigMgr::GetAreaAreaCfg(id);
  return row ? row->name : std::to_string(id);
}

// With no row for 12 the result is "12". The name column differs between the tables, here
// duplicateName.
std::string Duplicate(int id) {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(id);
  return row ? row->duplicateName : std::to_string(id);
}

}  // namespace kelm::ConditionNames
