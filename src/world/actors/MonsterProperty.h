// A monster's attributes.
#pragma once

#include "config/Row.h"
#include "world/actors/Property.h"

namespace kelm {

struct MonsterMonsterConfig;

class MonsterProperty : public Property {
 public:
  Row<MonsterMonsterConfig> config() const;
  void set_config(const Row<MonsterMonsterConfig>& row);
};

}  // namespace kelm
