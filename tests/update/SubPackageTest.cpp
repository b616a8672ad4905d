#include <algorithm>
#include <array>
#include <vector>

#include "app/ModuleList.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "protocol/Login.h"
#include "resources/ABResMgr.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/ScriptedPhone.h"
#include "ui/framework/UIMgr.h"
#include "update/DynUpdate.h"
#include "update/SubPackageMgr.h"
#include "update/subpackage/SubPackageDownloadLsn.h"
#include "update/subpackage/SubPackageUI.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneLoadAndProgress.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using Schedule = download_listener::e_schedule;

// In the world, with the rest of a minimum install still to come.
class SubPackage : public InWorld {
 protected:
  SubPackage() { package.isMiniPackage = true; }

  SubPackageMgr& package = SubPackageMgr::Inst();
};

// What the loader leaves while a map waits for a bundle of the paused rest: a load under way, a scene not playable.
class HeldMapLoad {
 public:
  HeldMapLoad() {
    scene.canLogic = false;
    scene.sceneLoad->isEnd = false;
  }
  HeldMapLoad(const HeldMapLoad&) = delete;
  ~HeldMapLoad() {
    scene.sceneLoad->isEnd = true;
    scene.canLogic = true;
  }

 private:
  SceneMgr& scene = SceneMgr::Inst();
};

// The listener passes on what it hears, and keeps it where the download's readers look: the start-up's bar reads the
// progress, the map loads the end.
TEST(SubPackageListener, KeepsWhatItPassesOn) {
  SubPackageDownloadLsn listener;
  float told = 0;
  std::optional<errcode> end;
  listener.prgLsn = [&](float progress) { told = progress; };
  listener.cmptLsn = [&](errcode error) { end = error; };
  std::string asset = "Map";
  listener.on_need_download(asset, 100);
  EXPECT_FALSE(listener.iscmpt);
  listener.on_progress(0.25f);
  EXPECT_EQ(told, 0.25f);
  EXPECT_EQ(listener.prg, 0.25f);
  listener.on_cmpt(errcode::load_file_failed);
  EXPECT_EQ(end, errcode::load_file_failed);
  EXPECT_EQ(listener.err, errcode::load_file_failed);
  EXPECT_TRUE(listener.iscmpt);
}

TEST_F(SubPackage, IsOfferedOnceAtItsLevel) {
  ModuleList::LevelChange(29, 28);
  ModuleList::LevelChange(31, 29);
  EXPECT_FALSE(package.IsOpenPackage());
  package.LevelUp(31, /*firstEnter=*/true);
  player.Tap("Close");
  EXPECT_FALSE(package.IsOpenPackage());
  ModuleList::LevelChange(30, 29);
  EXPECT_FALSE(package.IsOpenPackage());

  package.Clear();
  ModuleList::LevelChange(30, 29);
  EXPECT_TRUE(player.Sees("More to download"));
}

// A level reached while a map loads is offered once the map is there.
TEST_F(SubPackage, ALevelReachedDuringAMapLoadIsOfferedOnceTheMapIsThere) {
  {
    HeldMapLoad load;
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
    server.Settle();
    ASSERT_EQ(GameData::playerProperty()->level(), 30);
    EXPECT_FALSE(package.IsOpenPackage());
  }
  RunFrames(2);
  EXPECT_TRUE(player.Sees("More to download"));
}

TEST_F(SubPackage, TheOfferShowsTheRewardOrGoesOnInTheBackground) {
  package.LevelUp(31, /*firstEnter=*/true);
  ASSERT_TRUE(player.Sees("More to download"));
  EXPECT_FALSE(player.Sees("Finish the download to receive:")) << "the question comes alone";
  player.Tap("Take a look");
  EXPECT_TRUE(player.Sees("Finish the download to receive:"));

  package.Clear();
  ModuleList::LevelChange(30, 29);
  player.Tap("In the background");
  EXPECT_FALSE(package.IsOpenPackage());
  EXPECT_FALSE(package.isPause());
}

// Off the local network, the offer asks again before it spends mobile data; that question must be answered, and a no
// leads back to the offer.
TEST_F(SubPackage, OnMobileDataTheOfferAsksAgainAndANoLeadsBackToIt) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  phone->Answer("getWindowVisibleDisplayFrame", int64_t{Screen::Height()});
  Device::Pretend(Reachability::ReachableViaCarrierDataNetwork);
  package.LevelUp(31, /*firstEnter=*/true);
  ASSERT_TRUE(player.CanTap("Close")) << "the offer may be closed";
  player.Tap("In the background");
  EXPECT_TRUE(player.Sees("Download with mobile data?"));
  EXPECT_FALSE(player.CanTap("Close"));
  player.Tap("Cancel");
  EXPECT_TRUE(player.Sees("More to download"));
  EXPECT_FALSE(player.Sees("Stop downloading?"));
  EXPECT_FALSE(player.Sees("Download with mobile data?"));
}

// Leaving the local network for mobile data while a bundle is on its way pauses the download and asks whether to go
// on.
TEST_F(SubPackage, LeavingTheLocalNetworkPausesTheDownloadAndAsks) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  phone->Answer("getWindowVisibleDisplayFrame", int64_t{Screen::Height()});
  RunSeconds(6);
  ASSERT_FALSE(package.IsOpenPackage());
  package.onePackageDLLsn->iscmpt = false;  // a bundle still on its way
  Device::Pretend(Reachability::ReachableViaCarrierDataNetwork);
  RunSeconds(6);
  EXPECT_TRUE(package.isPause());
  EXPECT_TRUE(player.Sees("More to download"));
}

TEST_F(SubPackage, ASingleBundleAsksOnlyWhileTheRestIsPaused) {
  SubPackageDownloadLsn& single = *package.onePackageDLLsn;
  single.OutBegin(1000);
  EXPECT_EQ(single.schedule, Schedule::download);

  package.PauseDownload(true);
  single.OutBegin(1000);
  EXPECT_TRUE(single.IsPaused());
  player.Tap("Close");
  EXPECT_EQ(single.schedule, Schedule::abort) << "the load that waits must end";

  single.on_download_err_check_if_retry();
  player.Tap("Retry");
  EXPECT_EQ(single.schedule, Schedule::download);
  EXPECT_FALSE(package.isPause() || package.IsOpenPackage());
}

// A map that waits for the paused rest asks before it gives up: Later asks again, and stopping the download stops
// what the player was doing and takes the player to town instead.
TEST_F(SubPackage, StoppingTheDownloadAMapWaitsForTakesThePlayerToTown) {
  SubPackageDownloadLsn& single = *package.onePackageDLLsn;
  package.PauseDownload(true);
  const HeldMapLoad held;
  single.OutBegin(1000);
  ASSERT_TRUE(player.Sees("More to download")) << "paused before the map's load began, the load is not given up";
  player.Tap("Close");
  EXPECT_TRUE(player.Sees("Stop downloading?"));
  EXPECT_FALSE(player.CanTap("Close")) << "it must be answered";
  player.Tap("Later");
  EXPECT_TRUE(player.Sees("More to download"));

  PlayerAction::Start_mapfind();
  player.Tap("Close");
  player.Tap("Stop the download");
  server.Expect(ClientToServerCmd::CLIENT_TO_LOGIC_SCENE_LOAD_SUCCESS);
  const auto request = server.Expect<TransSceneReq>();
  EXPECT_EQ(request.typeId(), static_cast<uint32_t>(TransferType::Force));
  EXPECT_EQ(request.instanceId(), static_cast<uint32_t>(SceneMgr::kFallbackMap));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(package.IsOpenPackage());
  EXPECT_EQ(single.schedule, Schedule::abort);
}

// A pause in the middle of a map's load gives that load up without a question, until the load has ended; a bundle
// asked for after that waits for the player again.
TEST_F(SubPackage, APauseDuringAMapsLoadGivesUpThatLoadOnly) {
  SubPackageDownloadLsn& single = *package.onePackageDLLsn;
  {
    const HeldMapLoad held;
    package.PauseDownload(true);
    single.OutBegin(1000);
    EXPECT_FALSE(package.IsOpenPackage());
    EXPECT_EQ(single.schedule, Schedule::abort);
    single.reset();
    EXPECT_EQ(single.schedule, Schedule::abort) << "the load stays given up";
  }
  single.reset();
  EXPECT_EQ(single.schedule, Schedule::pause);
  EXPECT_FALSE(package.IsSceneLoadAborted());
}

// A map change whose bundles are missing goes on at once while the rest downloads, and asks while it is paused.
TEST_F(SubPackage, AMapChangeAsksOnlyWhileTheRestIsPaused) {
  std::string answers;
  const SubPackageLsn answer = [&](bool goOn) { answers += goOn ? "on " : "back "; };
  package.onePackageDLLsn->OutBegin(1000);
  package.Check3G(answer);
  EXPECT_EQ(answers, "on ");
  EXPECT_FALSE(package.IsOpenPackage());

  // A yes lets the player's walk go on.
  package.PauseDownload(true);
  PlayerAction::Start_mapfind();
  package.Check3G(answer);
  EXPECT_TRUE(player.Sees("More to download"));
  EXPECT_EQ(answers, "on ");
  player.Tap("In the background");
  EXPECT_EQ(answers, "on on ");
  EXPECT_FALSE(package.isPause());
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind));

  package.PauseDownload(true);
  package.Check3G(answer);
  player.Tap("Close");
  EXPECT_EQ(answers, "on on back ");
}

// The reward view lists the reward, and shows one button for what the download can do next: pause, go on, or take
// the reward.
TEST_F(SubPackage, TheRewardViewListsTheRewardAndWhatTheDownloadCanDoNext) {
  const auto reward = New<SubPackageParam>();
  reward->type = SubPackageParam::Type::Reward;
  // Opened while the download runs, it shows how far it has come at once.
  package.CurPrg = 0.4f;
  package.CurSpeed = 2048;
  package.CurLeftDownloadSize = 3 << 20;
  package.allDownloadSize = 5 << 20;
  package.OpenPackageUI(reward);
  EXPECT_FLOAT_EQ(Scene::FindNode("SubPackageUI")->GetComponentInChildren<ProgressBar>()->Value(), 0.4f);
  EXPECT_TRUE(player.Sees("2.00kb/s/5.00m"));
  const auto offered = [&] {
    return std::array{player.Sees("Continue"), player.Sees("Pause"), player.Sees("Receive")};
  };
  EXPECT_EQ(offered(), (std::array{false, true, false}));
  const std::vector<std::string> texts = player.Texts();
  const auto heading = std::ranges::find(texts, "Finish the download to receive:");
  ASSERT_GE(std::distance(heading, texts.end()), 3);
  EXPECT_THAT(std::vector(heading + 1, heading + 3), testing::ElementsAre("10", "2"))
      << "ten draughts and two crystals";
  player.Tap("Pause");
  EXPECT_TRUE(package.isPause());
  EXPECT_EQ(offered(), (std::array{true, false, false}));
  player.Tap("Continue");
  EXPECT_FALSE(package.isPause());
  EXPECT_EQ(offered(), (std::array{false, true, false}));
  const auto bar = Scene::FindNode("SubPackageUI")->GetComponentInChildren<ProgressBar>();
  package.dlProgressLsn(0.25f, 100, 750, 1000);
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  package.dlProgressLsn(0, 0, 0, 0);
  EXPECT_FLOAT_EQ(bar->Value(), 1) << "nothing to fetch is all fetched";

  package.PauseDownload(true);
  package.SetDownLoaded(true);
  package.OpenPackageUI(reward);
  EXPECT_EQ(offered(), (std::array{false, false, true})) << "nothing is left to fetch";
  const auto marked = [] {
    int count = 0;
    for (const auto& item : Scene::FindNode("SubPackageUI")->GetComponentsInChildren<SubPackageRewardItemUI>()) {
      count += item->OwnNode().FindInTree("checkObj")->IsActiveSelf();
    }
    return count;
  };
  EXPECT_EQ(marked(), 0);
  player.Tap("Receive");
  server.Expect<ClientToCenterLoadRewardReq>();
  Await("the reward", [&] { return package.isRecvReward; });
  EXPECT_EQ(marked(), 2) << "each reward is marked as received";
}

// The speed shown is what came since the last sample, not since the start.
TEST_F(SubPackage, TheSpeedCountsWhatCameSinceItsLastSample) {
  SubPackageDownloadLsn& rest = *package.allPackageDLLsn;
  rest.OutBegin(10000);
  LetTimePass(2);
  rest.on_progress(0.1f);
  EXPECT_NEAR(package.CurSpeed, 1000 / 2.0, 20);
  LetTimePass(2);
  rest.on_progress(0.15f);
  EXPECT_NEAR(package.CurSpeed, 500 / 2.0, 20);
}

// Carrier data costs the player: the rest waits for the local network again, unless the player says otherwise.
TEST_F(SubPackage, LeavingTheLocalNetworkPausesTheRestUntilItIsBack) {
  DynUpdate& network = *DynUpdate::msInst;
  const auto useCarrier = [&](bool carrier) {
    network.outTest = true;
    network.is3G = carrier;
    network.wifi = !carrier;
    RunFrames();
  };
  useCarrier(false);
  ASSERT_FALSE(package.isPause());
  useCarrier(true);
  EXPECT_TRUE(package.isPause());
  useCarrier(false);
  EXPECT_FALSE(package.isPause());
}

// A window asked for again while its template is still on its way from the disk has nothing to fetch: while the
// downloads are paused no question comes up about it.
TEST_F(SubPackage, AWindowAskedForAgainWhileItLoadsFromTheDiskAsksNothing) {
  package.PauseDownload(true);
  const Schedule before = package.onePackageDLLsn->schedule;
  UIMgr::Inst().Open(WinID::Mail);
  UIMgr::Inst().Open(WinID::Mail);
  EXPECT_EQ(package.onePackageDLLsn->schedule, before);
  ASSERT_TRUE(RunUntil([] { return UIMgr::Inst().GetWinShow(WinID::Mail); }));
  EXPECT_FALSE(package.IsOpenPackage());
}

TEST_F(ClientTest, AMinimumInstallWithNothingLeftToFetchCountsAsDownloaded) {
  // The bundles are all there, as when play has fetched the last one.
  Launch();
  ABResMgr::minpkg_lvl_f = 7;
  ABResMgr::minpkg_lvl_s = 7;
  FinishStartUp();
  EXPECT_TRUE(SubPackageMgr::Inst().isDownLoaded());
}

TEST_F(ClientTest, ARestFetchedInAnEarlierRunIsNotOfferedAgain) {
  Preferences::SetInt("kelm_downloadPref", 1);
  Launch();
  FinishStartUp();
  EXPECT_TRUE(SubPackageMgr::Inst().isDownLoaded());
}

}  // namespace
}  // namespace kelm
