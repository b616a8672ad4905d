#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "hud/minimap/MiniMap.h"
#include "tests/hud/maps/MapScreens.h"
#include "tests/support/Pictures.h"
#include "tests/support/Walking.h"

namespace kelm {
namespace {

using MiniMapView = Walking;

TEST_F(MiniMapView, FollowsThePlayerUntilNineteenFromAnEdge) {
  const Ref<MiniMap> minimap = MapScreens::ShowMiniMap();
  const float ground = hero->GetPosition().y;
  const struct {
    Vec2 at;
    Vec2 camera;
  } cases[] = {{{60, 58}, {60, 58}}, {{5, 120}, {19, 109}}, {{126, 2}, {109, 19}}};
  for (const auto& c : cases) {
    hero->SetPosition({c.at.x, ground, c.at.y});
    RunFrames();
    const Vec3 centre = MapScreens::MiniMapCentre();
    EXPECT_NEAR(centre.x, c.camera.x, 0.01f) << c.at.x;
    EXPECT_NEAR(centre.z, c.camera.y, 0.01f) << c.at.x;
    EXPECT_NEAR(centre.y, ground + 10, 0.01f);
  }
  const Ref<Camera> camera = minimap->GetNode()->GetComponentInChildren<Camera>();
  EXPECT_NEAR(camera->viewport.x, 1 - 171 / 1280.0f, 1e-5f);
  EXPECT_NEAR(camera->viewport.height, 166 / 720.0f, 1e-5f);
}

TEST_F(MiniMapView, ShowsTheTownsPictureBelowItsCamera) {
  OffScreen screen;
  MapScreens::ShowMiniMap();
  const Ref<Node> picture = Scene::FindNode("MinimapTexture");
  ASSERT_TRUE(picture);
  ASSERT_TRUE(RunUntil([&] { return picture->GetComponent<TextureSprite>()->GetTexture() != nullptr; }));
  EXPECT_EQ(picture->GetComponent<TextureSprite>()->GetTexture()->Width(), 512);
  StepTo({60, hero->GetPosition().y, 60});
  EXPECT_NEAR(picture->Position().y, MapScreens::MiniMapCentre().y - 300, 0.01f);
  Photograph("minimap");
}

}  // namespace
}  // namespace kelm
