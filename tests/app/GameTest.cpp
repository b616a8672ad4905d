#include "app/Game.h"

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace kelm {
namespace {

TEST(GameTest, TicksAcrossSceneLoadsUntilItQuits) {
  const Ref<Game> game = Game::Launch();
  for (int frame = 0; frame < 100 && !game->isInited; ++frame) FrameLoop::Step(0.1f);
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

TEST(WindowShapeTest, GoesBackToWideOnceTheDragHasEnded) {
  const struct {
    glm::ivec2 dragged;
    glm::ivec2 shaped;
  } cases[] = {{{1600, 720}, {1600, 900}}, {{1600, 540}, {960, 540}}, {{300, 500}, {854, 480}}};

  WindowShape shape;
  for (const auto& [dragged, shaped] : cases) {
    Screen::Resize(dragged.x, dragged.y);
    shape.Update(0.1f);
    shape.Update(0.1f);
    EXPECT_EQ(Screen::Size(), dragged);
    for (int frame = 0; frame < 20; ++frame) shape.Update(0.1f);
    EXPECT_EQ(Screen::Size(), shaped);
  }
}

}  // namespace
}  // namespace kelm
