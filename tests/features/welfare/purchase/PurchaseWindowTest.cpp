#include <gmock/gmock.h>

#include "tests/support/InWorld.h"
#include "ui/framework/WinID.h"

namespace kelm {
namespace {

class PurchaseWindow : public InWorld {
 protected:
  void Open() {
    player.Open(WinID::Purchase);
    server.Settle();
    player.Settle();
  }
};

// Another window over the top-up and gone again leaves every card as it was: its price, its diamonds and its bonus,
// and the month card's name, which a heap of diamonds does without.
TEST_F(PurchaseWindow, TheCardsKeepTheirWordsUnderAnotherWindowAndTheMonthCardIsNamed) {
  Open();
  const std::vector<std::string> before = player.Texts(WinID::Purchase);
  EXPECT_THAT(before, testing::IsSupersetOf({"Month card, 30 days", "Buy for $25.00", "First time +60"}));
  EXPECT_THAT(before, testing::Not(testing::Contains("60 diamonds")));
  player.Open(WinID::Mail);
  server.Settle();
  player.Settle();
  player.Close(WinID::Mail);
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Texts(WinID::Purchase), before);
}

}  // namespace
}  // namespace kelm
