/*
 * Looks members up by a walk through the list, so the first match wins, and gathers their ids in
 * list order.
 */
#include "features/instances/InstanceCharInfoLibrary.h"

namespace kelm {

Ptr<InstanceCharInfo> InstanceCharInfoLibrary::GetItemByID(uint64_t cid) const {
  return mList.Find([cid](const Ptr<InstanceCharInfo>& member) { return member->cid == cid; });
}

List<uint64_t> InstanceCharInfoLibrary::MemberIds() const {
  List<uint64_t> ids;
  for (const Ptr<InstanceCharInfo>& member : mList) ids.Add(member->cid);
  return ids;
}

}  // namespace kelm
