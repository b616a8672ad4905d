// The trade road from the player's side: taking a business at Wendel, trading at the two societies for the fund,
// buying the rest of it and handing the goods in for guild money; and the refusals on the way.
#include <gmock/gmock.h>

#include "config/tables/Npc.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "hud/maps/OneMapUI.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxTradeRoad.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/TownNpcs.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/presentation/plates/sp2dMinimapActor.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kWendel = 240189904;
constexpr int kSaltLedger = 7900101;
constexpr int kSaltworks = 7900201;  // a society, which keeps a shop of the road
constexpr auto kGuildMoney = static_cast<PlayerAttr>(CreatureCommonAttr::C_UNION_MONEY);

class TradeRoadTrip : public TownNpcs {
 protected:
  void AtWendel() {
    TalkTo(kWendel);
    Await("Wendel's greeting", [&] { return player.Sees("The guild's trade roads are open"); });
    player.Tap("Trade road");
  }
  void SetFund(int64_t fund) {
    const auto place = SandboxTradeRoad::GoodsPlace(SandboxBag::Of(server));
    ASSERT_TRUE(place);
    SandboxTradeRoad::SetFund(server, *place, fund);
    Settle();
  }
  // The picture of an NPC's point on the world map, as the map lists its points when it opens.
  std::string MapMarkOf(int npcId) {
    player.Open(WinID::MapUI);
    const auto npc = ConfigMgr::GetNpcNpcCfg(npcId);
    std::string icon;
    for (const auto& point : player.Window<OneMapUI>(WinID::OneMap)->ShownPoints()) {
      if (npc && point.Name == npc->npcName) icon = point.Icon;
    }
    player.Close(WinID::MapUI);
    return icon;
  }
  // The mark of an NPC on the minimap, as it was given when its figure came into view.
  std::string MinimapMarkOf(int npcId) {
    const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(npcId);
    return npc ? npc->GetMinimap()->sprite()->SpriteName() : "";
  }
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
  }
};

JOURNEY(TradeRoadTrip, TradeRoadReceiveAndHandInWithGold) {
  EXPECT_EQ(MapMarkOf(kSaltworks), "ditu_biaos15");
  EXPECT_EQ(MinimapMarkOf(kSaltworks), "ditu_biaos15") << "no business is carried yet";
  AtWendel();
  EXPECT_TRUE(player.Sees("Receive a business"));
  EXPECT_FALSE(player.Sees("Hand in"));
  EXPECT_FALSE(player.Sees("Fill with gold")) << "nothing is carried";
  EXPECT_FALSE(player.Sees("Fill with diamonds"));
  player.Shot("trade-road/actions");
  player.Tap("Receive a business");
  server.Settle();
  Await("the business kinds", [&] { return player.Sees("Salt to the hills"); });
  EXPECT_TRUE(player.Sees("Wool to the coast"));
  player.Shot("trade-road/kinds");
  player.Tap("Salt to the hills");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC));
  const Ptr<BagCommonItem> goods = TradeRoadMgr::Inst().GetTradeItem();
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->id(), kSaltLedger);
  EXPECT_EQ(goods->Fund(), 1000);
  EXPECT_EQ(goods->MaxFund(), 5000);
  EXPECT_FALSE(TradeRoadMgr::Inst().VerifyGet());
  EXPECT_TRUE(TradeRoadMgr::Inst().VerifyNPCIsTrade(kSaltworks));
  EXPECT_EQ(MapMarkOf(kSaltworks), "ditu_paosbs");
  EXPECT_EQ(TrackerMgr::Inst().GetCurrentTrackerIndex(TrackerType::Runbusiness), 1);
  // Its tracker shows the fund, and leads on: pressed, it shows every society's prices.
  ASSERT_TRUE(player.Sees("Fund 1000 of 5000"));
  player.Tap("Fund 1000 of 5000");
  EXPECT_TRUE(player.Shows(WinID::AllSocietyMallInfo));
  player.Shot("trade-road/tracker-prices");
  player.Close(WinID::AllSocietyMallInfo);

  // Another business while carrying one is refused by the client, and the server would refuse it too.
  AtWendel();
  EXPECT_FALSE(player.Sees("Receive a business"));
  EXPECT_TRUE(player.Sees("Fill with gold"));
  EXPECT_TRUE(player.Sees("Fill with diamonds"));
  TradeRoadMgr::Inst().ReceiveTradeRoadRequest(kSaltLedger);
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("You carry a business already"));

  // 2600 of 5000: the missing 2400 at 10 a gold unit costs 240, and the hand-in follows the exchange at once.
  SetFund(2600);
  AtWendel();
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, 1000);
  server.Settle();
  player.Tap("Fill with gold");
  EXPECT_THAT(player.Alert(), HasSubstr("Fill the fund for"));
  player.Shot("trade-road/fill-with-gold");
  player.Tap("OK");
  server.Settle();
  player.Settle();
  EXPECT_EQ(Attribute(PlayerAttr::P_GOLD), 760u);
  EXPECT_EQ(Attribute(kGuildMoney), 300u);
  // The chat says what the guild gained.
  const List<Ptr<ChatItem>>& lines = ChatMgr::Inst().SystemLibrary()->mList;
  EXPECT_TRUE(
      lines.Exists([](const Ptr<ChatItem>& line) { return line->text.find("Gained 300") != std::string::npos; }));
  EXPECT_FALSE(TradeRoadMgr::Inst().GetTradeItem());
  EXPECT_EQ(TradeRoadMgr::Inst().CurBusinessID(), kSaltLedger);
  EXPECT_EQ(TrackerMgr::Inst().GetCurrentTrackerIndex(TrackerType::Runbusiness), 0);
  EXPECT_EQ(MapMarkOf(kSaltworks), "ditu_biaos15");
  player.Shot("trade-road/handed-in");
}

JOURNEY(TradeRoadTrip, TradeRoadRefusals) {
  // Without a guild the server lists no business.
  Gm("guild", {"0"});
  AtWendel();
  player.Tap("Receive a business");
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Join a guild first"));
  EXPECT_TRUE(TradeRoadMgr::Inst().TradeType().IsEmpty());
  Gm("guild", {"1"});

  // Handing in before the fund is full says so and sends nothing.
  TradeRoadMgr::Inst().ReceiveTradeRoadRequest(kSaltLedger);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(TradeRoadMgr::Inst().GetTradeItem());
  TradeRoadMgr::Inst().SubmitTradeRoadTask();
  EXPECT_THAT(player.Alert(), HasSubstr("not full yet"));
  EXPECT_EQ(server.Unexpected<CGSubmitRunBusinessReq>(), 0);

  // Not enough diamonds after the confirmation: nothing is sent.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 10);
  server.Settle();
  AtWendel();
  player.Tap("Fill with diamonds");
  player.Tap("OK");
  EXPECT_THAT(player.Alert(), HasSubstr("not have enough diamonds"));
  EXPECT_EQ(server.Unexpected<CGExchangeRunBusinessReq>(), 0);

  // The goods and their fund stay with the role across logins.
  SetFund(4321);
  EnterAgainAs(Role());
  ASSERT_TRUE(TradeRoadMgr::Inst().GetTradeItem());
  EXPECT_EQ(TradeRoadMgr::Inst().GetTradeGold(), 4321);
}

}  // namespace
}  // namespace kelm
