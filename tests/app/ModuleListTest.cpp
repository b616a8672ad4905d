// What a map's load, a new login and a reconnection tell the modules.
#include <gmock/gmock.h>

#include "app/ModuleList.h"
#include "combat/ActorSkill.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Animation.h"
#include "config/tables/Area.h"
#include "config/tables/Guide.h"
#include "config/tables/Map.h"
#include "config/tables/Share.h"
#include "features/guides/GuideData.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/PlotAnimation.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/settings/SettingData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/minimap/MapPoint.h"
#include "hud/minimap/MapTravel.h"
#include "login/LogicProcessor.h"
#include "protocol/Instances.h"
#include "protocol/Login.h"
#include "resources/ResMgr.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/PageReports.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/alerts/AreaTipUIMgr.h"
#include "update/SubPackageMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/blocks/Block.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/scene/SceneLogic.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using Schedule = download_listener::e_schedule;

constexpr int kTown = 100001;
constexpr int kVale = 100002;
constexpr int kBoar = 150100001;

class MapLoads : public InWorld {
 protected:
  // Returns once the load of the other map is under way.
  void SetOutFor(int map) {
    world.Transfer(map, {60, 0, 52});
    Await("the load", [&] { return scene.IsLoading(); });
  }
  void Arrive(int map) {
    Await("the map", [&] { return scene.m_sceneID == map && scene.IsLoadComplete() && !scene.IsLoading(); });
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  SceneMgr& scene = SceneMgr::Inst();
};

// A pause of the rest of a minimum install in the middle of a map's load gives up what that load still lacks; once
// the map is there, a bundle that the next load lacks waits for the player's word again.
TEST_F(MapLoads, ALoadGivenUpByAPauseLeavesTheNextLoadToAsk) {
  SubPackageMgr& package = SubPackageMgr::Inst();
  package.isMiniPackage = true;
  SubPackageDownloadLsn& single = *package.onePackageDLLsn;

  SetOutFor(kVale);
  package.PauseDownload(true);
  single.OutBegin(1000);
  EXPECT_EQ(single.schedule, Schedule::abort) << "the load under way is given up";
  EXPECT_FALSE(package.IsOpenPackage());
  Arrive(kVale);

  SetOutFor(kTown);
  single.OutBegin(1000);
  EXPECT_EQ(single.schedule, Schedule::pause);
  EXPECT_TRUE(package.IsOpenPackage()) << "the next load asks";
  Arrive(kTown);
}

// The sounds of one map do not go on into the next.
TEST_F(MapLoads, ALoadStopsTheLastMapsSounds) {
  const Ref<AudioChannel> sound = AudioMgr::Inst().PlayEffect(AudioMgr::Type6_eff, "Audio/hit", nullptr, 1000);
  ASSERT_TRUE(sound);
  SetOutFor(kVale);
  EXPECT_FALSE(sound);
  Arrive(kVale);
}

// Outside an instance the player is in no room once the map is there.
TEST_F(MapLoads, AMapOutsideAnInstanceLeavesTheRoom) {
  RoomMgr::Inst().set_isInRoom(true);
  SetOutFor(kVale);
  Arrive(kVale);
  EXPECT_FALSE(RoomMgr::Inst().isInRoom());
}

// The map that loads has its own blocks standing, and the blocks of the map left are gone.
TEST_F(MapLoads, ALoadBuildsTheBlocksOfItsOwnMap) {
  constexpr int kValeGate = 270100002;
  SetOutFor(kVale);
  Arrive(kVale);
  EXPECT_TRUE(RunUntil([] { return bool(BlockMgr::Inst().FindBlock(kValeGate)); }));
  SetOutFor(kTown);
  Arrive(kTown);
  EXPECT_FALSE(BlockMgr::Inst().FindBlock(kValeGate));
}

// After a reconnection the server tells the map's gates again, and the gates that stand are set as it says: one that
// opened while the line was down opens, with no new load of the map.
TEST_F(MapLoads, AReconnectionSetsTheStandingGatesAsTheServerTellsThem) {
  constexpr int kValeGate = 270100002;
  const auto gate = [] { return BlockMgr::Inst().FindBlock(kValeGate); };
  SetOutFor(kVale);
  Arrive(kVale);
  ASSERT_TRUE(RunUntil([&] { return bool(gate()); }));

  server.Peer()->Cut();
  LogicProcessor::Inst().ApplyPingServer();
  Await("the reconnection", [&] { return server.Unexpected(ClientReConnectReq::kRequest) > 0; });
  Await("the world again", IsInWorld);
  server.Settle();
  ASSERT_TRUE(gate());
  ASSERT_FALSE(gate()->IsOpen());
  Duplicate_EnterRsp entry;
  DupBlockStateProto& state = entry.mutable_block().all_block().Emplace();
  state.set_block_id(kValeGate);
  state.set_state(1);
  server.Push(entry);
  server.Settle();
  ASSERT_TRUE(gate());
  EXPECT_TRUE(gate()->IsOpen());
  TakeErrors();
}

// The first banner of an area on a map just loaded is the tall one, which names the map.
TEST_F(MapLoads, TheFirstAreaBannerOfAMapNamesIt) {
  AreaTipUIMgr::intoNewMap = false;  // as after a banner on the map before
  SetOutFor(kVale);
  Arrive(kVale);
  const auto area = New<AreaAreaConfig>();
  area->name = "Ford";
  area->showType = 1;
  SceneLogic::Inst().nowArea = New<PlacedArea>(PlacedArea{.conf = area});
  player.Open(WinID::AreaTip);
  EXPECT_THAT(player.Texts(WinID::AreaTip), testing::Contains(scene.mapConfig->mapName));
}

// A scene whose row marks it to load with its map is fetched while the map loads, also one that waits for an area.
TEST_F(MapLoads, ASceneMarkedToLoadWithItsMapIsFetchedDuringTheLoad) {
  ConfigMgr::Inst().AnimationAnimation.Put({.id = 950100009,
                                            .resource = "millfarm",
                                            .triggerType = 7,
                                            .triggerValue = "240100003",
                                            .triggerNumber = 1,
                                            .mapid = kVale,
                                            .ifPreloading = 1});
  PlotAnimation::Inst().AnalysisPlot("");  // nothing seen yet
  SetOutFor(kVale);
  EXPECT_TRUE(ResMgr::Inst().getLoadData(PlotAnimation::FileOf("millfarm")));
  Arrive(kVale);
}

// A scene whose row marks it to load after its map waits for the map, and is fetched once the map is there.
TEST_F(MapLoads, ASceneMarkedToLoadAfterItsMapIsFetchedOnceTheMapIsThere) {
  ConfigMgr::Inst().AnimationAnimation.Put({.id = 950100009,
                                            .resource = "valeflight",
                                            .triggerType = 7,
                                            .triggerValue = "240100003",
                                            .triggerNumber = 1,
                                            .mapid = kVale,
                                            .ifPreloading = 0});
  PlotAnimation& plots = PlotAnimation::Inst();
  plots.AnalysisPlot("950100002:1");  // the vale's own flight seen, so that only this one loads
  const auto held = [&] {
    const auto ready = [&](const char* path) {
      const Ptr<PlotAnimation::PreLoadItem>* item = plots.PreLoadState.Find(path);
      return item && (*item)->State == 2;
    };
    return ready("Plot/Camera/ValeOne") && ready("Plot/Camera/ValeAni");
  };
  SetOutFor(kVale);
  EXPECT_EQ(plots.PreLoadState.Count(), 0) << "nothing while the map loads";
  Arrive(kVale);
  EXPECT_TRUE(RunUntil(held, 5));
}

// A scheduled activity's row in the tracker goes once the map that loads is a dungeon's.
TEST_F(MapLoads, AScheduledActivitysRowGoesAsADungeonLoads) {
  constexpr int kParade = static_cast<int>(TrackerType::DuplicateMulti1);
  constexpr int kBarrow = 7200201;
  constexpr int kBarrowMap = 7200101;
  TrackerMgr::Inst().ActivityStateUpdate(TrackerMgr::kDuplicateMulti1Activity, true, false, 0);
  ASSERT_EQ(MainTrackerMgr::Inst().GetCurStage(kParade), 0);
  InstanceMgr::Inst().RequestEnterInstance(kBarrow, 0, 0);
  Arrive(kBarrowMap);
  EXPECT_EQ(MainTrackerMgr::Inst().GetCurStage(kParade), -1);
}

// A scene's pop-up, such as the big map, opened while a map is still loading closes once the map is there.
TEST_F(MapLoads, AScenesPopUpOpenedLateInTheLoadClosesWithIt) {
  SetOutFor(kVale);
  Await("the map's own screen", [&] { return UIStack::Inst().IsOnTop(WinID::Main) && scene.IsLoading(); });
  UIMgr::Inst().Open(WinID::OneMap);
  Arrive(kVale);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::OneMap));
}

// Another role of the account, entering after the first logged out, reads its own settings and shows nothing of the
// first one's walk, cooldowns or team (the team's level range is what an invitation from "My team" is held to).
TEST_F(InWorld, AnotherRoleEnteringAfterALogOutStartsFromItsOwnSettings) {
  SettingData& settings = SettingData::Inst();
  ASSERT_EQ(settings.fightArea.get(), 1);
  settings.fightArea = 3;
  UITeamMgr& team = UITeamMgr::Inst();
  team.minLevel = 30;  // as the first role's team had set it
  team.maxLevel = 40;
  // The first role leaves with all its skills cooling down.
  ActorSkill& skills = *ActorMgr::Inst().GetPlayerMain()->GetActorSkill();
  ASSERT_FALSE(skills.SkillCDDict.IsEmpty());
  for (const auto& [slot, cooldown] : skills.SkillCDDict) skills.SetSkillInCD(slot);
  MapTravel::Go(
      {kTown, ActorMgr::Inst().GetPlayerMain()->GetPosition() + Vec3(0, 0, -20), enumMapFindCrossType::MapPoint, 0});
  RunFrames(2);
  ASSERT_FALSE(MapPoint::Inst().GetPoints().IsEmpty());

  EnterAgainAs(*server.State<Accounts>().AddRole(Account(), "Brenna", 5, 2));
  EXPECT_EQ(settings.fightArea.get(), 1);
  EXPECT_EQ(team.minLevel, 0);
  EXPECT_EQ(team.maxLevel, 0);
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(ActorMgr::Inst().GetPlayerMain())) << "the walk stayed with its role";
  RunSeconds(1);
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(ActorMgr::Inst().GetPlayerMain()));
  EXPECT_TRUE(MapPoint::Inst().GetPoints().IsEmpty());
  EXPECT_FALSE(MapPoint::Inst().miniRoot()->IsActiveSelf());
  ASSERT_FALSE(skills.SkillCDDict.IsEmpty());
  for (const auto& [slot, cooldown] : skills.SkillCDDict) EXPECT_FALSE(skills.IsSkillInCD(slot)) << "slot " << slot;
}

// A reconnection starts afresh: a monster that went while the line was down is gone, the player is out of the fight
// until the server says otherwise, and a forced step of the guide that was under way has ended, so that it holds
// nothing back.
TEST_F(InWorld, AReconnectionForgetsWhatWentWhileTheLineWasDownAndEndsTheGuidesStep) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const SandboxWorld::Creature boar = world.AddMonster(kBoar, world.PlayerPosition() + Vec3(3, 0, 0));
  Await("the boar", [&] { return bool(ActorMgr::Inst().FindActor(boar->id)); });
  NewGuideManager& guide = NewGuideManager::Instance();
  guide.Execute(New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(
      {.id = 9501, .bid = 40, .standtype = 1, .standargs = "Chat/Bag", .addargs = "Open your bag", .isForcible = 1})));
  RunSeconds(0.2f);
  ASSERT_TRUE(PlayerAction::isNewGuideForcible());
  ASSERT_FALSE(player.CanTap("Mall")) << "the step lets only the bag be tapped";
  ActorMgr::Inst().GetPlayerMain()->IsFightState = true;

  server.Peer()->Cut();
  world.Remove(boar);
  LogicProcessor::Inst().ApplyPingServer();
  Await("the reconnection", [&] { return server.Unexpected(ClientReConnectReq::kRequest) > 0; });
  Await("the world again", IsInWorld);
  server.Settle();
  EXPECT_FALSE(ActorMgr::Inst().FindActor(boar->id));
  EXPECT_FALSE(guide.IsRun);
  EXPECT_FALSE(PlayerAction::isNewGuideForcible());
  EXPECT_TRUE(player.CanTap("Mall")) << "nothing of the step is left over the screen";
  EXPECT_FALSE(ActorMgr::Inst().GetPlayerMain()->IsFightState) << "the server tells it again";
  TakeErrors();
}

// A level that the server tells again is no rise: only the rise to level 10 plays its glow, offers its share
// and is reported where the analytics are switched on.
TEST_F(InWorld, ALevelToldAgainIsNoRise) {
  ConfigMgr::Inst().ShareShare.Put(
      {.id = 1, .type = 1, .desc = "Day xxx: level xxx!", .pic = "share_card", .param = "10,5", .ifOpen = 1});
  const auto pages = CollectReportedPages(http);
  const auto glows = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Where(
        [](const Ref<Effect>& one) { return one->loadPath() == "Effect/Sundry/shengji/Efx_Upgrade"; });
  };
  ModuleList::LevelChange(10, 10);
  RunFrames(2);
  EXPECT_FALSE(player.Sees("level 10!"));
  EXPECT_TRUE(glows().IsEmpty());
  ModuleList::LevelChange(10, 9);
  RunFrames(2);
  EXPECT_TRUE(player.Sees("level 10!"));
  EXPECT_EQ(glows().Count(), 1) << "the rise plays its glow";
  EXPECT_TRUE(RunUntil([&] { return !pages.IsEmpty(); }, 2));
  EXPECT_THAT(pages.Items(), testing::ElementsAre("page/IncreaseLevel/10"));
  ServiceSettings::pageAnalytics = false;
}

// The login scene sets the role creation's model and its entrances' effects loading, ahead of the page that shows
// them.
TEST_F(LoggingIn, TheLoginSceneLoadsTheRoleCreationsModelAhead) {
  Await("the login scene", IsAtLoginScene);
  EXPECT_TRUE(ResMgr::Inst().getLoadData("Model/player/clothing_create_01_m_0"));
  EXPECT_TRUE(ResMgr::Inst().getLoadData("Effect/Player/Create/Efx_clothing_create_01_m_0"));
}

}  // namespace
}  // namespace kelm
