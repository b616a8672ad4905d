// An entry of the map window's guide: a person or a creature of the map, and where to walk to reach them.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Math.h"

namespace kelm {

enum class enumMapFindCrossType;

class NavListItemData : public Object {
 public:
  std::string name;
  enumMapFindCrossType type;  // Monster or NPC
  int id = 0;
  int mapId = 0;
  Any data;        // the NPC's or the monster's placement
  Vec3 v = kZero;  // where to walk
  bool isTransNpc = false;
};

}  // namespace kelm
