// The labels that stand in the scene, over heads and over the gates, keep one size on the screen whether the camera is
// close or far, so that none swells over the view.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Node.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/teleport/SceneTeleMgr.h"
#include "world/scene/teleport/SceneTeleport.h"

namespace kelm {
namespace {

constexpr int kRefuge = 210107001;
constexpr int kTown = 100001;
constexpr Vec3 kBackFromTheTrial{60, 0, 52};

// The height on the screen, in pixels, of a line of the label's text.
float ScreenHeight(const Ref<Node>& label) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  const float line = static_cast<float>(label->GetComponent<sp2dUILabel>()->FontSize());
  const Mat4& world = label->WorldMatrix();
  const Vec3 bottom = camera->WorldToScreenPoint(Vec3(world * Vec4(0, 0, 0, 1)));
  const Vec3 top = camera->WorldToScreenPoint(Vec3(world * Vec4(0, line, 0, 1)));
  return Length(Vec2(top) - Vec2(bottom));
}

class WorldLabels : public InWorld {
 protected:
  WorldLabels() {
    SandboxWorld::Of(server).Transfer(kRefuge, {26, 0, 21});
    Await("the Refuge",
          [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kRefuge && SceneMgr::Inst().IsLoadComplete(); });
    player.Settle();
  }
  // The camera eases to that distance from the hero.
  void CameraAt(float distance) {
    SceneCameraMgr::Inst().action()->_distance = distance;
    RunSeconds(3);
  }
};

TEST_F(WorldLabels, TheHerosNameAndAGatesNameKeepTheirSizeAsTheCameraClosesIn) {
  const Ref<Player> hero = GameData::player();
  ASSERT_TRUE(RunUntil([&] { return hero->GetTopInfo() && hero->GetTopInfo()->view(); }));
  const Ref<Node> name = hero->GetTopInfo()->view()->nameObj->GetNode();
  const Ptr<SceneTeleport> gate = SceneTeleMgr::Inst().m_teles.First();
  const Ref<Node> sign = gate->m_transform->FindInTree("label");
  ASSERT_TRUE(sign);
  CameraAt(20);
  const float farName = ScreenHeight(name);
  const float farSign = ScreenHeight(sign);
  player.Shot("labels-far");
  CameraAt(2);
  player.Shot("labels-near");
  EXPECT_NEAR(ScreenHeight(name), farName, farName * 0.1f);
  EXPECT_NEAR(ScreenHeight(sign), farSign, farSign * 0.1f);
  EXPECT_LT(farSign, 60) << "a gate's name is no taller than a button";
}

// The names of the town's people and of the players standing on the square that are drawn, as "one over other", for
// each pair whose plates overlap on the screen. People beyond the camera's reach for figures are not drawn, plates and
// all.
std::vector<std::string> PlatesOverOthers(TestServer& server) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  auto npcs = ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC);
  // The sandbox's people who stand there; those who stroll about pass the others by.
  for (const Ref<Actor>& other : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) {
    if (SandboxPeople::Of(server).InTown().Exists(
            [&](const auto& person) { return person->id == other->GetActorId(); })) {
      npcs.Add(other);
    }
  }
  const Viewpoint view(*camera);
  struct Shown {
    std::string name;
    Rect onScreen;
  };
  std::vector<Shown> shown;
  for (const Ref<Actor>& npc : npcs) {
    if (!npc->GetTopInfo() || !npc->GetTopInfo()->view()) continue;
    const Ref<sp2dUILabel> name = npc->GetTopInfo()->view()->nameObj;
    if (!name->GetNode()->IsActiveInHierarchy()) continue;
    const Bounds bounds = name->WorldBounds();
    if (!view.Sees(bounds, name->GetNode()->GetLayer())) continue;
    const Vec3 low = camera->WorldToScreenPoint(bounds.Min());
    const Vec3 high = camera->WorldToScreenPoint(bounds.Max());
    if (low.z <= 0) continue;
    shown.push_back(
        {name->GetText(), Rect::FromMinMax(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)))});
  }
  std::vector<std::string> overlapping;
  if (shown.size() < 4) overlapping.push_back(Format("only {0} people drawn", shown.size()));
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Rect& a = shown[i].onScreen;
      const Rect& b = shown[j].onScreen;
      const bool apart =
          a.Max().x <= b.Min().x || b.Max().x <= a.Min().x || a.Max().y <= b.Min().y || b.Max().y <= a.Min().y;
      if (!apart) overlapping.push_back(shown[i].name + " over " + shown[j].name);
    }
  }
  return overlapping;
}

// Where a new hero is born on the square, and where the newcomer trial brings her back to it, looking across it, the
// names of the people there stand apart at every screen size.
TEST_F(InWorld, FromWhereANewHeroArrivesTheNamesOnTheSquareStandApart) {
  ASSERT_GT(ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC).Count(), 10);
  const auto settled = [] {
    return !ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC).Exists([](const Ref<Actor>& npc) {
      return !npc->GetTopInfo() || !npc->GetTopInfo()->view();
    });
  };
  // A plate moves to the scene labels' layer two seconds after it shows.
  constexpr float kPlatesSettled = 3;
  ASSERT_TRUE(RunUntil(settled));
  RunSeconds(kPlatesSettled);
  for (const char* place : {"born", "back from the trial"}) {
    if (place != std::string("born")) {
      SandboxWorld::Of(server).Transfer(kTown, kBackFromTheTrial);
      Await("the square", [] { return IsInWorld() && SceneMgr::Inst().IsLoadComplete(); });
      ASSERT_TRUE(RunUntil(settled));
      RunSeconds(kPlatesSettled);
    }
    for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}}) {
      Screen::Resize(width, height);
      RunFrames(2);
      EXPECT_THAT(PlatesOverOthers(server), testing::IsEmpty()) << place << " at " << width << "x" << height;
      player.Shot(Format("labels-square-{0}-{1}x{2}", place == std::string("born") ? "born" : "back", width, height));
    }
    Screen::Resize(1280, 720);
  }
}

// From the square's northern and eastern edges, looking across it, the names of the people on its far side do not
// pile up over one another or over the nearer ones: only those near enough to read are drawn.
TEST_F(InWorld, AcrossTheSquareTheNamesOfItsFarSideDoNotPileUp) {
  constexpr float kPlatesSettled = 3;
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  for (const int side : {315, 0, 45, 90}) {
    const Vec3 edge(60 + 11 * std::sin(side * kDegToRad), 0, 60 + 11 * std::cos(side * kDegToRad));
    SandboxWorld::Of(server).Transfer(kTown, edge);
    Await("the square", [] { return IsInWorld() && SceneMgr::Inst().IsLoadComplete(); });
    orbit->SetRotate(20, HeadingOf(Vec3(60, 0, 60) - edge), 0);
    RunSeconds(kPlatesSettled);
    EXPECT_THAT(PlatesOverOthers(server), testing::IsEmpty()) << "from the side at " << side << " degrees";
  }
  player.Shot("labels-square-across");
}

}  // namespace
}  // namespace kelm
