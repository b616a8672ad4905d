// The auction house as the server keeps it, the same for every role: the listings of the bots and of the roles, and
// what each role watches. A role's listing at a fair price is bought by a bot a while after it goes on sale, on the
// server's clock; a dearer one waits for a real buyer until its time runs out.
//
//   SandboxAuction& auction = SandboxAuction::Of(server);
//   auction.ListForBot(server, ada, sword, 1200, SandboxAuction::kGold);
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "protocol/Records.h"
#include "protocol/Trade.h"

namespace kelm {

class SandboxServer;
struct SandboxPerson;
struct SandboxRole;

struct SandboxListing {
  uint64_t globalId = 0;
  uint64_t sellerId = 0;
  std::string sellerName;
  Ptr<SandboxRole> seller;  // nothing for a bot
  ItemProtoInfo item;       // what is left of it
  uint64_t price = 0;       // of one piece
  uint32_t moneyType = 0;
  double endsAt = 0;  // on the server's clock
};

// The price rule of an item: what the house suggests, its bounds, and the price its steps are reckoned from.
struct SandboxPriceRule {
  uint32_t sellPrice = 0;
  uint32_t minPrice = 0;
  uint32_t maxPrice = 0;
  uint32_t fixPrice = 0;
};

class SandboxAuction {
 public:
  static constexpr uint32_t kGold = 1;
  static constexpr uint32_t kDiamond = 2;
  static constexpr int kPageSize = 5;
  static constexpr int kMostOnSale = 30;
  static constexpr double kListingSeconds = 12 * 3600;
  // How long a role's listing at a fair price waits for a bot.
  static constexpr double kBotBuysAfter = 90;
  // What a diamond is worth in coins at the house: a silver piece.
  static constexpr uint64_t kCopperPerDiamond = 100;

  // Stocked with the bots' goods on first use.
  static SandboxAuction& Of(SandboxServer& server);

  // The worth of one piece in coins: ten times what the shop pays, a tenth more for each refining level.
  static uint64_t WorthInCopper(uint32_t itemId, uint32_t refineLevel);
  // The rule of a sale, which is in diamonds: the worth in coins at the house's rate, never below one diamond.
  static SandboxPriceRule RuleOf(uint32_t itemId, uint32_t refineLevel);
  // What the seller keeps of a sale: the total less the house's fee, as the sale panel showed it.
  static uint64_t Proceeds(uint64_t total);

  SandboxListing& ListForBot(const SandboxPerson& bot, const ItemProtoInfo& item, uint64_t price, uint32_t moneyType,
                             double now);
  // A role's own, which a bot buys kBotBuysAfter later.
  SandboxListing& ListForRole(SandboxServer& server, const Ptr<SandboxRole>& role, const ItemProtoInfo& item,
                              uint64_t price, uint32_t moneyType);
  // A bot buys it now, pays its seller and tells it by letter what sold and for how much; false when it is no longer
  // on sale.
  bool BotBuys(SandboxServer& server, uint64_t globalId);
  // As the bots buy by themselves: only a listing whose piece costs no more than the house suggests in its money.
  bool BuyIfFair(SandboxServer& server, uint64_t globalId);
  static bool IsFair(const SandboxListing& listing);
  // Gives the playing role back what of its own has run out of time.
  void ReturnExpired(SandboxServer& server);

  // As the client sees it: time left from now, and the viewer's watch mark.
  ProtoBuf::AuctioneerItemData Shown(const SandboxListing& listing, uint64_t viewer, double now) const;
  int OnSaleBy(uint64_t roleId) const;

  std::map<uint64_t, SandboxListing> listings;     // by global id
  std::map<uint64_t, std::set<uint64_t>> watched;  // by role id
  uint64_t nextId = 7700001;
  bool stocked = false;
};

}  // namespace kelm
