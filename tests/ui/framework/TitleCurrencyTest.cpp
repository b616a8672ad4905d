// The purse that windows show in their title.
#include <gmock/gmock.h>

#include "tests/support/InWorld.h"

namespace kelm {
namespace {

TEST_F(InWorld, APursesGoldPlusOpensTheMallAtTheCoinPouch) {
  player.Open(WinID::Emblem).Tap("goldItem");
  EXPECT_TRUE(player.Shows(WinID::Mall));
  EXPECT_TRUE(player.Sees("Coin Pouch"));
}

}  // namespace
}  // namespace kelm
