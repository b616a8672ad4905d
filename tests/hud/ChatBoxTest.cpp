#include "tests/support/InWorld.h"
#include "ui/framework/WinID.h"

namespace kelm {
namespace {

TEST_F(InWorld, TheBagButtonOpensTheBag) {
  player.Tap("Bag");
  EXPECT_TRUE(player.Shows(WinID::Package));
}

}  // namespace
}  // namespace kelm
