/*
 * Keeps the damage rows of the instance's members and sorts them by damage dealt. A row holds only
 * its two totals and the cid. Name and vocation are looked up through InstanceMgr's CharInfoLib at
 * each call, so they follow that library's present content.
 */
#include "features/instances/InstanceSceneDataLibrary.h"

#include "features/instances/InstanceMgr.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "protocol/Instances.h"

namespace kelm {

Ptr<InstanceCharInfoItem> InstanceSceneHurtItem::item() const {
  return InstanceMgr::Inst().CharInfoLib()->GetItemByID(cid);
}

std::string InstanceSceneHurtItem::name() const {
  const auto member = item();
  return member ? member->name : std::string();
}

int InstanceSceneHurtItem::vocation() const {
  const auto member = item();
  // A member without a record counts as vocation 1.
  return member ? member->vocation : 1;
}

void InstanceSceneHurtItem::InitNetData(const DupFightDataProto& data) {
  hurt = static_cast<int64_t>(data.atk());
  hurted = static_cast<int64_t>(data.be_atk());
  cid = data.cid();
}

// The cid stays, so GetItemByID still finds the row.
void InstanceSceneHurtItem::Clear() {
  hurt = 0;
  hurted = 0;
}

int SceneDataCmp::Compare(const Ptr<InstanceSceneHurtItem>& x, const Ptr<InstanceSceneHurtItem>& y) const {
  // Compared, not subtracted, since a 64-bit difference may not fit the int returned.
  if (x->hurt == y->hurt) return 0;
  return x->hurt > y->hurt ? -1 : 1;
}

Ptr<InstanceSceneHurtItem> InstanceSceneDataLibrary::GetItemByID(uint64_t cid) const {
  return mList.Find([cid](const Ptr<InstanceSceneHurtItem>& row) { return row->cid == cid; });
}

void InstanceSceneDataLibrary::Sort() { mList.Sort(cmp); }

}  // namespace kelm
