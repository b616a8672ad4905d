/*
 * Adds an item to the instance manager's library for each given group that it does not find there,
 * and leaves the ones it finds as they are.
 */
#include "tests/support/InstanceRows.h"

#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceMgr.h"

namespace kelm {

void KnowInstanceGroups(std::initializer_list<int> groups) {
  const auto library = InstanceMgr::Inst().InstanceGroupLibrary();
  for (const int id : groups) {
    if (!library->getGroupItemByID(id)) library->NewItemToEnd()->InitToNew(id);
  }
}

}  // namespace kelm
