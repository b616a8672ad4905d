// What the sandbox's bag refuses: a buy-back into a bag with no grid free.
#include "features/bag/BagMgr.h"
#include "protocol/Attributes.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

constexpr uint32_t kSword = 190201001;

TEST_F(InWorld, ABuyBackIntoAFullBagIsRefusedAndKeepsThePiece) {
  SandboxBag& bag = SandboxBag::Of(server);
  while (const std::optional<int> place = bag.FreePlace()) {
    ProtoBuf::ItemProtoInfo piece = SandboxBag::Piece(kSword);
    piece.set_index(*place);
    bag.items[*place] = piece;
  }
  bag.buyBack.Add(SandboxBag::Piece(kSword));
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 100'000);  // gold enough to pay
  BagMgr::Inst().RequestRecycleItem(1);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_EQ(bag.buyBack.Count(), 1);
}

}  // namespace
}  // namespace kelm
