/*
 * Turns the server's pick-up records into one row per character, each with a list of bag items.
 * The library adds the rows of the records first and then walks the current team, giving an empty
 * row to a member whose id no row has yet, so the records must go in before the team. Rows are
 * reused, and filling one first hands its old items back to the bag's cache.
 */
#include "features/instances/InstanceDropLib.h"

#include <unordered_map>
#include <unordered_set>

#include "base/Text.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Instances.h"
#include "protocol/Records.h"

namespace kelm {
namespace {

constexpr int kShownItems = 3;

}  // namespace

int InstanceDropItemCmp::Compare(const Ptr<BagItem>& x, const Ptr<BagItem>& y) const {
  if (x->Quality() != y->Quality()) return x->Quality() > y->Quality() ? -1 : 1;
  if (x->IsEquipItem() != y->IsEquipItem()) return x->IsEquipItem() ? -1 : 1;
  if (x->id() != y->id()) return x->id() < y->id() ? -1 : 1;
  return 0;
}

void InstanceDropItem::InitNetData(const DupSingleDropProto& data) {
  actorid = data.charid();
  name = RepairUtf8(data.name());
  vocation = data.prof();
  sex = data.sex();
  BagMgr& bag = BagMgr::Inst();
  bag.MoveToCache(list);
  tmpIdList.Clear();
  // The pieces of each id over the whole list, summed once, so that merging stacks stays linear in the entries.
  std::unordered_map<uint32_t, int64_t> totals;
  // With entries of id 7 for 3 pieces, id 9 for 1 and id 7 for 5, totals holds 8 for id 7. If 7
  // stacks, its first entry gets 8 - 0 = 8 pieces and its later one is skipped.
  for (const auto& entry : data.pick()) totals[entry.item_id()] += entry.item_num();
  std::unordered_map<uint32_t, int64_t> before;  // pieces of each id in the entries already passed
  std::unordered_set<uint32_t> merged;           // what tmpIdList holds
  for (const auto& entry : data.pick()) {
    const uint32_t id = entry.item_id();
    const int64_t passed = before[id];
    before[id] = passed + entry.item_num();
    if (merged.contains(id)) continue;
    const auto item =
        bag.NewBagItemFromId(static_cast<int>(id), static_cast<int>(entry.item_num()), ItemBindType::OutBind);
    // The entry's pieces are already in `before`, so if a later entry of this id does give an
    // item, that item counts from its own entry on.
    if (!item) continue;
    item->InitNetData(entry);
    if (item->OverLap() > 1) {
      // This entry and every later one of the same id.
      item->num = static_cast<int>(totals[id] - passed);
      tmpIdList.Add(id);
      merged.insert(id);
    }
    list.Add(item);
  }
}

void InstanceDropItem::InitNetData(const InstanceCharInfoItem& member) {
  actorid = member.cid;
  name = member.name;
  vocation = member.vocation;
  sex = member.sex;
  BagMgr::Inst().MoveToCache(list);
}

const List<Ptr<BagItem>>& InstanceDropItem::sortList() {
  // The cut is made in tmpList, so `list` keeps its items: with five, RemoveRange(3, 2) drops the
  // last two from the copy.
  tmpList = list;
  if (tmpList.Count() > kShownItems) tmpList.RemoveRange(kShownItems, tmpList.Count() - kShownItems);
  return tmpList;
}

void InstanceDropLib::InitNetData(const List<DupSingleDropProto>& drops) {
  for (const auto& drop : drops) NewItemToEnd()->InitNetData(drop);
  const auto& team = UITeamMgr::Inst().TeamInfoLib();
  if (!team) return;
  for (const auto& member : *team) {
    if (!GetItemByCid(member->cid)) NewItemToEnd()->InitNetData(*member);
  }
}

Ptr<InstanceDropItem> InstanceDropLib::GetItemByCid(uint64_t cid) const {
  return mList.Find([cid](const Ptr<InstanceDropItem>& drop) { return drop->actorid == cid; });
}

}  // namespace kelm
