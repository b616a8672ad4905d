// The world's events from the player's side: the hunt's window from the main screen's banner with its rumour, drops
// and box; the boss's point on the map while the hunt runs; the killing stone refusing a transfer; the world boss's
// ranking with a player's three buttons, and its HP on the boss's map; the plague's window; a quiz answered to its
// prize; and an exploit-shop purchase inside an instance.
#include <gmock/gmock.h>

#include "config/tables/Map.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/events/ActivityKillingUI.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceMgr.h"
#include "hud/maps/OneMapUI.h"
#include "hud/minimap/MapParam.h"
#include "protocol/Activities.h"
#include "protocol/Instances.h"
#include "protocol/Trade.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kKillingStone = 180108497;
constexpr int kHerald = 240150180;
constexpr int kDailyPrize = 180108499;
constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr int kBarrow = 7200201;
constexpr int kBarrowMap = 7200101;
constexpr int kTrollBroth = 180101003;
const Vec3 kTeleporter{106, 0, 60};

class WorldEvents : public InWorld {
 protected:
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  // The herald stands at the square's east side, a walk from where the player comes into the town.
  void TalkToTheHerald() {
    SandboxWorld& world = SandboxWorld::Of(server);
    for (const auto& creature : world.All(SandboxWorld::Kind::Npc)) {
      if (creature->configId == kHerald) world.CorrectPlayer(creature->position + Vec3(-2, 0, 0));
    }
    server.Settle();
    player.Settle();
    TalkTo(kHerald);
  }

  static void LetTheClockReach(DateTime moment, float seconds) {
    Clock::Simulate(moment);
    RunSeconds(seconds);
  }

  int Shown(const List<Ref<BaseItemUi>>& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot->IsActiveSelf(); }));
  }
};

JOURNEY(WorldEvents, ActivityHuntWindowBossPointAndStone) {
  // 1. The banner's hunt button: the rumour, four of the boss's six drops and the three items of the hunter's box.
  player.Tap("BannerHunt");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::KillingActivity));
  EXPECT_THAT(player.Texts(WinID::KillingActivity), Contains(HasSubstr("last seen near the old well")));
  const auto hunt = player.Window<ActivityKillingUI>(WinID::KillingActivity);
  EXPECT_EQ(Shown(hunt->KillList()), 4);
  EXPECT_EQ(Shown(hunt->RewardList()), 3);
  player.Shot("journey/world-events-1-hunt");
  player.Close(WinID::KillingActivity);

  // 2. While the hunt runs and its boss is in the town, the minimap asks where it is: the map shows its point.
  Gm("activity", {"530200001", "1"});
  player.Tap("Click");
  server.Expect<ProtoBuf::ActivitySonOfKillingPosInfoReq>();
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::MapUI));
  const auto view = Scene::FindComponents<OneMapUI>().First();
  ASSERT_TRUE(view);
  EXPECT_GE(view->ShownPoints().FindIndex([](const ResItemInfo& point) { return point.Icon == "ditu_biaos16"; }), 0)
      << "the boss's point";
  player.Shot("journey/world-events-2-boss-point");
  player.Close(WinID::MapUI);

  // 3. With the killing stone in the bag, the teleporter refuses to carry the player.
  Gm("additem", {std::to_string(kKillingStone), "1"});
  ASSERT_TRUE(ActorMoveMgr::Inst().Map_Search(kTeleporter, ActorMgr::Inst().GetPlayerMain()));
  ASSERT_TRUE(RunUntil([&] { return player.Alert() == "You carry the killing stone and cannot travel."; }, 40));
  RunSeconds(3);
  EXPECT_EQ(SceneMgr::Inst().m_sceneID, kTown);
  player.Shot("journey/world-events-3-stone");
}

JOURNEY(WorldEvents, ActivityWorldBossRankingAndHp) {
  // 4. The herald's talk leads to the ranking: the lines, the player's own line and nobody's kill yet.
  Gm("bosshp", {"1200"});
  TalkToTheHerald();
  player.Tap("The world boss's ranking");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::WorldBoss));
  EXPECT_THAT(player.Texts(WinID::WorldBoss), IsSupersetOf({"The Chaos Dragon", "Nobody has slain it yet.", "You"}));
  player.Shot("journey/world-events-4-ranking");

  // Another player's line offers to look at them, befriend them and talk to them.
  player.Tap("PlayerName");
  EXPECT_THAT(player.Texts(), IsSupersetOf({"Details", "Add friend", "Chat"}));
  player.Shot("journey/world-events-4-buttons");
  player.Close(WinID::WorldBoss);

  // 5. On the boss's map while it is out, each blow tells its HP: its name, the share left and the bar.
  LetTheClockReach(DateTime(2024, 5, 15, 19, 5, 0), 2);
  Gm("dragon", {});
  ASSERT_TRUE(RunUntil([] { return SceneMgr::Inst().m_sceneID == kField && IsInWorld(); }, 30));
  Gm("bosshp", {"377800"});
  ASSERT_TRUE(RunUntil([&] { return player.Sees("24%"); }, 5));
  EXPECT_TRUE(player.Sees("The Chaos Dragon"));
  player.Shot("journey/world-events-5-hp");
}

JOURNEY(WorldEvents, ActivityPlagueWindow) {
  // 6. The banner's plague button: one way in, the rewards of both sides, and the skills with their numbers filled.
  player.Tap("BannerPlague");
  ASSERT_TRUE(player.Shows(WinID::PlagueActivity));
  EXPECT_TRUE(player.CanTap("PlagueFind"));
  EXPECT_FALSE(player.CanTap("PlagueAlone"));
  EXPECT_FALSE(player.CanTap("PlagueLeave"));
  player.Shot("journey/world-events-6-plague");
  player.Tap("SurvivorSkills");
  EXPECT_THAT(player.Texts(WinID::PlagueActivity), IsSupersetOf({"Stand Fast", "Torch"}));
  EXPECT_THAT(player.Texts(WinID::PlagueActivity), Contains("Heals you by 20 every second."));
  player.Shot("journey/world-events-6-skills");
}

JOURNEY(WorldEvents, ActivityDailyQuizAnsweredToItsPrize) {
  // 7. In the quiz's slot the herald asks three questions; every right answer wins experience and gold.
  LetTheClockReach(DateTime(2024, 5, 15, 13, 35, 0), 2);
  TalkToTheHerald();
  player.Tap("The daily quiz");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::DailyQuestion));
  player.Shot("journey/world-events-7-quiz");
  for (const std::string answer : {"The wolf", "The town", "Wren Ashby"}) {
    const std::vector<std::string> texts = player.Texts(WinID::DailyQuestion);
    const auto cell =
        std::ranges::find_if(texts, [&](const std::string& text) { return text.ends_with(". " + answer); });
    ASSERT_NE(cell, texts.end()) << answer;
    player.Tap(*cell);
    server.Settle();
    EXPECT_EQ(player.Alert(), "Right!");
    RunSeconds(1.5f);
  }
  EXPECT_TRUE(player.Sees("Every answer right!"));
  EXPECT_TRUE(player.Sees("3/3"));

  const int before = BagMgr::Inst().GetBagItemCount(kDailyPrize);
  player.Tap("ClaimPrize");
  server.Expect<ProtoBuf::ActivityAnswerGetLastRewardReq>();
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kDailyPrize), before + 1);
  player.Shot("journey/world-events-7-prize");
}

JOURNEY(WorldEvents, ActivityExploitShopPurchase) {
  // 8. Inside an instance with an exploit shop the points show on its entry, and its goods sell for them.
  // The instance's entry is the instances' own; the shop comes with it.
  InstanceMgr::Inst().RequestEnterInstance(kBarrow, 0, 0);
  Await("the barrow", [] {
    const SceneMgr& scene = SceneMgr::Inst();
    return scene.mapConfig && scene.mapConfig->mapId == kBarrowMap && IsInWorld() && !IsBusy();
  });
  RunSeconds(1);
  Gm("exploit", {"100"});
  EXPECT_EQ(InstanceMgr::Inst().curExploit, 100);
  player.Shot("journey/world-events-8-instance");
  ASSERT_TRUE(player.CanTap("ExploitShopOpen"));
  EXPECT_TRUE(player.Sees("100"));
  EXPECT_FALSE(player.Sees("Exploit shop")) << "the shop opens on a tap";
  player.Tap("ExploitShopOpen");
  EXPECT_THAT(player.Texts(), IsSupersetOf({"Exploit shop", "Troll Broth", "20", "Hunter's Box", "60"}));
  player.Shot("journey/world-events-8-shop");

  // The first goods cost 20 of the points.
  const int before = BagMgr::Inst().GetBagItemCount(kTrollBroth);
  player.Tap("GoodsBuy");
  EXPECT_EQ(server.Expect<ProtoBuf::Mall_BuyReq>().mall_id(), 530360001u);
  server.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kTrollBroth), before + 1);
  EXPECT_EQ(InstanceMgr::Inst().curExploit, 80);
  EXPECT_TRUE(player.Sees("80"));
}

}  // namespace
}  // namespace kelm
