/*
 * Makes stacks as the bag holds them and records as the server sends them, from the same id,
 * count, index and bound mark; each record is marked identified.
 */
#include "tests/features/bag/BagRows.h"

namespace kelm::BagRows {

Ptr<BagCommonItem> Stack(int id, int num, uint32_t gid, bool bound) {
  const Ptr<BagCommonItem> item = MakeBagItem<BagCommonItem>(id, num, gid);
  item->bind = bound;
  return item;
}

ProtoBuf::ItemProtoInfo Record(int id, int num, int gid, bool bound) {
  ProtoBuf::ItemProtoInfo record;
  record.set_item_id(static_cast<uint32_t>(id));
  record.set_item_num(num);
  record.set_index(gid);
  record.set_bind(bound ? 1 : 0);
  record.set_identify(true);
  return record;
}

}  // namespace kelm::BagRows
