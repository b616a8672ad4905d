#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

class JoystickKeys : public InWorld {
 protected:
  static void Hold(char key, bool down) { Input::Post(KeyEvent{Key(key), down}); }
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

}  // namespace
}  // namespace kelm
