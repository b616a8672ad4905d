/*
 * config() is null even after set_config, so readers must test it.
 */
#include "world/actors/MonsterProperty.h"

namespace kelm {

Row<MonsterMonsterConfig> MonsterProperty::config() const { return nullptr; }
void MonsterProperty::set_config(const Row<MonsterMonsterConfig>&) {}

}  // namespace kelm
