// The star soul items of one map, or of none: a group of the star soul window.
#pragma once

#include "base/List.h"
#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

class BagItem;

class StarSoulItemData : public Object {
 public:
  int mapID = 0;  // 0 for the items that mark no place
  List<Ptr<BagItem>> list;
};

// The groups in the order of their making. A group taken back from the cache comes empty.
class StarSoulLib : public BaseCacheLibrary<StarSoulItemData> {
 public:
  Ptr<StarSoulItemData> GetItemById(int mapid) const;
  Ptr<StarSoulItemData> NewGroup(int mapid);
};

}  // namespace kelm
