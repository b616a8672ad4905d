#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "tests/support/InWorld.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/screen/ResolutionScale.h"

namespace kelm {
namespace {

// At half the resolution the scene is drawn at half the screen's size, also after the screen changes its size.
TEST_F(InWorld, TheSceneAtHalfResolutionIsHalfTheScreenAfterAResize) {
  const auto sceneWidth = [] {
    const Ref<Camera> camera = Camera::All().Where(LayerStatic::isSceneCam).GetOr(0);
    return camera && camera->targetTexture ? camera->targetTexture->Width() : 0;
  };
  ResolutionScale::Enable(2);
  ASSERT_TRUE(RunUntil([&] { return sceneWidth() != 0; }));
  EXPECT_EQ(sceneWidth(), Screen::Size().x / 2);
  Screen::Resize(1000, 600);
  RunFrames(2);
  EXPECT_EQ(sceneWidth(), 500);
  Screen::Resize(800, 500);
  RunFrames(2);
  EXPECT_EQ(sceneWidth(), 400);
  ResolutionScale::Enable(1);
}

}  // namespace
}  // namespace kelm
