/*
 * Finds a group by its map or appends a new one; NewGroup does not look for an existing group, so
 * callers ask GetItemById first.
 */
#include "features/emblems/starsoul/StarSoulItemData.h"

#include "features/bag/BagItem.h"

namespace kelm {

Ptr<StarSoulItemData> StarSoulLib::GetItemById(int mapid) const {
  return mList.Find([mapid](const Ptr<StarSoulItemData>& group) { return group->mapID == mapid; });
}

Ptr<StarSoulItemData> StarSoulLib::NewGroup(int mapid) {
  const Ptr<StarSoulItemData> group = NewItemToEnd();
  group->mapID = mapid;
  group->list.Clear();
  return group;
}

}  // namespace kelm
