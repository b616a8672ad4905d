// Every spend of diamonds counts towards both pages that reward spending, the gifts' spending rewards and the events'
// spending rounds, whichever feature took them.
#include <gmock/gmock.h>

#include <functional>

#include "features/welfare/WelfareData.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Missions.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxWelfarePages.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

using ProtoBuf::PlayerAttr;

constexpr uint32_t kHundredDiamondGood = 7600011;  // a mall good sold for 100 diamonds
constexpr uint32_t kBoundDiamondGood = 7600050;    // one sold for 5 bound diamonds

class Spends : public InWorld {
 protected:
  void Settle() {
    server.Settle();
    player.Settle();
  }
  uint32_t Diamonds() { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND); }
  uint32_t TowardsTheRewards() { return server.State<Accounts>().Playing().State<SandboxWelfarePages>().diamondsSpent; }
  // What the events' spending rounds page is told has been spent today.
  uint32_t TowardsTheRounds() {
    welfare.RepeatedCostInfoReq();
    Settle();
    return welfare.RepeatedCostData ? welfare.RepeatedCostData->act_info().cost_diamond_count() : 0;
  }
  WelfareData& welfare = WelfareData::Inst();
};

TEST_F(Spends, EachSpendOfDiamondsCountsTowardsTheSpendingRewardsAndTheRounds) {
  SandboxWorld& world = SandboxWorld::Of(server);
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
         world.SetPlayerHealth(0);
         Settle();
         ProtoBuf::PlayerReliveRequest relive;
         relive.set_playerId(world.PlayerId());
         relive.set_reliveType(ProtoBuf::PlayerReliveRequest::Type::enRelive_inplace);
         GameNetWork::Inst().SendDataToLogicServer(relive);
       }},
      {"the bounty board's refreshes past the free ones",
       [&] {
         for (int i = 0; i < 3; ++i) GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::CGRefreshBountyMissionReq());
         Settle();
         EXPECT_EQ(Diamonds(), 1000u) << "the first three are free";
         GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::CGRefreshBountyMissionReq());
       }},
      {"a good of bound diamonds, paid in diamonds for want of them",
       [&] {
         world.SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 0);
         ProtoBuf::Mall_BuyReq buy;
         buy.set_char_id(world.PlayerId());
         buy.set_mall_id(kBoundDiamondGood);
         buy.set_count(1);
         GameNetWork::Inst().SendDataToLogicServer(buy);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spend);
    world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
    Settle();
    const uint32_t rewards = TowardsTheRewards();
    const uint32_t rounds = TowardsTheRounds();
    c.make();
    Settle();
    const uint32_t spent = 1000 - Diamonds();
    ASSERT_GT(spent, 0u) << "the spend was made";
    EXPECT_EQ(TowardsTheRewards() - rewards, spent);
    EXPECT_EQ(TowardsTheRounds() - rounds, spent);
  }
}

}  // namespace
}  // namespace kelm
