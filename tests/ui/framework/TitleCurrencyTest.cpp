// The purse that windows show in their title.
#include <gmock/gmock.h>

#include "protocol/Attributes.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

TEST_F(InWorld, APurseFollowsTheGoldAndItsPlusOpensTheMallAtTheCoinPouch) {
  player.Open(WinID::Emblem);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 98765432);
  server.Settle();
  EXPECT_TRUE(player.Sees("9,876"));
  player.Tap("goldItem");
  EXPECT_TRUE(player.Shows(WinID::Mall));
  EXPECT_TRUE(player.Sees("Coin Pouch"));
}

}  // namespace
}  // namespace kelm
