/*
 * Looks up members by a linear search over the cached list, and gathers their ids in list order.
 */
#include "features/shared/members/InstanceCharInfoLibrary.h"

#include "features/shared/members/InstanceCharInfoItem.h"

namespace kelm {

Ptr<InstanceCharInfoItem> InstanceCharInfoLibrary::GetItemByID(uint64_t cid) const {
  // Entries are read without a null test, so the list must hold real records only.
  return mList.Find([cid](const Ptr<InstanceCharInfoItem>& member) { return member->cid == cid; });
}

Ptr<InstanceCharInfoItem> InstanceCharInfoLibrary::GetLeader() const {
  return mList.Find([](const Ptr<InstanceCharInfoItem>& member) { return member->isLeader; });
}

List<uint64_t> InstanceCharInfoLibrary::MemberIds() const {
  List<uint64_t> ids;
  for (const Ptr<InstanceCharInfoItem>& member : mList) ids.Add(member->cid);
  return ids;
}

}  // namespace kelm
