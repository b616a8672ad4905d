// Creating and choosing roles, and the camera behind both.
#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Role.h"
#include "core/time/ServerClock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "login/LoginMgr.h"
#include "login/windows/roles/CameraCtrolCreateActor.h"
#include "login/windows/roles/CreateRoleCamera.h"
#include "protocol/Login.h"
#include "resources/ResMgr.h"
#include "resources/loaders/CommonLoaderScript.h"
#include "tests/support/InWorld.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/parts/SelIndex.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kMsgNotOpenYet = 100006;

class RoleWindows : public LoggingIn {
 protected:
  void ReachRoleView() {
    Await("the news", [&] { return player.CanTap("Close"); });
    player.Tap("Close");
    ChooseServer();
    player.Settle();
  }

  // Next is shown, and no longer waits for the figure's entrance.
  bool NextIsReady() { return player.CanTap("Next") && !CameraCtrolCreateActor::HoldsNextBack(); }

  void GoToTheNameStep() {
    Await("the next button", [&] { return NextIsReady(); });
    player.Tap("Next");
  }

  // The chime that a new hero's making and a hero's deletion sound.
  static bool Chimes() {
    for (const Ref<AudioChannel>& channel : AudioMgr::Inst().group(AudioMgr::Type0_ui)._list) {
      if (channel && channel->GetNode()->Name() == "Audio/chime") return true;
    }
    return false;
  }

  int Chosen(std::string_view group) { return player.Find(group)->GetComponent<ToggleGroup>()->SelectedIndex(); }

  Ptr<SandboxRole> AddRole(const std::string& name) { return server.State<Accounts>().AddRole(Account(), name, 2, 1); }

  // Its week ends in that many seconds.
  static void MarkDeleted(int place, int secondsLeft) {
    const Ptr<RoleData> role = LoginMgr::Inst().RoleLibrary()->GetItemAtIndex(place);
    role->delelteCharTime = ServerClock::CurTime() - RoleData::kGraceSeconds + secondsLeft;
  }
};

TEST_F(RoleWindows, WhatCannotBeCreatedIsNeverChosen) {
  ConfigMgrEx::GetBornConfig(2, 1)->loginAvata = "";
  ConfigMgrEx::GetBornConfig(3, 1)->loginAvata = "";
  ConfigMgrEx::GetBornConfig(3, 2)->loginAvata = "";
  ReachRoleView();

  player.Tap("Magician");
  EXPECT_EQ(Chosen("m_genderGroup"), 1);
  EXPECT_EQ(player.Alert(), "");
  for (const char* refused : {"Man", "Assassin"}) {
    player.Tap(refused);
    EXPECT_THAT(player.Alert(), HasSubstr(Utility::getMsgContentFromId(kMsgNotOpenYet)));
    EXPECT_EQ(Chosen("m_vocationGroup"), 1);
    EXPECT_EQ(Chosen("m_genderGroup"), 1);
  }
  EXPECT_TRUE(NextIsReady());
}

TEST_F(RoleWindows, ANameIsCheckedBeforeItIsSent) {
  ReachRoleView();
  GoToTheNameStep();
  const std::pair<std::string, std::string> cases[] = {
      {"Bob", "4 to 14"},         {"", "give your hero a name"},
      {"éééééééé", "4 to 14"},    {"Mybadwordistoolong", "not allowed"},
      {"Ada Brook", "no spaces"}, {"é.[é]", "no spaces or marks"}};
  for (const auto& [name, complaint] : cases) {
    player.Type("Name", name).Tap("Begin the journey");
    EXPECT_THAT(player.Alert(), HasSubstr(complaint)) << name;
    // The refused letters stay in the field as typed, and its prompt shows only when there are none.
    if (!name.empty()) EXPECT_EQ(player.Find("Name")->GetComponent<TextInput>()->GetText(), name);
    EXPECT_EQ(bool(player.Find("Name/Prompt")), name.empty()) << name;
  }
  player.Type("Name", "éé").Tap("Begin the journey");
  EXPECT_EQ(server.Expect<ClientCreateCharacterReq>().name(), "éé");
}

// The chosen class is described, and the new hero is asked for with its class and sex. A sex chosen while the name is
// still a drawn one draws another.
TEST_F(RoleWindows, TheChosenClassIsDescribedAndAskedForWithItsSex) {
  ReachRoleView();
  const auto name = [&] { return player.Find("Name")->GetComponent<TextInput>()->GetText(); };
  // The class's crest and the bars of its traits.
  const auto shown = [&](std::string_view part) {
    const List<Ref<Node>>& looks = player.Find(part)->GetComponent<GameObjectSel>()->objs;
    return looks.FindIndex([](const Ref<Node>& look) { return look->IsActiveSelf(); });
  };
  EXPECT_TRUE(player.Sees("First into the fight"));
  EXPECT_EQ(shown("m_vocationSelObj"), 0);
  EXPECT_EQ(shown("m_propertyObj"), 0);
  player.Tap("Magician");
  EXPECT_TRUE(player.Sees("Commands fire and frost"));
  EXPECT_FALSE(player.Sees("First into the fight"));
  EXPECT_EQ(shown("m_vocationSelObj"), 1);
  EXPECT_EQ(shown("m_propertyObj"), 1);
  player.Tap("Woman");
  GoToTheNameStep();
  const std::string drawn = name();
  ASSERT_FALSE(drawn.empty());
  player.Tap("‹ Back").Tap("Man");
  GoToTheNameStep();
  EXPECT_NE(name(), drawn);
  // As wide as a name may be.
  player.Type("Name", "Abcdefghijklmn").Tap("Begin the journey");
  const ClientCreateCharacterReq asked = server.Expect<ClientCreateCharacterReq>();
  EXPECT_EQ(asked.name(), "Abcdefghijklmn");
  EXPECT_EQ(asked.prof(), 2);
  EXPECT_EQ(asked.sex(), 1);
  EXPECT_EQ(asked.race(), 1);
  EXPECT_EQ(asked.uid(), Account().uid);
  Await("the chime of the new hero", Chimes);
}

// What the window lets through, the sandbox still refuses unless it is letters and digits.
TEST_F(RoleWindows, TheSandboxTakesOnlyLettersAndDigitsForAName) {
  ReachRoleView();
  GoToTheNameStep();
  player.Type("Name", "<b>Zed<b>%s").Tap("Begin the journey");
  Await("the refusal", [&] { return !player.Alert().empty(); });
  EXPECT_THAT(player.Alert(), HasSubstr("only letters and digits"));
  EXPECT_TRUE(Account().roles.IsEmpty());
}

TEST_F(RoleWindows, ARoleWhoseWeekEndsIsNoLongerChosen) {
  AddRole("Goner");
  const Ptr<SandboxRole> survivor = AddRole("Stayer");
  ReachRoleView();
  MarkDeleted(0, 3);
  LetTimePass(5);
  EXPECT_FALSE(player.Sees("Goner"));
  EXPECT_FALSE(player.Sees("will be gone"));
  player.Tap("Enter the world");
  EXPECT_EQ(server.Expect<EnterGame>().charId(), survivor->info.playerId());
}

TEST_F(RoleWindows, ADeletionHitsTheRoleThatWasAskedAbout) {
  AddRole("Goner");
  const Ptr<SandboxRole> meant = AddRole("Meant");
  AddRole("Bystander");
  ReachRoleView();
  player.Tap(player.Find("Meant")->Parent()->Parent()->FindChild("Delete"));
  MarkDeleted(0, 1);
  LetTimePass(3);
  player.Type("inputObj", "DELETE").Tap("Delete hero");
  Await("the deletion", [&] { return meant->deletedAt != 0; });
}

// A hero's cell shows its name and level, and the free places offer a new hero. A hero marked for deletion says so,
// counts its time down by the second, and stays at the player's word.
TEST_F(RoleWindows, AHeroMarkedForDeletionCountsDownUntilItIsKept) {
  const Ptr<SandboxRole> keeper = AddRole("Keeper");
  const uint64_t id = keeper->info.playerId();
  ReachRoleView();
  EXPECT_TRUE(player.Sees("Keeper"));
  EXPECT_TRUE(player.Sees("Commands fire and frost")) << "the magician's words";
  EXPECT_TRUE(player.Sees("Magician") && !player.Sees("Assassin") && !player.Sees("Warrior")) << "the magician's crest";
  EXPECT_EQ(player.Find("m_lvObj")->GetComponent<sp2dUILabel>()->GetText(), ToText(keeper->Summary().level()));
  EXPECT_EQ(player.Find("m_nameSelObj")->GetComponent<sp2dUILabel>()->GetText(), "Keeper") << "chosen";
  EXPECT_EQ(player.Find("iconObj")->GetComponent<Sprite>()->SpriteName(), ConfigMgrEx::GetBornConfig(2, 1)->icons);
  EXPECT_TRUE(player.CanTap("+  New hero"));
  EXPECT_FALSE(player.Find("m_DelTimingObj"));
  EXPECT_FALSE(player.Find("delEffectObj")) << "no mark of leaving";

  player.Tap("Delete");
  EXPECT_THAT(player.Alert(), HasSubstr(Format("Delete Keeper, level {0}?", keeper->Summary().level())));
  EXPECT_FALSE(Chimes());
  player.Type("inputObj", "DELETE").Tap("Delete hero");
  EXPECT_EQ(server.Expect<ClientDelCharacterReq>().charid(), id);
  Await("the notice", [&] { return Contains(player.Alert(), "Keeper will be deleted in seven days."); });
  EXPECT_TRUE(Chimes());
  EXPECT_TRUE(player.Sees("This hero will be gone in 7d 0h 0m."));
  EXPECT_FALSE(player.CanTap("Delete"));
  EXPECT_TRUE(player.Find("delEffectObj")) << "the cell's mark of leaving";
  MarkDeleted(0, 125);
  // The count goes on by the second, refreshed each second of the window's own: about ten seconds on, it shows
  // between 01:53 and 01:56.
  const auto shownSeconds = [&] {
    for (const std::string& text : player.Texts()) {
      if (int minutes = 0, seconds = 0;
          std::sscanf(text.c_str(), "This hero will be gone in %d:%d", &minutes, &seconds) == 2) {
        return 60 * minutes + seconds;
      }
    }
    return -1;
  };
  LetTimePass(10.5f);
  const int left = shownSeconds();
  EXPECT_GE(left, 113);
  EXPECT_LE(left, 116);

  player.Tap("Keep this hero");
  EXPECT_EQ(server.Expect<ClientDelCharacterCancelReq>().charid(), id);
  Await("the notice", [&] { return Contains(player.Alert(), "Your hero will stay."); });
  EXPECT_FALSE(player.Find("m_DelTimingObj"));
  EXPECT_TRUE(player.CanTap("Delete"));
  EXPECT_FALSE(player.Find("delEffectObj"));
}

// A hero that the server lists as leaving shows its count-down from the first look, and may be kept.
TEST_F(RoleWindows, AHeroTheServerHasMarkedForDeletionCountsDownFromTheStart) {
  const Ptr<SandboxRole> leaving = AddRole("Leaving");
  leaving->deletedAt = ServerClock::CurTime() - RoleData::kGraceSeconds + 2 * 86400 + 1800;
  ReachRoleView();
  EXPECT_TRUE(player.Sees("Leaving"));
  EXPECT_TRUE(player.Sees("This hero will be gone in 2d 0h "));
  EXPECT_TRUE(player.Find("delEffectObj")) << "the cell's mark of leaving";
  EXPECT_FALSE(player.CanTap("Delete"));
  player.Tap("Keep this hero");
  EXPECT_EQ(server.Expect<ClientDelCharacterCancelReq>().charid(), leaving->info.playerId());
}

// Back at the heroes, the one that entered the world last is the one chosen.
TEST_F(RoleWindows, TheHeroPlayedLastIsChosenFirst) {
  AddRole("First");
  const Ptr<SandboxRole> second = AddRole("Second");
  const uint64_t id = second->info.playerId();
  ReachRoleView();
  EXPECT_EQ(Chosen("m_roleItemContainer"), 0);
  player.Tap("Second").Tap("Enter the world");
  EXPECT_EQ(server.Expect<EnterGame>().charId(), id);
  Await("the world", IsInWorld);

  LoginMgr::Inst().ReGoToLoginScene(false);
  Await("the login scene", IsAtLoginScene);
  ChooseServer();
  player.Settle();
  EXPECT_EQ(Chosen("m_roleItemContainer"), 1);
  EXPECT_EQ(player.Find("m_nameSelObj")->GetComponent<sp2dUILabel>()->GetText(), "Second");
  player.Tap("Enter the world");
  EXPECT_EQ(server.Expect<EnterGame>().charId(), id);
}

TEST_F(RoleWindows, ThePanelsLeadToOneAnotherAndOut) {
  AddRole("Goner");
  ReachRoleView();
  player.Tap("+  New hero").Tap("Priest");
  Await("the figure", [&] { return NextIsReady(); });
  player.Shot("login-priest");
  EXPECT_EQ(SceneCameraMgr::Inst().camera()->GetNode(), CreateRoleCamera::get()->uCamera);
  player.Tap("‹ Back");
  MarkDeleted(0, 1);
  LetTimePass(3);
  EXPECT_EQ(Chosen("m_vocationGroup"), 0);
  player.Tap("‹ Back");
  Await("the server panel", [&] { return player.CanTap("Play"); });
  EXPECT_FALSE(player.CanTap("Log in"));
}

// Escape steps back through the making of a hero as its Back buttons do, and never asks to quit on the way.
TEST_F(RoleWindows, EscapeStepsBackThroughTheMakingOfAHero) {
  AddRole("Keeper");
  ReachRoleView();
  player.Tap("+  New hero");
  GoToTheNameStep();
  ASSERT_TRUE(player.Sees("Name your hero"));
  player.Press(Key::Escape);
  Await("the calling", [&] { return player.Sees("Choose your calling") && !player.Sees("Name your hero"); });
  EXPECT_FALSE(player.CanTap("Stay"));
  player.Press(Key::Escape);
  Await("the heroes", [&] { return player.CanTap("Enter the world"); });
  EXPECT_FALSE(player.Sees("Choose your calling"));
  EXPECT_FALSE(player.CanTap("Stay"));
  player.Press(Key::Escape);
  Await("the server panel", [&] { return player.CanTap("Play"); });
  EXPECT_FALSE(player.CanTap("Log in")) << "still logged in";
  EXPECT_FALSE(player.CanTap("Stay"));
}

// With no hero yet the calling is the first step of the role view, and Escape there goes back to the server panel
// without logging the account out; Play comes back to the calling.
TEST_F(RoleWindows, EscapeOnTheFirstCallingGoesBackToTheServers) {
  ReachRoleView();
  Await("the calling", [&] { return player.Sees("Choose your calling"); });
  player.Press(Key::Escape);
  Await("the server panel", [&] { return player.CanTap("Play"); });
  EXPECT_FALSE(player.Sees("Choose your calling"));
  EXPECT_FALSE(player.CanTap("Log in")) << "still logged in";
  EXPECT_FALSE(player.CanTap("Stay")) << "no question to quit";
  player.Tap("Play");
  Await("the calling again", [&] { return player.Sees("Choose your calling"); });
}

// Each class stands on its own part of the stage and is seen through that part's camera: the assassin and the archer
// on one, the warrior and the magician on the next, the priest on the last.
TEST_F(RoleWindows, EachClassStandsOnItsOwnPartOfTheStage) {
  ReachRoleView();
  const std::pair<const char*, const char*> cases[] = {{"Assassin", "map_si_002"},
                                                       {"Archer", "map_si_002"},
                                                       {"Warrior", "map_si_003"},
                                                       {"Magician", "map_si_003"},
                                                       {"Priest", "map_si_001"}};
  for (const auto& [calling, part] : cases) {
    player.Tap(calling);
    EXPECT_EQ(Scene::Active()->Name(), part) << calling;
    const Ref<Node> camera = SceneCameraMgr::Inst().camera()->GetNode();
    EXPECT_TRUE(Scene::Named(part)->Roots().Contains(camera)) << calling;
  }
}

// Back from the heroes is one step back, to the server panel, with the account still logged in: Play there leads to
// the heroes again, and the panel's own Log out is the way out.
TEST_F(RoleWindows, TheHeroesBackLeadsToTheServerPanel) {
  AddRole("Keeper");
  ReachRoleView();
  ASSERT_TRUE(player.CanTap("Enter the world"));
  const Ref<RotateActor> turner = player.Find("rotateActor")->GetComponent<RotateActor>();
  Await("the figure", [&] { return static_cast<bool>(As<Actor>(turner->actor())); });
  const Ref<Actor> figure = As<Actor>(turner->actor());
  player.Tap("‹ Back");
  Await("the server panel", [&] { return player.CanTap("Play") && player.CanTap("Log out"); });
  EXPECT_FALSE(player.CanTap("Log in"));
  EXPECT_FALSE(player.CanTap("Enter the world"));
  EXPECT_FALSE(figure) << "the hero leaves the stage";
  EXPECT_FALSE(player.Find("roateBgBtn"));

  player.Tap("Play");
  Await("the heroes again", [&] { return player.CanTap("Enter the world"); });
  EXPECT_TRUE(player.Sees("Keeper"));
}

TEST_F(RoleWindows, TheCameraRidesTheEntranceAndClosesInForTheName) {
  ReachRoleView();
  const Ref<CreateRoleCamera> stage = CreateRoleCamera::get();
  const Ref<Node> camera = stage->uCamera;
  const auto distance = [&] { return glm::distance(camera->Position(), stage->GetRoleStand()); };
  Await("the entrance", [&] { return static_cast<bool>(camera->Parent()); });
  EXPECT_FALSE(NextIsReady());

  Await("the next button", [&] { return NextIsReady(); });
  EXPECT_FALSE(camera->Parent());
  const float home = distance();
  player.Tap("Next");
  Await("the close-up", [&] { return distance() < home - 1; });
  player.Tap("‹ Back");
  Await("the way back", [&] { return std::abs(distance() - home) < 0.01f; });
}

// In the close-up for the name the hero turns to face the camera, so that what he holds stands beside his face: the
// magician's staff does not cross it.
TEST_F(RoleWindows, InTheCloseUpTheHeroFacesTheCamera) {
  ReachRoleView();
  player.Tap("Magician");
  GoToTheNameStep();
  RunSeconds(3);
  const Ref<Node> camera = CreateRoleCamera::get()->uCamera;
  const Ref<Actor> hero = As<Actor>(Scene::FindComponents<RotateActor>().First()->actor());
  ASSERT_TRUE(hero);
  const Vec3 facing = hero->GetTransform()->Forward();
  const Vec3 toCamera = camera->Position() - hero->GetTransform()->Position();
  const float turn =
      std::acos(glm::dot(glm::normalize(Vec2(facing.x, facing.z)), glm::normalize(Vec2(toCamera.x, toCamera.z)))) /
      kDegToRad;
  EXPECT_LT(turn, 12) << "degrees between where he faces and the camera";
  player.Shot("login-name-close-up");
}

// The close-up follows its curve: at half its time it is an eighth of the way in. The way back is straight, and
// halfway out at half its time.
TEST_F(RoleWindows, TheCloseUpSetsOffSlowlyAndTheWayBackGoesEvenly) {
  ReachRoleView();
  const Ref<Node> camera = CreateRoleCamera::get()->uCamera;
  Await("the next button", [&] { return NextIsReady(); });
  // The share of its way that the camera has covered at half the time of the move that a button starts.
  const auto coveredAtHalfTime = [&](const std::string& button) {
    const Vec3 from = camera->Position();
    player.Tap(button);
    List<Vec3> frames{from};
    int lastMove = 0;
    while (frames.Count() - lastMove < 10 && frames.Count() < 600) {
      RunFrames();
      if (glm::distance(camera->Position(), frames[frames.Count() - 1]) > 1e-6f) lastMove = frames.Count();
      frames.Add(camera->Position());
    }
    return glm::distance(frames[lastMove / 2], from) / glm::distance(frames[lastMove], from);
  };
  EXPECT_NEAR(coveredAtHalfTime("Next"), 0.125f, 0.05f);
  EXPECT_NEAR(coveredAtHalfTime("‹ Back"), 0.5f, 0.05f);
}

// The camera goes onto each new figure's bone only once the figure has had the frames to get into its pose, for the
// second figure as for the first.
TEST_F(RoleWindows, TheCameraWaitsForEachNewFiguresPose) {
  ReachRoleView();
  const auto onABone = [] { return static_cast<bool>(CreateRoleCamera::get()->uCamera->Parent()); };
  const Ref<RotateActor> turner = player.Find("rotateActor")->GetComponent<RotateActor>();
  for (const char* calling : {"Archer", "Priest"}) {
    Await("the end of the entrance", [&] { return NextIsReady() && !onABone(); });
    const Ref<Actor> before = As<Actor>(turner->actor());
    player.Tap(calling);
    bool loading = false;
    int loadedAt = -1;
    int attachedAt = -1;
    for (int frame = 0; frame < 600 && attachedAt < 0; ++frame) {
      const Ref<Actor> figure = As<Actor>(turner->actor());
      loading |= figure && (figure != before || figure->isLoading());
      if (figure && (figure->isLoading() || onABone())) {
        EXPECT_FALSE(NextIsReady()) << calling << ": Next waits for the figure and the camera";
      }
      if (loading && loadedAt < 0 && !figure->isLoading()) loadedAt = frame;
      if (loadedAt >= 0 && onABone()) attachedAt = frame;
      RunFrames();
    }
    ASSERT_GE(loadedAt, 0) << calling;
    EXPECT_GE(attachedAt - loadedAt, 3) << calling;
  }
}

// A tap on Next while the new figure still makes its entrance is not lost: Next keeps its look, keeps the tap, and
// goes on to the name step once the camera is free.
TEST_F(RoleWindows, ATapOnNextDuringTheEntranceIsTakenOnceItEnds) {
  ReachRoleView();
  Await("the first figure", [&] { return NextIsReady(); });
  player.Tap("Priest");
  ASSERT_TRUE(CameraCtrolCreateActor::HoldsNextBack()) << "the Priest's entrance";
  for (const Ref<Sprite>& sprite : player.Find("nextBtn")->GetComponentsInChildren<Sprite>()) {
    if (sprite->Definition()) EXPECT_FALSE(sprite->IsGrey()) << "no grey Next after each choice";
  }
  player.Tap("Next");
  EXPECT_TRUE(player.CanTap("Priest")) << "not yet";
  Await("the name step", [&] { return player.CanTap("Dice"); });
  EXPECT_FALSE(player.CanTap("Priest")) << "the classes gave way to the name";
}

// Next reads as ready as soon as the figure has made its entrance and the camera is home: a new hero's calling and
// sex are chosen from the start, so nothing else is waited for.
TEST_F(RoleWindows, NextIsReadyOnceTheEntranceIsOver) {
  ReachRoleView();
  const Ref<RotateActor> turner = player.Find("rotateActor")->GetComponent<RotateActor>();
  for (const char* calling : {"Warrior", "Archer"}) {
    if (std::string_view(calling) != "Warrior") player.Tap(calling);
    Await("the end of the entrance", [&] { return turner->canRotate; });
    RunFrames(5);
    EXPECT_TRUE(NextIsReady()) << calling;
    for (const Ref<Sprite>& sprite : player.Find("nextBtn")->GetComponentsInChildren<Sprite>()) {
      if (sprite->Definition()) EXPECT_FALSE(sprite->IsGrey()) << calling;
    }
  }
}

// Each visit to the new hero's panel draws a name at its name step, in place of the one typed the time before.
TEST_F(RoleWindows, EachVisitToANewHeroDrawsAName) {
  AddRole("Keeper");
  ReachRoleView();
  const auto name = [&] { return player.Find("Name")->GetComponent<TextInput>()->GetText(); };
  player.Tap("+  New hero");
  ASSERT_TRUE(player.CanTap("Priest"));
  GoToTheNameStep();
  EXPECT_FALSE(player.CanTap("Priest")) << "the classes give way to the name";
  EXPECT_FALSE(name().empty());
  player.Type("Name", "Brynn");
  player.Tap("‹ Back");
  Await("the classes", [&] { return NextIsReady(); });
  player.Tap("‹ Back");
  Await("the roles", [&] { return player.CanTap("+  New hero"); });
  player.Tap("+  New hero");
  GoToTheNameStep();
  EXPECT_FALSE(name().empty());
  EXPECT_NE(name(), "Brynn");
}

// A hero of the account stands on the stage in its own clothes, idle, without the new hero's entrance, and a drag turns
// it at once.
TEST_F(RoleWindows, AHeroOfTheAccountStandsIdleAndTurnsAtOnce) {
  AddRole("Keeper");
  ReachRoleView();
  const Ref<RotateActor> turner = player.Find("rotateActor")->GetComponent<RotateActor>();
  Await("the figure", [&] { return As<Actor>(turner->actor()) && As<Actor>(turner->actor())->GetAnimator(); });
  LetTimePass(1);
  const Ref<Actor> figure = As<Actor>(turner->actor());
  EXPECT_EQ(figure->GetCurrentState(), enumActorState::IDLE);
  EXPECT_FALSE(CreateRoleCamera::get()->uCamera->Parent());
  const Quat facing = figure->rotation();
  player.Drag("roateBgBtn", {90, 0});
  EXPECT_GT(glm::degrees(glm::angle(glm::inverse(facing) * figure->rotation())), 45.0f);
}

// The new hero's entrance effects go when a hero of the account is shown again.
TEST_F(RoleWindows, TheEntrancesEffectsGoWithTheNewHero) {
  AddRole("Keeper");
  ReachRoleView();
  // Every entrance's effects are loaded with the stage, before any entrance.
  for (const char* effect :
       {"Effect/Player/Create/Efx_clothing_create_01_m_0", "Effect/Player/Create/Efx_clothing_create_05_w_0"}) {
    EXPECT_TRUE(ResMgr::Inst().getLoadData(effect)) << effect;
  }
  const auto effects = [] {
    return std::ranges::count_if(
        Scene::FindComponents<CommonLoaderScript>(),
        [](const Ref<CommonLoaderScript>& loader) { return loader->GetNode()->Name() == "scriptEffect"; });
  };
  EXPECT_EQ(effects(), 0);
  player.Tap("+  New hero");
  Await("the entrance's effects", [&] { return effects() > 0; });
  const auto entranceHeard = [] {
    for (const Ref<AudioChannel>& channel : AudioMgr::Inst().group(AudioMgr::Type0_ui)._list) {
      if (channel && channel->GetNode()->Name() == "Audio/step") return true;
    }
    return false;
  };
  EXPECT_TRUE(entranceHeard());
  // The first hero offered is a man of the first class, whose entrance has a second effect on his body.
  std::vector<std::string> paths;
  for (const Ref<CommonLoaderScript>& loader : Scene::FindComponents<CommonLoaderScript>()) {
    if (loader->GetNode()->Name() == "scriptEffect") paths.push_back(loader->loadPath);
  }
  EXPECT_THAT(paths, testing::UnorderedElementsAre("Effect/Player/Create/Efx_clothing_create_01_m_0",
                                                   "Effect/Player/Create/Efx_clothing_create_01_m_0_1"));
  player.Tap("‹ Back");
  Await("the roles", [&] { return player.CanTap("+  New hero"); });
  RunFrames(2);
  EXPECT_EQ(effects(), 0);
  EXPECT_FALSE(entranceHeard()) << "the entrance's sound stops with it";
}

TEST(CreateRoleCamera, TurnsTheShortWayRound) {
  EXPECT_EQ(CreateRoleCamera::getVector3({10, 350, 10}, {350, 10, 10.05f}), Vec3(370, -10, 10.05f));
}

}  // namespace
}  // namespace kelm
