#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxAuction.h"
#include "sandbox/server/SandboxMail.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

// A letter for a sale in coins names the gold, silver and copper that count, and leaves out those that are nothing.
TEST_F(InWorld, ASaleInCoinsIsToldInTheCoinsThatCount) {
  constexpr uint32_t kMoonpetal = 180102002;
  ItemProtoInfo petal;
  petal.set_item_id(kMoonpetal);
  petal.set_item_num(1);
  SandboxAuction& auction = SandboxAuction::Of(server);
  const uint64_t id =
      auction.ListForRole(server, server.State<Accounts>().playing, petal, 10'200, SandboxAuction::kGold).globalId;
  ASSERT_TRUE(auction.BotBuys(server, id));
  const auto& letters = SandboxMail::Of(server).letters;
  ASSERT_FALSE(letters.empty());
  EXPECT_EQ(letters.rbegin()->second.content.str(),
            "Your Moonpetal sold for 1 gold 2 silver. After the house's 5% you received 96 silver 90 copper.");
}

}  // namespace
}  // namespace kelm
