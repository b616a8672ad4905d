// Every spend of diamonds counts towards both pages that reward spending, the gifts' spending rewards and the events'
// spending rounds, whichever feature took them.
#include <gmock/gmock.h>

#include <functional>

#include "features/activities/SevenDaysActivityMgr.h"
#include "features/guild/GuildData.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/welfare/WelfareData.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Missions.h"
#include "protocol/Progress.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxTradeRoad.h"
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

using ProtoBuf::PlayerAttr;

constexpr uint32_t kHundredDiamondGood = 7600011;  // a mall good sold for 100 diamonds
constexpr uint32_t kBoundDiamondGood = 7600050;    // one sold for 5 bound diamonds
constexpr uint32_t kSecondEmber = 282001002;       // an emblem reset to the first for 20 diamonds
constexpr int kStall = 660100302;                  // the seven days' market stall, on the third day
constexpr int kStallSale = 660600301;              // its box of draughts, 100 diamonds at half price
constexpr int kSmallPurse = 171300002;             // a guild envelope bought for 50 diamonds
constexpr int kMendWithDiamonds = 1;               // the second way to mend the guild's cart
constexpr uint32_t kSaltLedger = 7900101;          // trade goods whose fund is filled at 50 a diamond

// The purse and the rewards' total are read straight from the server's state, while the rounds'
// total is asked for through the client, so a reading of it costs a request and a reply.
class Spends : public InWorld {
 protected:
  // The server goes first, so that what the client has sent is answered before the client takes in
  // the answers.
  void Settle() {
    server.Settle();
    player.Settle();
  }
  uint32_t Diamonds() { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND); }
  // A verb returns 0 when it worked. A failed ASSERT leaves only this helper, and the case that
  // called it runs on.
  void Gm(const std::string& verb, const List<std::string>& args = {}) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    Settle();
  }
  uint32_t TowardsTheRewards() { return server.State<Accounts>().Playing().State<SandboxWelfarePages>().diamondsSpent; }
  // What the events' spending rounds page is told has been spent today.
  uint32_t TowardsTheRounds() {
    // The page holds only what the last reply brought, so it is asked anew and settled before the
    // count is read. With no reply held, the count is taken as 0.
    welfare.RepeatedCostInfoReq();
    Settle();
    return welfare.RepeatedCostData ? welfare.RepeatedCostData->act_info().cost_diamond_count() : 0;
  }
  WelfareData& welfare = WelfareData::Inst();
};

TEST_F(Spends, EachSpendOfDiamondsCountsTowardsTheSpendingRewardsAndTheRounds) {
  SandboxWorld& world = SandboxWorld::Of(server);
  // A case makes one spend and leaves the measuring to the loop below. The cases share one world
  // and run in this order, so what one sets up, such as a guild or a day, is still there for the
  // next.
  struct Case {
    const char* spend;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a good of the mall",
       [&] {
         ProtoBuf::Mall_BuyReq buy;
         buy.set_char_id(world.PlayerId());
         buy.set_mall_id(kHundredDiamondGood);
         buy.set_count(1);
         GameNetWork::Inst().SendDataToLogicServer(buy);
       }},
      {"a spin of the wheel",
       [] {
         ProtoBuf::OperateWelfareZhuanPanChouJiangReq spin;
         spin.set_is_five(false);
         GameNetWork::Inst().SendDataToCenterServer(spin);
       }},
      {"the experience back for diamonds",
       [] {
         ProtoBuf::PlayerGetExpBackReq take;
         take.set_cost_type(2);
         GameNetWork::Inst().SendDataToCenterServer(take);
       }},
      {"a relive where one fell",
       [&] {
         // The fall is settled before the relive is asked for, so that the request comes from a
         // role already down.
         world.SetPlayerHealth(0);
         Settle();
         ProtoBuf::PlayerReliveRequest relive;
         relive.set_playerId(world.PlayerId());
         relive.set_reliveType(ProtoBuf::PlayerReliveRequest::Type::enRelive_inplace);
         GameNetWork::Inst().SendDataToLogicServer(relive);
       }},
      {"the bounty board's refreshes past the free ones",
       [&] {
         // The loop below has just filled the purse to 1000, so an untouched 1000 after three
         // refreshes shows that none was charged. Only the fourth is the spend that is measured.
         for (int i = 0; i < 3; ++i) GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::CGRefreshBountyMissionReq());
         Settle();
         EXPECT_EQ(Diamonds(), 1000u) << "the first three are free";
         GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::CGRefreshBountyMissionReq());
       }},
      {"a good of bound diamonds, paid in diamonds for want of them",
       [&] {
         // With no bound diamonds left, the price of 5 has to come out of the purse that the test
         // watches.
         world.SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 0);
         ProtoBuf::Mall_BuyReq buy;
         buy.set_char_id(world.PlayerId());
         buy.set_mall_id(kBoundDiamondGood);
         buy.set_count(1);
         GameNetWork::Inst().SendDataToLogicServer(buy);
       }},
      {"an emblem's reset",
       [&] {
         ASSERT_TRUE(BagRows::Stock(server, kSecondEmber, 1));
         ProtoBuf::EmblemResetReq reset;
         ProtoBuf::EmblemItem& emblem = reset.item_list().Emplace();
         emblem.set_itemId(kSecondEmber);
         emblem.set_itemNum(1);
         GameNetWork::Inst().SendDataToCenterServer(reset);
       }},
      {"the seven days' sale",
       [&] {
         // The stall belongs to the third day, so the role is brought to that day before it buys.
         Gm("sevenday", {"3"});
         SevenDaysActivityMgr::Inst().RequestDaysAwards(kStall, kStallSale);
       }},
      {"a purse sent to the guild",
       [&] {
         Gm("guildlead", {"Greenhollow"});
         GuildData::Inst().UnionPersonalSendReq(kSmallPurse);
       }},
      {"the guild's cart mended with diamonds",
       [&] {
         Gm("guildlead", {"Greenhollow"});
         Gm("escortguild");
         EscortMgr::Inst().RequestEscortRepair(kMendWithDiamonds);
       }},
      {"the trade goods' fund filled with diamonds",
       [&] {
         ASSERT_TRUE(BagRows::Stock(server, kSaltLedger, 1));
         const auto goods = SandboxTradeRoad::GoodsPlace(SandboxBag::Of(server));
         ASSERT_TRUE(goods);
         // The fund starts at 1000, and 80 diamonds at 50 each add 4000, which makes 5000.
         SandboxTradeRoad::SetFund(server, *goods, 1000);
         TradeRoadMgr::Inst().ExchangeTradeRoadRequest(80, static_cast<int>(kSaltLedger), false);  // the 4000 missing
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spend);
    // A full purse for each case keeps an earlier spend from leaving too little for the next, and
    // gives the 1000 that the spend is reckoned from.
    world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
    Settle();
    // Both totals run on from case to case, so they are noted before the spend and only their
    // growth is compared.
    const uint32_t rewards = TowardsTheRewards();
    const uint32_t rounds = TowardsTheRounds();
    c.make();
    Settle();
    // The mall's good, for example, leaves 900 of the 1000, so 100 was spent and both totals must
    // have grown by 100.
    const uint32_t spent = 1000 - Diamonds();
    // A refused request would spend 0 and move neither total, and the two comparisons below would
    // then pass with nothing tested. It also catches a case whose own ASSERT returned early, since
    // that leaves only the lambda.
    ASSERT_GT(spent, 0u) << "the spend was made";
    EXPECT_EQ(TowardsTheRewards() - rewards, spent);
    EXPECT_EQ(TowardsTheRounds() - rounds, spent);
  }
}

}  // namespace
}  // namespace kelm
