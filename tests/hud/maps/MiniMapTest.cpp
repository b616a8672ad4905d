/*
 * Checks the minimap in a running world: the tests move the hero, change the screen or travel
 * between maps, then read back the camera, the picture node and the viewport. Each test first
 * shows the minimap through MapScreens. What follows the hero or a map load needs frames, so those
 * tests run frames or wait for the texture before they look, while the results of SetCameraRect
 * are read straight after the call. Values changed on shared objects, such as a map's width or the
 * player's plane, are put back before the test ends.
 */
#include <gmock/gmock.h>

#include "config/tables/Map.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "hud/minimap/MiniCtrl.h"
#include "hud/minimap/MiniMap.h"
#include "tests/hud/maps/MapScreens.h"
#include "tests/support/Pictures.h"
#include "tests/support/Walking.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using MiniMapView = Walking;

// The town measures 128 by 128 and the camera reaches 19 to each side, so its centre can lie
// between 19 and 109 on both axes. Over (60, 58) it sits on the hero; for (5, 120) x is raised to
// 19 and z lowered to 109.
TEST_F(MiniMapView, FollowsThePlayerUntilNineteenFromAnEdge) {
  const Ref<MiniMap> minimap = MapScreens::ShowMiniMap();
  const float ground = hero->GetPosition().y;
  const struct {
    Vec2 at;
    // The second number of these pairs is the world's z; the height is checked apart, 10 above the
    // hero's ground.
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
  // The viewport is in fractions of the screen: on 1280 by 720 its left edge falls at about 0.866
  // and its height is about 0.231.
  EXPECT_NEAR(camera->viewport.x, 1 - 171 / 1280.0f, 1e-5f);
  EXPECT_NEAR(camera->viewport.height, 166 / 720.0f, 1e-5f);
}

TEST_F(MiniMapView, ShowsTheTownsPictureBelowItsCamera) {
  OffScreen screen;
  MapScreens::ShowMiniMap();
  const Ref<Node> picture = Scene::FindNode("MinimapTexture");
  ASSERT_TRUE(picture);
  // The texture can arrive later than the node that shows it, and its width cannot be asked while
  // it is null.
  ASSERT_TRUE(RunUntil([&] { return picture->GetComponent<TextureSprite>()->GetTexture() != nullptr; }));
  EXPECT_EQ(picture->GetComponent<TextureSprite>()->GetTexture()->Width(), 512);
  // The town's square picture of 512 covers its 128 by 128, four to a unit.
  EXPECT_EQ(picture->GetComponent<TextureSprite>()->PixelsPerUnit(), 4);
  StepTo({60, hero->GetPosition().y, 60});
  EXPECT_NEAR(picture->Position().y, MapScreens::MiniMapCentre().y - 300, 0.01f);

  // The edge's clip rectangle reaches its material when it is drawn.
  const Ref<MiniCtrl> edge = Scene::FindComponents<MiniCtrl>().First();
  // The material receives the reciprocal of the size and the negated corner multiplied by it: 1 /
  // 0.5 = 2 and 1 / 0.25 = 4, then -0.1 * 2 = -0.2 and -0.2 * 4 = -0.8. Both factors are powers of
  // two, so the floats compare exactly.
  edge->drawCallClipRange = {0.1f, 0.2f, 0.5f, 0.25f};
  Photograph("minimap");
  EXPECT_EQ(edge->mDynamicMat->GetVector("_ClipRange0"), Vec4(-0.2f, -0.8f, 2, 4));
  EXPECT_EQ(edge->mDynamicMat->GetTexture("_ClipTex"), edge->clipTexture);
  // Drawing once more with the full rectangle keeps the narrow clip from staying on the material.
  edge->drawCallClipRange = {0, 0, 1, 1};
  Photograph("minimap");
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// The design size does not fall below 1280 by 720: 1024 by 768 is scaled by 1.25 to 1280 by 960.
// The viewport is 166 wide and starts 171 from the right, which leaves a gap of 5.
TEST_F(MiniMapView, KeepsToTheUpperRightCornerOfAnyScreen) {
  const struct {
    int width, height;
    float designWidth, designHeight;
  } cases[] = {{1680, 720, 1680, 720}, {1024, 768, 1280, 960}, {1280, 720, 1280, 720}};
  const Ref<MiniMap> minimap = MapScreens::ShowMiniMap();
  const Ref<Camera> camera = minimap->GetNode()->GetComponentInChildren<Camera>();
  for (const auto& c : cases) {
    OffScreen screen(c.width, c.height);
    // The rectangle depends on the current screen, so it is worked out again once the new
    // OffScreen exists.
    minimap->SetCameraRect();
    EXPECT_NEAR(camera->viewport.x, 1 - 171 / c.designWidth, 1e-5f) << c.width;
    EXPECT_NEAR(camera->viewport.y, 1 - 171 / c.designHeight, 3e-4f) << c.width;  // the height is cut to an integer
    EXPECT_NEAR(camera->viewport.width, 166 / c.designWidth, 1e-5f) << c.width;
  }
}

TEST_F(MiniMapView, AZoomWidensTheViewTheFrameAndTheMasks) {
  const Ref<MiniMap> minimap = MapScreens::ShowMiniMap();
  const Ref<Camera> camera = minimap->GetNode()->GetComponentInChildren<Camera>();
  const Ref<Node> root = minimap->GetNode()->RequireChild("Root");
  // The masks' distance is the half view plus 44, both scaled, plus a fixed 2: 19 + 44 + 2 = 65,
  // and at twice the scale 38 + 88 + 2 = 128.
  const struct {
    float scale, size, away;
  } cases[] = {{1, 19, 19 + 44 + 2}, {2, 38, 38 + 88 + 2}};
  for (const auto& c : cases) {
    minimap->viewScale = c.scale;
    minimap->SetCameraRect();
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.scale;
    EXPECT_EQ(root->RequireChild("Frame")->LocalScale(), Vec3(c.scale)) << c.scale;
    const Ref<Node> masks = root->RequireChild("Masks");
    EXPECT_EQ(masks->RequireChild("Right")->LocalPosition(), Vec3(c.away, 0, 0)) << c.scale;
    EXPECT_EQ(masks->RequireChild("Below")->LocalPosition(), Vec3(0, -c.away, 0)) << c.scale;
    EXPECT_EQ(masks->RequireChild("Left")->LocalPosition(), Vec3(-c.away, 0, 0)) << c.scale;
    EXPECT_EQ(masks->RequireChild("Above")->LocalPosition(), Vec3(0, c.away, 0)) << c.scale;
  }
  minimap->viewScale = 1;
  minimap->SetCameraRect();
}

// Shown again on the same map, the minimap keeps the picture it has.
TEST_F(MiniMapView, ShowingItAgainKeepsThePicture) {
  const Ref<MiniMap> minimap = MapScreens::ShowMiniMap();
  const Ref<Node> picture = minimap->Picture();
  ASSERT_TRUE(picture);
  minimap->GetNode()->SetActive(false);
  minimap->GetNode()->SetActive(true);
  RunFrames();
  EXPECT_EQ(minimap->Picture(), picture);
}

// A width of 30 is less than twice the margin of 19, so the limits cross: the lowest centre would
// be 19 and the highest 30 - 19 = 11. The camera then rests at 30 / 2 = 15, wherever the hero
// stands.
TEST_F(MiniMapView, OnAMapNarrowerThanItsMarginsTheCameraStaysInTheMiddle) {
  ConfigMgr::GetMapMapCfg(100001)->mapWide = 30;
  // The main screen's minimap has read the map's size already: it reads it again with a new picture.
  const Ref<MiniMap> minimap = MapScreens::ShowMiniMap();
  minimap->Picture()->Destroy();
  minimap->LoadTexture();
  for (const float x : {2.0f, 28.0f}) {
    hero->SetPosition({x, hero->GetPosition().y, 60});
    RunFrames();
    EXPECT_NEAR(MapScreens::MiniMapCentre().x, 15, 0.01f) << x;
  }
  // The table's row was changed in place, so later readers would still find 30. A failed EXPECT
  // does not leave the test, so this line is reached after one.
  ConfigMgr::GetMapMapCfg(100001)->mapWide = 128;
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

TEST_F(MiniMapView, ATapOpensTheMapUnlessThePlayerIsInAPlane) {
  MapScreens::ShowMiniMap();
  GameData::playerProperty()->plane_id = 9;
  player.Tap("Click");
  EXPECT_EQ(player.Alert(), "The map cannot be opened inside a plane.");
  EXPECT_FALSE(player.Shows(WinID::MapUI));
  GameData::playerProperty()->plane_id = 0;
  RunSeconds(3);
  player.Tap("Click");
  EXPECT_TRUE(player.Shows(WinID::MapUI));
}

TEST_F(MiniMapView, FitsItsFrameOnSmallAndWideScreens) {
  for (const auto& [name, size] :
       {std::pair("minimap-854x480", glm::ivec2(854, 480)), std::pair("minimap-21x9", glm::ivec2(1680, 720))}) {
    OffScreen screen(size.x, size.y);
    const Ref<MiniMap> minimap = MapScreens::ShowMiniMap();
    // Without this wait the photograph could show the frame with no picture in it.
    ASSERT_TRUE(RunUntil([&] { return minimap->Picture()->GetComponent<TextureSprite>()->GetTexture() != nullptr; }));
    minimap->SetCameraRect();
    RunFrames(2);
    Photograph(name);
  }
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

TEST_F(MiniMapView, EachMapLoadBringsThatMapsPicture) {
  const Ref<MiniMap> minimap = MapScreens::ShowMiniMap();
  // Looks the node up afresh on every call, since a map load may replace it, and gives null both
  // without a node and without a texture.
  const auto picture = [&]() -> Ptr<Texture> {
    if (!minimap->Picture()) return nullptr;
    return minimap->Picture()->GetComponent<TextureSprite>()->GetTexture();
  };
  ASSERT_TRUE(RunUntil([&] { return picture() != nullptr; }));
  const Ptr<Texture> town = picture();
  SceneMgr& scene = SceneMgr::Inst();
  const auto travel = [&](int map) {
    world.Transfer(map, {60, 0, 52});
    // A texture alone proves nothing, as it could still be the previous map's; the scene's number
    // and the finished load are tested first.
    Await("the map", [&] { return scene.m_sceneID == map && scene.IsLoadComplete() && picture() != nullptr; });
    return picture();
  };
  EXPECT_NE(travel(100002), town);
  EXPECT_EQ(travel(100001), town);
}

}  // namespace
}  // namespace kelm
