// What each member picked up in the instance, in the server's order, then the team's other members with nothing.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;
struct InstanceCharInfoItem;

// Higher quality first, then equipment, then the lower item id.
struct InstanceDropItemCmp {
  int Compare(const Ptr<BagItem>& x, const Ptr<BagItem>& y) const;
  int operator()(const Ptr<BagItem>& x, const Ptr<BagItem>& y) const { return Compare(x, y); }
};

class InstanceDropItem : public Object {
 public:
  // Stacking items of one id merge into one bag item; others keep one bag item per entry.
  void InitNetData(const DupSingleDropProto& data);
  void InitNetData(const InstanceCharInfoItem& member);
  // The first three items; the same list on every call.
  const List<Ptr<BagItem>>& sortList();

  uint64_t actorid = 0;
  std::string name;
  int32_t vocation = 0;
  int32_t sex = 0;
  List<Ptr<BagItem>> list;
  InstanceDropItemCmp cmp;

 private:
  List<Ptr<BagItem>> tmpList;
  List<uint32_t> tmpIdList;
};

class InstanceDropLib : public BaseCacheLibrary<InstanceDropItem> {
 public:
  void InitNetData(const List<DupSingleDropProto>& drops);
  Ptr<InstanceDropItem> GetItemByCid(uint64_t cid) const;
};

}  // namespace kelm
