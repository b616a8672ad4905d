#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxAuction.h"
#include "sandbox/server/SandboxMail.h"
#include "sandbox/server/SandboxWorld.h"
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
  EXPECT_EQ(
      letters.rbegin()->second.content.str(),
      "Your Moonpetal sold for 1 gold 2 silver. The house's fee of 5% came to 5 silver 10 copper, so you received "
      "96 silver 90 copper.");
}

// The bots ask what their things are worth: in coins, whole silver pieces between the worth in copper and twice it;
// in diamonds, within the band that the house suggests to a role.
TEST_F(InWorld, TheBotsListingsKeepToWhatTheirThingsAreWorth) {
  SandboxAuction& auction = SandboxAuction::Of(server);
  int bots = 0;
  for (const auto& [id, listing] : auction.listings) {
    if (listing.sellerId == SandboxWorld::Of(server).PlayerId()) continue;
    ++bots;
    const uint32_t item = listing.item.item_id();
    if (listing.moneyType == SandboxAuction::kGold) {
      const uint64_t worth = SandboxAuction::WorthInCopper(item, 0);
      EXPECT_GE(listing.price, worth) << item;
      EXPECT_LE(listing.price, 2 * worth) << item;
      EXPECT_EQ(listing.price % 100, 0u) << item << ": the house shows coins to the silver piece";
    } else {
      const SandboxPriceRule rule = SandboxAuction::RuleOf(item, 0);
      EXPECT_GE(listing.price, rule.minPrice) << item;
      EXPECT_LE(listing.price, rule.maxPrice) << item;
    }
  }
  EXPECT_GT(bots, 12);
}

}  // namespace
}  // namespace kelm
