#include "tests/support/BagRows.h"

#include "protocol/Common.h"
#include "protocol/Records.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/TestServer.h"

namespace kelm {

namespace {
constexpr uint32_t kAttack = 11;
}  // namespace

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

bool BagRows::Stock(TestServer& server, uint32_t item, int count, bool bound) {
  ProtoBuf::ItemProtoInfo stack;
  stack.set_item_id(item);
  stack.set_item_num(count);
  stack.set_bind(bound ? 1 : 0);
  const bool kept = SandboxBag::Of(server).Gain(server, stack);
  server.Settle();
  return kept;
}

}  // namespace kelm
