// A player on a busy machine, whose frames take 100 to 200 ms: the clicks reach the client as the platform hands them
// over, a press and its release read in different frames, each stamped with the moment it happened. A fight in the
// field while the game asks whether to lower its graphics, two clicks on an NPC, and a fight in the arena.
#include <gmock/gmock.h>

#include <array>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "features/instances/arena/windows/ArenaItemUI.h"
#include "features/settings/PerformanceCheck.h"
#include "features/settings/SettingData.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxBout.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::Contains;

constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr int kArenaMap = 7400101;
constexpr int kBoar = 150100001;
constexpr int kEdda = 140100004;
constexpr Vec3 kClearing{36, 0, 61};

// The lengths of the frames, over and over.
constexpr std::array<float, 7> kFrames{0.1f, 0.17f, 0.13f, 0.2f, 0.15f, 0.12f, 0.19f};
// A hand's click: the release comes this long after the press.
constexpr double kClickLasts = 0.08;

class BusyMachine : public LoggingIn {
 protected:
  BusyMachine() : LoggingIn(LoginScene::Skipped) {}

  void EnterAt(int map, Vec3 place) {
    Role().info.set_mapId(map);
    Role().info.set_posX(place.x);
    Role().info.set_posZ(place.z);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
    EnterWorld();
    server.ForgetRequests();
  }

  static Ref<Player> Me() { return ActorMgr::Inst().GetPlayerMain(); }

  // One slow frame; the scene camera's frame check measures it as it would on a desktop.
  float Frame() {
    const float length = kFrames[m_frames++ % kFrames.size()];
    FrameLoop::Step(length);
    if (const Ref<Camera> camera = SceneCameraMgr::Inst().camera()) {
      if (const Ref<PerformanceCheck> check = camera->GetNode()->GetComponent<PerformanceCheck>()) {
        check->Measure(length);
      }
    }
    return length;
  }

  // Slow frames for that long, or until `done` holds; false if it did not.
  bool Frames(float seconds, const std::function<bool()>& done = [] { return false; }) {
    for (float passed = 0; passed < seconds; passed += Frame()) {
      if (done()) return true;
    }
    return done();
  }

  // A click that happened during a frame, stamped with its moments, is read from the next frame on.
  void Click(Vec2 screenPoint) {
    const double at = Clock::RealTime();
    Frame();
    Input::Post(MouseMoveEvent{screenPoint});
    Input::Post(MouseButtonEvent{MouseButton::Left, true, at});
    Input::Post(MouseButtonEvent{MouseButton::Left, false, at + kClickLasts});
    while (Input::HasQueuedEvents()) Frame();
    Frame();
  }
  void Click(std::string_view what) { Click(ScreenPointOf(*player.Find(what))); }

  static Vec2 OnScreen(const Ref<Actor>& actor) {
    const Vec3 middle = actor->GetPosition() + kUp * actor->colliderSize.y / 2.f;
    return Vec2(SceneCameraMgr::Inst().camera()->WorldToScreenPoint(middle));
  }

 private:
  size_t m_frames = 0;
};

// The game runs slowly in a fight against one boar after another. The tip may ask between two boars, but it never
// answers itself: the graphics, the players drawn and the effects stay as the player set them, and once it has gone
// it does not come back.
JOURNEY(BusyMachine, BusySlowGamePromptNeverAnswersItself) {
  EnterAt(kField, kClearing);
  SettingData& settings = SettingData::Inst();
  const int quality = settings.graphicQuality;
  const int drawn = settings.sameScreenNumber;
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  Await("the skill buttons", [&] { return player.CanTap("Attack"); });

  bool asked = false;
  bool gone = false;
  bool askedAgain = false;
  const auto watch = [&] {
    const bool shown = UIMgr::Inst().GetWinShow(WinID::FrameLowTip);
    askedAgain |= gone && shown;
    asked |= shown;
    gone |= asked && !shown;
    return false;
  };
  for (int boar = 0; boar < 8; ++boar) {
    SCOPED_TRACE(boar);
    const Vec3 ahead =
        Me()->GetPosition() + Normalized(Flat(SceneCameraMgr::Inst().camera()->GetNode()->Forward())) * 5.f;
    const uint64_t id = world.AddMonster(kBoar, ahead)->id;
    ASSERT_TRUE(Frames(5, [id] {
      const Ref<Actor> seen = ActorMgr::Inst().FindActor(id);
      return seen && bool(seen->GetAnimator());
    }));
    const Ref<Actor> seen = ActorMgr::Inst().FindActor(id);
    Click(OnScreen(seen));
    watch();
    if (!player.CanTap("Attack")) continue;  // the tip stands over the button: it is the next boar's turn
    Click("Attack");
    Frames(25, [&] { return watch() || !ActorMgr::Inst().FindActor(id) || seen->IsDead(); });
    // A breath between two boars, in which the fight is over, and the better piece a boar left is put aside: the tip
    // waits for that prompt.
    Frames(2.5f, [&] { return watch(); });
    for (int piece = 0; piece < 5 && player.CanTap("Wear"); ++piece) Click("Dismiss");
  }
  Frames(2, watch);
  for (int piece = 0; piece < 5 && player.CanTap("Wear"); ++piece) Click("Dismiss");
  Frames(25, [&] { return watch() || gone; });
  Frames(10, watch);
  EXPECT_TRUE(asked) << "the slow frames never brought the tip";
  EXPECT_TRUE(gone);
  EXPECT_FALSE(askedAgain) << "it came back";
  EXPECT_EQ(settings.graphicQuality, quality);
  EXPECT_EQ(settings.sameScreenNumber, drawn);
  EXPECT_FALSE(settings.hideOtherSkillState);
  EXPECT_FALSE(settings.hideSelfSkillState);
}

// Edda stands a few steps ahead. One click chooses her; a second, once the player has seen her ring, walks there and
// talks, though on a busy machine that second click comes well over half a second after the first.
JOURNEY(BusyMachine, BusyNpcClickedTwiceTalks) {
  EnterAt(kTown, {60, 0, 52});
  Await("Edda", [] {
    const Ref<NPC> edda = ActorMgr::Inst().GetNPCbyId(kEdda);
    return edda && edda->GetAnimator();
  });
  const Ref<NPC> edda = ActorMgr::Inst().GetNPCbyId(kEdda);
  const Vec3 ahead = Normalized(Flat(SceneCameraMgr::Inst().camera()->GetNode()->Forward()));
  SandboxWorld::Of(server).CorrectPlayer(edda->GetPosition() - ahead * 6.f);
  Frames(3);

  Click(OnScreen(edda));
  ASSERT_TRUE(Frames(2, [&] { return Me()->CurrentSelectedActorId == edda->GetActorId(); })) << "she is not chosen";
  // The ring shows a frame or two later, and the hand follows.
  Frames(0.6f);
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "one click talks";
  Click(OnScreen(edda));
  EXPECT_TRUE(Frames(10, [this] { return player.Shows(WinID::NPC); })) << "the second click only chose her again";
}

// A fight in the ring, fought with the attack button: the result is seen beside the health that the fight left, and
// the player walks out whole.
JOURNEY(BusyMachine, BusyArenaFightEndsWithTheHealthItLeft) {
  EnterAt(kTown, {60, 0, 52});
  Click("Arena");
  ASSERT_TRUE(Frames(5, [this] { return player.Shows(WinID::Arena); }));
  const Ref<ItemContainer> cards =
      player.Window<IWin>(WinID::Arena)->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
  Click(ScreenPointOf(*cards->CellAt<ArenaItemUI>(0)->GetNode()->FindInTree("Challenge")));
  ASSERT_TRUE(Frames(
      20, [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kArenaMap && SceneMgr::Inst().IsLoadComplete(); }));
  const uint64_t rivalId = SandboxArena::Of(server).rival;
  const auto rival = SandboxWorld::Of(server).Find(rivalId);
  ASSERT_TRUE(rival);
  ASSERT_TRUE(Frames(20, [rivalId] {
    const Ref<Actor> seen = ActorMgr::Inst().FindActor(rivalId);
    return seen && Length(Flat(seen->GetPosition() - Me()->GetPosition())) < 3;
  })) << "the rival came up";

  // She strikes back with the attack button, again and again, until the result.
  const auto health = [] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_HP); };
  const uint32_t whole = GameData::playerProperty()->GetAttr(PlayerAttr::P_MAX_HP);
  const Ref<Actor> seen = ActorMgr::Inst().FindActor(rivalId);
  Click(OnScreen(seen));
  bool ended = false;
  for (int blow = 0; blow < 60 && !ended; ++blow) {
    if (player.CanTap("Attack")) Click("Attack");
    ended = Frames(1, [this] { return player.Shows(WinID::ArenaResult); });
  }
  ASSERT_TRUE(ended || Frames(SandboxBout::kRounds * SandboxBout::kRoundSeconds,
                              [this] { return player.Shows(WinID::ArenaResult); }));
  Frames(1);
  EXPECT_GT(server.Unexpected<UseSkillReq>(), 0) << "her blows never reached the server";
  const bool won = player.Sees("Victory");
  if (!won) EXPECT_THAT(player.Texts(WinID::ArenaResult), Contains("Defeat"));
  if (!won) EXPECT_LT(health(), whole) << "a defeat at full health";
  Click("Leave");
  ASSERT_TRUE(Frames(
      20, [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kTown && SceneMgr::Inst().IsLoadComplete(); }));
  EXPECT_TRUE(Frames(3, [&] { return health() == whole; })) << "she walked out whole";
}

}  // namespace
}  // namespace kelm
