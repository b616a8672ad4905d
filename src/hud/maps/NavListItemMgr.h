// The guide entries of the map window's open category, made anew whenever a category opens.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Math.h"
#include "core/ISingleton.h"
#include "core/collections/BaseCacheLibrary.h"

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

class NavListItemLibaray : public BaseCacheLibrary<NavListItemData> {};

class NavListItemMgr : public ISingleton<NavListItemMgr> {
 public:
  NavListItemLibaray& NavListItemLibaray() { return m_NavListItemLibaray; }

 private:
  kelm::NavListItemLibaray m_NavListItemLibaray;
};

}  // namespace kelm
