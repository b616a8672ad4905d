#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Functionunlock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/mounts/RideMgr.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/team/TeamFollowMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/World.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {
namespace {

class JoystickKeys : public InWorld {
 protected:
  static void Hold(char key, bool down) { Input::Post(KeyEvent{Key(key), down}); }
  static void Touch(int finger, TouchPhase phase, Vec2 place) {
    Input::Post(TouchEvent{finger, phase, place});
    RunFrames(3);
  }
  Vec3 Knob() { return player.Find("Knob")->LocalPosition(); }
};

TEST_F(JoystickKeys, TwoKeysGoAslantAndOppositeKeysStand) {
  const Ref<Player> hero = GameData::player();
  const Vec3 from = hero->GetPosition();
  Hold('w', true);
  Hold('a', true);
  RunSeconds(0.6f);
  // Unlike a finger, keys are not held to the pad's circle.
  EXPECT_EQ(Knob(), Vec3(-50, 50, 0));
  const Ref<Node> view = SceneCameraMgr::Inst().camera()->GetNode();
  Vec3 way = hero->GetPosition() - from;
  way.y = 0;
  ASSERT_GT(glm::length(way), 1);
  Vec3 ahead = view->Forward(), right = view->Right();
  ahead.y = right.y = 0;
  const float forwards = glm::dot(way, glm::normalize(ahead)), sideways = glm::dot(way, glm::normalize(right));
  EXPECT_GT(forwards, 0);
  EXPECT_NEAR(sideways, -forwards, 0.2f * forwards);

  Hold('a', false);
  Hold('s', true);
  RunSeconds(0.3f);
  EXPECT_EQ(Knob(), Vec3(0, 0, 0));
  const Vec3 stood = hero->GetPosition();
  RunSeconds(0.3f);
  EXPECT_LT(glm::distance(hero->GetPosition(), stood), 0.01f);

  Hold('w', false);
  Hold('s', false);
  RunSeconds(0.2f);
  EXPECT_EQ(player.Find("Joystick/Pad")->LocalPosition(), Vec3(150, 150, 0));
  EXPECT_FALSE(hero->IsMove());
}

// Both mouse buttons held over the world run the player forward, and the knob shows it; letting go stops him.
TEST_F(JoystickKeys, BothMouseButtonsRunForwardWithTheKnobUp) {
  const Ref<Player> hero = GameData::player();
  const Vec3 from = hero->GetPosition();
  MoveMouseTo({640, 300});
  Input::Post(MouseButtonEvent{MouseButton::Left, true});
  Input::Post(MouseButtonEvent{MouseButton::Right, true});
  RunSeconds(0.5f);
  EXPECT_EQ(Knob(), Vec3(0, 50, 0));
  EXPECT_GT(glm::distance(hero->GetPosition(), from), 1);
  Input::Post(MouseButtonEvent{MouseButton::Right, false});
  Input::Post(MouseButtonEvent{MouseButton::Left, false});
  RunSeconds(0.2f);
  EXPECT_EQ(Knob(), Vec3(0, 0, 0));
  EXPECT_FALSE(hero->IsMove());
}

// Letting go of the keys during a roll lets the roll finish, and then the player stands.
TEST_F(JoystickKeys, LettingGoDuringARollLeavesThePlayerStandingAfterIt) {
  const Ref<Player> hero = GameData::player();
  Hold('w', true);
  RunSeconds(0.3f);
  ASSERT_TRUE(hero->TryRoll());
  Hold('w', false);
  RunFrames(2);
  EXPECT_TRUE(hero->InRoll()) << "the roll goes on";
  RunSeconds(1.5f);
  EXPECT_FALSE(hero->IsMove());
  EXPECT_NE(hero->GetCurrentState(), enumActorState::WALK_BACK);
  EXPECT_NE(hero->GetCurrentState(), enumActorState::RUN);
}

// The ride button beside the pad mounts the player; without a mount it says so.
TEST_F(JoystickKeys, TheRideButtonWithoutAMountSaysSo) {
  player.Tap("Ride");
  EXPECT_EQ(player.Alert(), "You have no mount yet.");
}

// With a mount, the ride button mounts the last one ridden and then dismounts; its picture says which it will do, and
// it is hidden while mounts are locked.
TEST_F(JoystickKeys, TheRideButtonMountsAndDismountsAndShowsWhichItWillDo) {
  constexpr int kSalt = 8600003;
  const Ref<Sprite> look = player.Find("RidePlace/Ride")->GetComponent<Sprite>();
  PlayerGetHorseInfoRep horses;
  horses.mutable_horse_info().set_last_horse_id(kSalt);
  HorseItemInfo salt;
  salt.set_horse_id(kSalt);
  salt.set_horse_unlock(true);
  salt.set_forever(true);
  salt.set_level(1);
  horses.mutable_horse_info().horse_info().Add(salt);
  server.Push(horses);
  server.Mute<PlayerMountHorseReq>();
  server.Mute<PlayerDisMountHorseReq>();
  RunFrames();
  EXPECT_EQ(look->SpriteName(), "main_shangm");
  player.Tap("Ride");
  EXPECT_EQ(server.Expect<PlayerMountHorseReq>().horse_id(), static_cast<uint32_t>(kSalt));
  GameData::playerProperty()->f_ride.id = kSalt;
  RunFrames();
  EXPECT_EQ(look->SpriteName(), "main_xiam");
  player.Tap("Ride");
  server.Expect<PlayerDisMountHorseReq>();
  EXPECT_EQ(server.Unexpected<PlayerMountHorseReq>(), 0);
  GameData::playerProperty()->f_ride.id = 0;

  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_OPEN_HORSE_LEVEL),
       .unlockLevel = 200});
  RunFrames();
  EXPECT_FALSE(player.Find("RidePlace/Ride"));
}

// The keys take over from whatever drove the hero: the tracker's choice is dropped and the automatic fight ends. A
// window over the main screen stops the walk.
// A member led by the leader is moved by the server: a press on the pad and its release leave the walk it was sent on.
TEST_F(JoystickKeys, ALedMembersPressOnThePadLeavesTheServersWalkBe) {
  const Ref<Player> hero = GameData::player();
  TeamFollowMgr& follow = TeamFollowMgr::Inst();
  follow.SetFollowState(GameData::playerProperty()->id, 1);
  follow.set_IsInTeamMemFollow(true);
  ASSERT_TRUE(follow.IsInTeamMemFollow());
  const Vec2 pad = ScreenPointOf(*player.Find("Joystick/Pad"));
  Touch(0, TouchPhase::Began, pad);
  Touch(0, TouchPhase::Moved, pad + Vec2(0, 60));
  ActorMove move;
  move.set_cid(hero->GetActorId());
  move.set_sceneid(static_cast<uint32_t>(SceneMgr::Inst().m_sceneID));
  move.set_currentPos(ActorStatic::ToVector3PB(hero->GetPosition()));
  move.path().Add(ActorStatic::ToVector3PB(hero->GetPosition() + Vec3(8, 0, 0)));
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_ACTOR_MOVE, move);
  RunFrames(2);
  ASSERT_TRUE(hero->IsMove());
  Touch(0, TouchPhase::Ended, pad + Vec2(0, 60));
  EXPECT_TRUE(hero->IsMove()) << "the server's walk goes on";
  follow.SetFollowState(GameData::playerProperty()->id, 0);
}

// On a phone, while one finger holds the pad, the other on the scene turns the camera, and the pad's finger does not.
TEST_F(JoystickKeys, OnAPhoneOnlyTheFingerOnTheSceneTurnsTheCamera) {
  Application::SetPlatform(PlatformKind::Ios);
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  const Vec2 pad = ScreenPointOf(*player.Find("Joystick/Pad"));
  const Vec2 scene{900, 300};
  Touch(0, TouchPhase::Began, pad);
  Touch(1, TouchPhase::Began, scene);
  const float before = orbit->getRotate().y;
  Touch(0, TouchPhase::Moved, pad + Vec2(30, 0));
  const float afterThePad = orbit->getRotate().y;
  Touch(1, TouchPhase::Moved, scene + Vec2(100, 0));
  const float afterTheScene = orbit->getRotate().y;
  Touch(0, TouchPhase::Ended, pad + Vec2(30, 0));
  Touch(1, TouchPhase::Ended, scene + Vec2(100, 0));
  Application::SetPlatform(PlatformKind::Desktop);
  EXPECT_NEAR(afterThePad, before, 0.01f);
  EXPECT_GT(std::abs(afterTheScene - before), 5);
}

TEST_F(JoystickKeys, TheKeysTakeOverAndAWindowOverTheScreenStopsTheWalk) {
  const Ref<Player> hero = GameData::player();
  MainTrackerMgr::selectId(5);
  hero->set_AutoFight(true);
  hero->Approach = true;
  Hold('w', true);
  RunSeconds(0.3f);
  ASSERT_TRUE(hero->IsMove());
  EXPECT_EQ(MainTrackerMgr::selectId(), 0);
  EXPECT_FALSE(hero->AutoFight());
  EXPECT_FALSE(hero->Approach);

  UIMgr::Inst().Open(WinID::Package);
  RunFrames(2);
  EXPECT_FALSE(hero->IsMove());
  UIMgr::Inst().Close(WinID::Package);
  Hold('w', false);
  RunFrames(2);

  // A finger lifted while the window covered the pad leaves nothing driving once the screen comes back.
  const Vec2 pad = ScreenPointOf(*player.Find("Joystick/Pad"));
  Touch(0, TouchPhase::Began, pad);
  Touch(0, TouchPhase::Moved, pad + Vec2(0, 60));
  RunSeconds(0.3f);
  ASSERT_TRUE(hero->IsMove());
  UIMgr::Inst().Open(WinID::Package);
  RunFrames(2);
  Touch(0, TouchPhase::Ended, pad + Vec2(0, 60));
  UIMgr::Inst().Close(WinID::Package);
  RunSeconds(0.3f);
  EXPECT_FALSE(hero->IsMove());
  EXPECT_EQ(Knob(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace kelm
