/*
 * Builds bag stacks and server item records from plain numbers, so that tests need not fill in
 * each field. The builders only return values, while stocking goes through the sandbox's own bag
 * and so changes the server's state.
 */
#include "tests/support/BagRows.h"

#include "protocol/Common.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/TestServer.h"

namespace kelm {

namespace {
constexpr uint32_t kAttack = 11;
}  // namespace

// Leaves index and bind unset, so a test that needs a bag slot id or a bound sword sets them on
// the result.
ProtoBuf::ItemProtoInfo BagRows::IronSword(uint32_t attack, int refineLevel) {
  ProtoBuf::ItemProtoInfo sword;
  sword.set_item_id(kIronSword);
  sword.set_item_num(1);
  sword.set_identify(true);
  sword.set_refinelv(refineLevel);
  ProtoBuf::Attr value;
  value.set_AttrNum(kAttack);
  value.set_Attrvalue(attack);
  sword.baseattr().Add(value);
  return sword;
}

Ptr<BagCommonItem> BagRows::Stack(int id, int num, uint32_t gid, bool bound) {
  const Ptr<BagCommonItem> item = MakeBagItem<BagCommonItem>(id, num, gid);
  item->bind = bound;
  return item;
}

ProtoBuf::ItemProtoInfo BagRows::Record(int id, int num, int gid, bool bound) {
  ProtoBuf::ItemProtoInfo record;
  record.set_item_id(static_cast<uint32_t>(id));
  record.set_item_num(num);
  record.set_index(gid);
  record.set_bind(bound ? 1 : 0);
  record.set_identify(true);
  return record;
}

bool BagRows::Stock(TestServer& server, uint32_t item, int count, bool bound) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(item);
  stack.set_item_num(count);
  stack.set_bind(bound ? 1 : 0);
  const bool kept = SandboxBag::Of(server).Gain(server, stack);
  // Runs whether or not the bag took the stack, so the result is returned only after the server
  // has settled.
  server.Settle();
  return kept;
}

}  // namespace kelm
