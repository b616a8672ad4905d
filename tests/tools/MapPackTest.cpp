#include <gmock/gmock.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <nlohmann/json.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

class SandboxMaps : public EngineTest {
 protected:
  SandboxMaps() { MountSandboxAssets(); }

  static void Load(const std::string& name) {
    const auto scene = Scene::Load(name, *Assets::Load<Template>("Maps/" + name), SceneLoadMode::Replace);
    for (const Ref<Node>& root : scene->Roots()) root->SetActive(true);
  }

  static Vec3 GroundAt(Vec2 place) {
    return Physics::Raycast({{place.x, 100, place.y}, kDown}, 200, Layer::Mask(Layer::kGround)).value().point;
  }

  // As the game's camera would see a player who stands there.
  static Ptr<Texture> View(const std::string& name, Vec2 place, float yaw) {
    const Vec3 feet = GroundAt(place);
    Assets::Load<Template>("Model/player/warrior")->Instantiate()->SetLocal(feet, FromEuler(0, yaw, 0), kOne);
    const Ref<Node> camera = Scene::FindNode("Camera");
    camera->SetEuler({20, yaw, 0});
    camera->SetPosition(feet + kUp * 1.4f - FromEuler(20, yaw, 0) * kForward * 13.0f);
    return Photograph(name);
  }
};

TEST_F(SandboxMaps, AreDrawn) {
  const OffScreen screen;
  Load("town");
  View("town-square", {60, 52}, 0);
  View("town-keep", {60, 84}, 0);
  View("town-bridge", {86, 60}, 70);
  View("town-farm", {33, 60}, 320);
  Load("field");
  View("field-camp", {38, 60}, 110);
  View("field-lake", {66, 62}, 165);
  View("field-fort", {97, 79}, 10);
  for (const char* part : {"map_si_001", "map_si_002", "map_si_003"}) {
    Load(part);
    const Vec3 stand = Scene::FindNode("rolestand")->Position();
    EXPECT_NEAR(GroundAt({stand.x, stand.z}).y, stand.y, 0.02f);
    Assets::Load<Template>("Model/player/priest_w")->Instantiate()->SetLocal(stand, FromEuler(0, 180, 0), kOne);
    Photograph(part);
  }
}

}  // namespace
}  // namespace kelm
