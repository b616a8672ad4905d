#include "app/Game.h"

#include <SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Digest.h"
#include "base/Files.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostWindow.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "features/guild/war/UIGuildCombatRelive.h"
#include "features/instances/InstanceMgr.h"
#include "login/LoginMgr.h"
#include "login/voice/DesktopVoiceKit.h"
#include "net/GameNetWork.h"
#include "net/transport/Connection.h"
#include "protocol/Attributes.h"
#include "protocol/World.h"
#include "resources/bundles/Bundle.h"
#include "resources/storage/ResLocations.h"
#include "resources/storage/VersionList.h"
#include "sandbox/server/ResourceService.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Folders.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "tests/support/ScriptedPhone.h"
#include "tests/support/VirtualDesktop.h"
#include "ui/framework/AlertMgr.h"
#include "update/DynUpdate.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/EquipGlow.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/rendering/QuadShadowRender.h"
#include "world/presentation/screen/ShareRes.h"
#include "world/scene/SceneLogic.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

TEST_F(StartedClient, TicksAcrossSceneLoadsUntilItQuits) {
  const Ref<Game> game = Game::Instance;
  std::string order;
  GameEvent::Inst().AddEventListener(enumGameEvent::GE_Update, [&] { order += "event "; });
  GameTimer::Inst().CreateTimer([&] { order += "timer "; }, 0, 100);

  Scene::CreateEmpty("next", SceneLoadMode::Replace);
  FrameLoop::Step(0.1f);
  Application::Quitting()();
  FrameLoop::Step(0.1f);
  EXPECT_EQ(order, "event timer ");
  EXPECT_FALSE(game->isInited);
}

// With the service switch remembered, the start-up waits for the player's choice of service, and goes on with the
// one chosen.
TEST_F(ClientTest, TheStartUpGoesOnWithTheServiceChosen) {
  LoginMgr::Inst().SetSrvChg(true);
  GlobalSettings::resIsLocal = true;
  Launch();
  ASSERT_TRUE(RunUntil([&] { return player.CanTap("Official"); }));
  RunFrames(3);
  EXPECT_FALSE(Game::Instance->isStartedUp) << "it waits for the choice";
  player.Tap("Official");
  EXPECT_FALSE(GlobalSettings::resIsLocal);
  EXPECT_FALSE(player.CanTap("Official"));
  FinishStartUp();
}

// Until the start-up has made the game's modules, the back key does nothing: it neither closes the choice of service
// nor asks whether to quit.
TEST_F(ClientTest, TheBackKeyWaitsForTheStartUp) {
  LoginMgr::Inst().SetSrvChg(true);
  Launch();
  ASSERT_TRUE(RunUntil([&] { return player.CanTap("Official"); }));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.CanTap("Stay"));
  EXPECT_TRUE(player.CanTap("Official"));
  player.Tap("Official");
  FinishStartUp();
}

// The local test site is the package's second service line: the start-up asks it, and not the official first line.
TEST_F(ClientTest, TheLocalTestSiteIsTakenWhenChosen) {
  LoginMgr::Inst().SetSrvChg(true);
  GlobalSettings::resIsLocal = false;
  Launch();
  HttpServer official;
  official.RecordRequests();
  Files::WriteAtomically(std::filesystem::path(Application::PackageFolder()) / ResLocations::kUrlListName,
                         ResourceService::UrlList(official.Url()) + "\n" + ResourceService::UrlList(http.Url()));
  ASSERT_TRUE(RunUntil([&] { return player.CanTap("Local test site"); }));
  player.Tap("Local test site");
  EXPECT_TRUE(GlobalSettings::resIsLocal);
  EXPECT_FALSE(player.CanTap("Local test site"));
  FinishStartUp();
  EXPECT_TRUE(official.TakeRequests().empty());
}

// A phone's platform layer starts with the update, so that one which fails stops the start-up before it goes on.
TEST_F(ClientTest, APhonesPlatformLayerThatFailsStopsTheStartUp) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  phone->CallBack("SDKServiceInit", "SDKService", "OnInitCallback", "fail,42");
  Launch();
  ASSERT_TRUE(RunUntil([&] { return !phone->CallsOf("SDKServiceInit").empty() || Game::Instance->isStartedUp; }));
  EXPECT_TRUE(
      RunUntil([&] { return player.Sees(DynUpdate::msInst->errorContent[DynUpdate::kPlatformFailed] + ":42"); }));
  EXPECT_FALSE(Game::Instance->isStartedUp);
}

// A desktop gets a voice kit of its own, once: one there already is kept. A phone keeps its own layer's.
TEST_F(ClientTest, OnlyADesktopWithoutAVoiceKitGetsOne) {
  const std::shared_ptr<DesktopVoiceKit> kit = DesktopVoiceKit::Install();
  Launch();
  FinishStartUp();
  EXPECT_EQ(DesktopVoiceKit::Installed(), kit);
}

TEST_F(ClientTest, APhoneGetsNoDesktopVoiceKit) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  Launch();
  FinishStartUp();
  EXPECT_FALSE(DesktopVoiceKit::Installed());
}

// Quitting on a phone closes its platform layer before the game.
TEST_F(ClientTest, QuittingOnAPhoneClosesItsPlatformLayer) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  Launch();
  FinishStartUp();
  GlobalSettings::platformType = 2;
  phone->Answer("isChannelHasExitDialog", false);  // the layer has no question of its own for quitting
  Game::ExitApplication(true);
  EXPECT_EQ(phone->CallsOf("SDKServiceExitSDK").size(), 1u);
  EXPECT_TRUE(Application::IsQuitRequested());
}

// From the launch the start-up's frames run back to back, not at the display's beat.
TEST_F(ClientTest, TheStartUpRunsItsFramesBackToBack) {
  Launch();
  RunFrames(3);
  ASSERT_FALSE(Game::Instance->isStartedUp);
  EXPECT_TRUE(Application::IsUnpaced());
}

// A package older than the service accepts stops the start-up with the words that a new one must be installed.
TEST_F(ClientTest, ATooOldPackageSaysThatANewOneMustBeInstalled) {
  UsePackage(BuildFolder() / "content" / "package", ResourceService::UrlList(http.Url()));
  const std::filesystem::path versions = ScratchFolder() / "installed" / ResLocations::kVersionCheckName;
  std::filesystem::remove(versions);
  Files::WriteAtomically(versions, "md5\n1\nown\n\n1");
  FrameLoop::At(FramePhase::EndOfFrame) += &WebRequest::WaitForAll;
  Game::Launch();
  EXPECT_TRUE(RunUntil([&] { return player.Sees("This version is too old"); }));
  EXPECT_FALSE(Game::Instance->isStartedUp);
}

// Links each file of the installed copy of the package on its own, so that one may be replaced. Gives the copy.
std::filesystem::path SeparateShippedFiles() {
  const std::filesystem::path installed = ScratchFolder() / "installed";
  const std::filesystem::path shipped = std::filesystem::read_symlink(installed / "bundles");
  std::filesystem::remove(installed / "bundles");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
    const std::filesystem::path mirror = installed / "bundles" / entry.path().lexically_relative(shipped);
    if (entry.is_directory()) {
      std::filesystem::create_directories(mirror);
    } else {
      std::filesystem::create_symlink(entry.path(), mirror);
    }
  }
  return installed;
}

// Cuts a shipped bundle of an installed copy of the package in half, and gives its digest.
std::string CutShippedBundle(const std::string& name) {
  const std::filesystem::path installed = SeparateShippedFiles();
  const std::string whole = Files::ReadText(installed / name);
  Files::WriteAtomically(installed / name, whole.substr(0, whole.size() / 2));
  return Md5(whole);
}

// A cut table file of the package is fetched again.
TEST_F(ClientTest, ACutTableFileIsFetchedAgain) {
  UsePackage(BuildFolder() / "content" / "package", ResourceService::UrlList(http.Url()));
  CutShippedBundle("bundles/config/txt/configmgr.bundle");
  FrameLoop::At(FramePhase::EndOfFrame) += &WebRequest::WaitForAll;
  Game::Launch();
  FinishStartUp();
  EXPECT_TRUE(ConfigMgr::Inst().IsWhole());
  EXPECT_GT(ConfigMgr::Inst().MapMap.RowCount(), 0);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(
                                testing::HasSubstr("bundle bundles/config/txt/configmgr.bundle is damaged"),
                                testing::HasSubstr("it was fetched again"))));
}

// Where it cannot be fetched, the start-up stops with an alert rather than go on with tables missing. One line says
// what was damaged and why it could not be fetched.
TEST_F(ClientTest, ATableFileThatCannotBeReadStopsTheStartUp) {
  UsePackage(BuildFolder() / "content" / "package", ResourceService::UrlList(http.Url()));
  http.Inject(CutShippedBundle("bundles/config/txt/configmgr.bundle"), HttpFault::NotFound);
  FrameLoop::At(FramePhase::EndOfFrame) += &WebRequest::WaitForAll;
  Game::Launch();
  ASSERT_TRUE(RunUntilReally([&] { return player.Sees("A file of the game cannot be read."); }));
  RunFrames(10);
  EXPECT_FALSE(Game::Instance->isStartedUp);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(
                                testing::HasSubstr("The shipped bundle bundles/config/txt/configmgr.bundle is damaged"),
                                testing::HasSubstr("it cannot be fetched again"), testing::HasSubstr("HTTP"))));

  // Once the service has it again, the retry fetches it and the start-up goes on.
  http.ClearFaults();
  player.Tap("Retry");
  FinishStartUp();
  EXPECT_TRUE(ConfigMgr::Inst().IsWhole());
}

// Without its start screen the game cannot show a window of its own, so the launch fails with words for the player.
TEST_F(ClientTest, APackageWhoseStartCannotBeReadSaysWhy) {
  UsePackage(BuildFolder() / "content" / "package", ResourceService::UrlList(http.Url()));
  const std::filesystem::path list = ScratchFolder() / "installed" / ab_vlist::name;
  const std::string whole = Files::ReadText(list);
  Files::WriteAtomically(list, "\x17 random bytes, not a list");
  const auto launchFailure = [] {
    try {
      Game::Launch();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_THAT(launchFailure(), testing::HasSubstr("The list of the game's files, " + list.string() + ", is damaged"));
  EXPECT_TRUE(Logged("version list"));

  Files::WriteAtomically(list, whole);
  CutShippedBundle("bundles/ui/start.bundle");
  EXPECT_THAT(launchFailure(), testing::HasSubstr("The game's file bundles/ui/start.bundle cannot be read"));
}

// Whoever asks, after the update, for an asset of the start screen that the update replaced gets the new one, not the
// package's copy that the start screen was drawn from.
TEST_F(ClientTest, AStartScreensAssetThatTheUpdateReplacedIsLoadedAnew) {
  UsePackage(BuildFolder() / "content" / "package", ResourceService::UrlList(http.Url()));
  // The package's start screen is of another make than the service's: its bundle holds one file more.
  const std::filesystem::path installed = SeparateShippedFiles();
  const std::string listPath = (installed / ab_vlist::name).string();
  const Ptr<ab_vlist> list = ab_vlist::read(listPath);
  ASSERT_TRUE(list);
  int changed = 0;
  for (ab_infile& file : list->files) {
    if (!file.assets.Exists([](const std::string& path) { return ResLocations::AssetKeyOf(path) == "ui/start"; }))
      continue;
    const Bundle service(Files::Read(installed / file.name));
    std::vector<Bundle::Entry> entries;
    for (const std::string& key : service.Keys()) entries.push_back(*service.Find(key));
    entries.push_back({"Assets/RootRes/UI/StartNote.txt", {}, "of another make"});
    const std::vector<uint8_t> other = Bundle::Encode(entries);
    Files::WriteAtomically(installed / file.name, other);
    file.md5 = Md5(other);
    file.size = static_cast<int32_t>(other.size());
    ++changed;
  }
  ASSERT_EQ(changed, 1);
  std::filesystem::remove(listPath);
  list->write(listPath);
  FrameLoop::At(FramePhase::EndOfFrame) += &WebRequest::WaitForAll;
  Game::Launch();
  const Ptr<Asset> shipped = Assets::Find("UI/Start");
  ASSERT_TRUE(shipped);
  FinishStartUp();
  EXPECT_NE(Assets::Find("UI/Start"), shipped);
}

// A retry that finds the package new enough starts up, and says no more that it is too old.
TEST_F(ClientTest, APackageFoundNewEnoughOnARetryStartsUp) {
  UsePackage(BuildFolder() / "content" / "package", ResourceService::UrlList(http.Url()));
  const std::filesystem::path versions = ScratchFolder() / "installed" / ResLocations::kVersionCheckName;
  const std::string fine = Files::ReadText(versions);
  Files::WriteAtomically(versions, "md5\n1\nown\n\n1");
  FrameLoop::At(FramePhase::EndOfFrame) += &WebRequest::WaitForAll;
  Game::Launch();
  ASSERT_TRUE(RunUntil([&] { return player.Sees("This version is too old"); }));
  Files::WriteAtomically(versions, fine);
  player.Tap("Retry");
  FinishStartUp();
}

TEST_F(StartedClient, TheBackKeyClosesADialogAndThenAsksToQuit) {
  ScriptedPhone::Install(PlatformKind::Android);
  AlertMgr::Inst().Show(AlertType::OK, "Title", "A dialog");
  ASSERT_EQ(player.Alert(), "A dialog");
  player.Press(Key::Escape);
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(player.CanTap("Stay"));
  player.Press(Key::Escape).Tap("Stay");
  EXPECT_FALSE(Application::IsQuitRequested());
  player.Press(Key::Escape).Tap("Quit");
  EXPECT_TRUE(Application::IsQuitRequested());
}

// On a desktop, Escape is the back key: it closes the window on top, one at a time.
TEST_F(InWorld, EscapeClosesTheWindowsOnTopOneByOne) {
  player.Open(WinID::Package);
  AlertMgr::Inst().Show(AlertType::OK, "Title", "A dialog");
  player.Press(Key::Escape);
  EXPECT_EQ(player.Alert(), "");
  EXPECT_TRUE(player.Shows(WinID::Package));
  // The bag's list is a pop-up of its own inside the bag, and stays with it.
  EXPECT_TRUE(player.Shows(WinID::BagShow));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Shows(WinID::Package));
  EXPECT_TRUE(player.Shows(WinID::Main));
  EXPECT_FALSE(player.CanTap("Stay"));
  player.Press(Key::Escape).Tap("Stay");
  EXPECT_FALSE(Application::IsQuitRequested());
  // On the question itself, the back key stays.
  player.Press(Key::Escape);
  ASSERT_TRUE(player.CanTap("Stay"));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.CanTap("Stay"));
  EXPECT_FALSE(Application::IsQuitRequested());
}

// A panel opened over a window is in front of it, and Escape closes the panel alone.
TEST_F(InWorld, EscapeClosesAPanelOverAWindowBeforeTheWindow) {
  player.Open(WinID::Activity).Tap("Calendar");
  ASSERT_TRUE(player.Sees("This week"));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Sees("This week"));
  EXPECT_TRUE(player.Shows(WinID::Activity));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Shows(WinID::Activity));
  EXPECT_FALSE(player.CanTap("Stay")) << "and did not go on to ask to quit";
}

// A fall in the open waits for the player to get up: the back key leaves the relive window and its count-down, and
// asks nothing over it.
TEST_F(InWorld, EscapeLeavesTheReliveWindowOfAFall) {
  SandboxWorld& world = SandboxWorld::Of(server);
  SynAttrsAllClient death;
  death.set_cid(world.PlayerId());
  death.set_curstate(2);
  Attr& health = death.creatureAttrs().Emplace();
  health.set_AttrNum(static_cast<uint32_t>(PlayerAttr::P_HP));
  health.set_Attrvalue(0);
  world.KillPlayer(death);
  Await("the relive window", [&] { return player.Shows(WinID::WildRelive); });
  player.Press(Key::Escape);
  EXPECT_TRUE(player.Shows(WinID::WildRelive));
  EXPECT_FALSE(player.CanTap("Stay")) << "no question whether to quit over a fall";
  // Its count-down runs out into the free relive.
  RunSeconds(10);
  Await("the relive", [] { return !ActorMgr::Inst().GetPlayerMain()->IsDead(); });
}

// Over the main screen, as in the guild war, a relive window leaves only the character menu to the back key.
// A window that an entry of the character menu opens takes the menu's place: one Escape closes it and leaves the
// main screen, with the menu folded.
TEST_F(InWorld, AWindowOpenedFromTheCharacterMenuClosesBackToTheMainScreen) {
  player.Tap("Portrait").Tap("Settings");
  ASSERT_TRUE(player.Shows(WinID::SystemSetting));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Shows(WinID::SystemSetting));
  EXPECT_FALSE(player.Find("CharacterMenu")) << "the menu is back under the window that it opened";
  EXPECT_TRUE(player.CanTap("Portrait"));
  EXPECT_FALSE(player.CanTap("Stay"));
}

TEST_F(InWorld, UnderARelivesWindowEscapeClosesOnlyTheCharacterMenu) {
  player.Tap("Portrait");
  ASSERT_TRUE(player.Find("CharacterMenu"));
  const auto relive = New<UIGuildCombatRelive::ReliveParam>();
  relive->time = 30;
  player.Open(WinID::GuildWarRelive, relive);
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Find("CharacterMenu"));
  EXPECT_TRUE(player.Shows(WinID::GuildWarRelive));
  EXPECT_FALSE(player.CanTap("Stay"));
  player.Press(Key::Escape);
  EXPECT_TRUE(player.Shows(WinID::GuildWarRelive));
  EXPECT_FALSE(player.CanTap("Stay")) << "then it does nothing";
}

TEST_F(StartedClient, AQueryPollsUntilThereIsAnAnswer) {
  http.Route("/poll", [polls = std::make_shared<int>(0)](const HttpRequest& request) {
    return HttpReply{request.body == "never" || ++*polls < 3 ? "1" : "here"};
  });
  List<std::string> answers;
  for (const char* body : {"soon", "never"}) {
    const auto query = Game::Instance->StartRoutine(
        Game::query_data(2, http.Url() + "/poll", body, [&](const std::string& answer) { answers.Add(answer); }));
    EXPECT_TRUE(RunUntil([&] { return !query; }));
  }
  EXPECT_EQ(answers, List<std::string>{"here"});
}

// The start-up readies the picture before the first map: the shared screen resources and the gear's glow are there,
// the quad shadows are off, and the picture starts in high quality with its full bloom.
TEST_F(StartedClient, TheStartUpReadiesThePicture) {
  EXPECT_TRUE(ShareRes::inst);
  EXPECT_TRUE(RunUntil([] { return bool(EquipGlow::inst); }));
  EXPECT_FALSE(QuadShadowRender::IsOn());
  EXPECT_TRUE(ShaderValues::Global().IsKeywordOn("QUALITY_HEIGH"));
  EXPECT_EQ(ShaderValues::Global().GetFloat("_bloom_strength"), 1);
}

// A freeze in the world covers the figure with the ice that the start-up loaded.
TEST_F(InWorld, AFrozenFigureWearsTheIce) {
  const Ref<Node> hero = ActorMgr::Inst().GetPlayerMain()->gameObject();
  SEIce::Add(hero, 2);
  int frozen = 0;
  for (const Ref<Renderer>& renderer : hero->GetComponentsInChildren<Renderer>()) {
    for (const Ptr<Material>& material : renderer->SharedMaterials()) {
      if (!material->IsKeywordOn("ICE_ON")) continue;
      ++frozen;
      EXPECT_TRUE(material->GetTexture("_IceTex"));
    }
  }
  EXPECT_GT(frozen, 0);
}

// On a desktop the game keeps the screen from blanking while it runs.
TEST_F(ClientTest, TheGameKeepsADesktopsScreenAwake) {
  const VirtualDesktop desktop;
  const HostWindow window({.size = {854, 480}});
  ASSERT_TRUE(SDL_IsScreenSaverEnabled());
  Launch();
  RunFrames();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST(WindowShapeTest, GoesBackToWideOnceTheDragHasEnded) {
  const struct {
    glm::ivec2 dragged;
    glm::ivec2 shaped;
  } cases[] = {{{1600, 720}, {1600, 900}},
               {{1600, 540}, {960, 540}},
               {{300, 500}, {854, 480}},
               // Dragged as far across as down: the width is kept.
               {{954, 580}, {955, 537}},
               // A pixel short of the smallest width, with a height that rounds to the smallest.
               {{853, 500}, {854, 480}}};

  WindowShape shape;
  for (const auto& [dragged, shaped] : cases) {
    Screen::Resize(dragged.x, dragged.y);
    shape.Update(0.1f);  // the frame that sees the new size
    shape.Update(0.15f);
    EXPECT_EQ(Screen::Size(), dragged);
    // Still for the whole 0.3 s, which two steps of 0.15 make exactly: it is put back into shape (a second step may
    // follow, from that shape).
    shape.Update(0.15f);
    EXPECT_NE(Screen::Size(), dragged);
    for (int frame = 0; frame < 20; ++frame) shape.Update(0.1f);
    EXPECT_EQ(Screen::Size(), shaped);
  }
}

// On a desktop the game itself puts a dragged window back into its shape.
TEST_F(StartedClient, ADesktopWindowIsPutBackIntoShape) {
  Screen::Resize(300, 500);
  for (int frame = 0; frame < 30; ++frame) FrameLoop::Step(0.1f);
  EXPECT_EQ(Screen::Size(), glm::ivec2(854, 480));
}

// Stands the player in an area whose banner shows, and shows it.
void ShowAnAreaBanner(TestPlayer& player) {
  const auto area = New<AreaAreaConfig>();
  area->name = "Ford";
  area->showType = 1;
  SceneLogic::Inst().nowArea = New<PlacedArea>(PlacedArea{.conf = area});
  player.Open(WinID::AreaTip);
}

// The banner of an area comes and goes by itself: Escape passes it by.
TEST_F(InWorld, EscapeGoesPastTheAreaBanner) {
  ShowAnAreaBanner(player);
  ASSERT_TRUE(player.Shows(WinID::AreaTip));
  player.Press(Key::Escape);
  EXPECT_TRUE(player.CanTap("Stay"));
}

// In an instance the banner lies over the instance's own screen, and the back key still closes that screen's panel.
TEST_F(InWorld, EscapeClosesAnInstancesShopPastTheAreaBanner) {
  constexpr int kBarrow = 7200201;
  constexpr int kBarrowMap = 7200101;
  InstanceMgr::Inst().RequestEnterInstance(kBarrow, 0, 0);
  Await("the barrow", [] {
    const SceneMgr& scene = SceneMgr::Inst();
    return scene.mapConfig && scene.mapConfig->mapId == kBarrowMap && IsInWorld() && !IsBusy();
  });
  RunSeconds(1);
  player.Tap("ExploitShopOpen");
  ASSERT_TRUE(player.Sees("Exploit shop"));
  ShowAnAreaBanner(player);
  ASSERT_TRUE(player.Shows(WinID::AreaTip));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Sees("Exploit shop"));
  EXPECT_FALSE(player.CanTap("Stay")) << "and did not go on to ask to quit";
}

// Quitting shuts the modules down: the windows go, and so do the line to the server and the listener of the game's
// own events.
TEST_F(InWorld, QuittingShutsTheModulesDown) {
  const Connection& line = GameNetWork::Inst().GetLogicServerConnection();
  const auto listener = [] { return Game::Instance->FindChild("uiGlobalEventLsn"); };
  ASSERT_TRUE(line.IsConnected());
  ASSERT_TRUE(UIMgr::Inst().GetWin(WinID::Main));
  ASSERT_TRUE(listener());
  Application::Quitting()();
  EXPECT_FALSE(UIMgr::Inst().GetWin(WinID::Main));
  EXPECT_FALSE(line.IsConnected());
  EXPECT_FALSE(listener());
  EXPECT_FALSE(Game::Instance->isInited);
}

// The game sent to the background, or quit, stops the player's automatic fight, and the fight's log says so.
TEST_F(InWorld, ThePlayersFightStopsWhenTheGameGoesToTheBackground) {
  AutoFightSetMgr& fight = AutoFightSetMgr::Inst();
  fight.StartAutoFight();
  ASSERT_TRUE(ActorMgr::Inst().GetPlayerMain()->AutoFight());
  Application::SetPaused(true);
  EXPECT_FALSE(ActorMgr::Inst().GetPlayerMain()->AutoFight());
  EXPECT_THAT(fight.infos.First()->content, testing::HasSubstr("Left the game after"));
  Application::SetPaused(false);

  // So does quitting.
  fight.StartAutoFight();
  Application::Quitting()();
  EXPECT_FALSE(ActorMgr::Inst().GetPlayerMain()->AutoFight());
  EXPECT_THAT(fight.infos.First()->content, testing::HasSubstr("Left the game after"));
}

}  // namespace
}  // namespace kelm
