// The labels that stand in the scene, over heads and over the gates, keep one size on the screen whether the camera is
// close or far, so that none swells over the view.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/AlphaGroup.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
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
constexpr int kGuildhold = 210189001;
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

// A name drawn over a head, and the pixels of the screen that its plate covers.
struct Shown {
  std::string name;
  Rect onScreen;
};

// The plates of the people who stand at `where`: NPCs, and the sandbox's players who stand there (those who stroll
// about pass the others by). People beyond the camera's reach for figures are not drawn, plates and all, and a plate
// that has given way is not drawn either.
std::vector<Shown> DrawnPlates(const List<Ptr<SandboxPerson>>& standing = {}) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  auto npcs = ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC);
  for (const Ref<Actor>& other : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) {
    if (standing.Exists([&](const auto& person) { return person->id == other->GetActorId(); })) npcs.Add(other);
  }
  const Viewpoint view(*camera);
  const Vec2 screen(Screen::Size());
  std::vector<Shown> shown;
  for (const Ref<Actor>& npc : npcs) {
    if (!npc->GetTopInfo() || !npc->GetTopInfo()->view()) continue;
    const Ref<PlayerTopInfo> plate = npc->GetTopInfo()->view();
    const Ref<sp2dUILabel> name = plate->nameObj;
    if (!name->GetNode()->IsActiveInHierarchy()) continue;
    if (const auto fade = plate->GetComponent<AlphaGroup>(); fade && fade->Alpha() == 0) continue;
    if (!view.Sees(name->WorldBounds(), name->GetNode()->GetLayer())) continue;
    // The label faces the camera, so its own rectangle is what the screen shows of it.
    const Bounds box = name->LocalBounds();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    bool inFront = true;
    for (const Vec2& corner :
         {Vec2(box.Min()), Vec2(box.Max()), Vec2(box.Min().x, box.Max().y), Vec2(box.Max().x, box.Min().y)}) {
      const Vec3 point = camera->WorldToViewportPoint(name->OwnNode().ToWorld(Vec3(corner, 0)));
      inFront = inFront && point.z > 0;
      low = glm::min(low, Vec2(point) * screen);
      high = glm::max(high, Vec2(point) * screen);
    }
    if (inFront) shown.push_back({name->GetText(), Rect::FromMinMax(low, high)});
  }
  return shown;
}

// The names of the gates that are drawn.
std::vector<Shown> DrawnGateNames() {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  const Vec2 screen(Screen::Size());
  std::vector<Shown> shown;
  for (const Ptr<SceneTeleport>& gate : SceneTeleMgr::Inst().m_teles) {
    const Ref<Node> sign = gate->m_transform->FindInTree("label");
    if (!sign || !sign->IsActiveInHierarchy()) continue;
    if (const auto fade = sign->GetComponent<AlphaGroup>(); fade && fade->Alpha() == 0) continue;
    const Ref<sp2dUILabel> name = sign->GetComponent<sp2dUILabel>();
    const Bounds box = name->LocalBounds();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    bool inFront = true;
    for (const Vec2& corner :
         {Vec2(box.Min()), Vec2(box.Max()), Vec2(box.Min().x, box.Max().y), Vec2(box.Max().x, box.Min().y)}) {
      const Vec3 point = camera->WorldToViewportPoint(sign->ToWorld(Vec3(corner, 0)));
      inFront = inFront && point.z > 0;
      low = glm::min(low, Vec2(point) * screen);
      high = glm::max(high, Vec2(point) * screen);
    }
    // Behind the camera it is not drawn.
    if (inFront) shown.push_back({name->GetText(), Rect::FromMinMax(low, high)});
  }
  return shown;
}

bool Apart(const Rect& a, const Rect& b) {
  return a.Max().x <= b.Min().x || b.Max().x <= a.Min().x || a.Max().y <= b.Min().y || b.Max().y <= a.Min().y;
}

// The names drawn, as "one over other", for each pair whose plates overlap on the screen; and a word when fewer than
// `fewest` are drawn at all.
std::vector<std::string> PlatesOverOthers(const std::vector<Shown>& shown, size_t fewest = 4) {
  std::vector<std::string> overlapping;
  if (shown.size() < fewest) overlapping.push_back(Format("only {0} people drawn", shown.size()));
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (!Apart(shown[i].onScreen, shown[j].onScreen)) overlapping.push_back(shown[i].name + " over " + shown[j].name);
    }
  }
  return overlapping;
}

// The names drawn, as "name over panel", that lie over a picture or text of one of the main screen's panels: the
// tracker with its tabs, the events, the hero's own and the map's.
std::vector<std::string> PlatesOverPanels(const std::vector<Shown>& shown) {
  const Ref<Camera> interface = Camera::ForLayer(Layer::kUI);
  std::vector<std::string> over;
  for (const char* name : {"Tracker", "ActivityBanner", "PlayerInfo", "MapInfo"}) {
    const Ref<Node> panel = Scene::FindNode(name);
    if (!panel || !panel->IsActiveInHierarchy()) continue;
    for (const Ref<Graphic>& part : panel->GetComponentsInChildren<Graphic>()) {
      if (!part->IsShown() || part->Alpha() <= 0) continue;
      const Bounds drawn = part->WorldBounds();
      const Rect onScreen = Rect::FromMinMax(Vec2(interface->WorldToScreenPoint(drawn.Min())),
                                             Vec2(interface->WorldToScreenPoint(drawn.Max())));
      for (const Shown& plate : shown) {
        if (!Apart(plate.onScreen, onScreen)) over.push_back(plate.name + " over " + part->OwnNode().Path());
      }
    }
  }
  return over;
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
      const std::vector<Shown> shown = DrawnPlates(SandboxPeople::Of(server).InTown());
      EXPECT_THAT(PlatesOverOthers(shown), testing::IsEmpty()) << place << " at " << width << "x" << height;
      EXPECT_THAT(PlatesOverPanels(shown), testing::IsEmpty()) << place << " at " << width << "x" << height;
      player.Shot(Format("labels-square-{0}-{1}x{2}", place == std::string("born") ? "born" : "back", width, height));
    }
    Screen::Resize(1280, 720);
  }
}

// While a photograph is framed no name is drawn, the hero's own included, until the photograph is put away.
TEST_F(InWorld, NoNameIsDrawnOverAPhotograph) {
  constexpr float kPlatesSettled = 3;
  RunSeconds(kPlatesSettled);
  const auto people = SandboxPeople::Of(server).InTown();
  ASSERT_FALSE(DrawnPlates(people).empty());
  const Ref<PlayerTopInfo> own = GameData::player()->GetTopInfo()->view();
  const auto ownDrawn = [&] {
    const auto fade = own->GetComponent<AlphaGroup>();
    return !fade || fade->Alpha() > 0;
  };
  player.Open(WinID::Share);
  RunFrames(3);
  EXPECT_THAT(DrawnPlates(people), testing::IsEmpty());
  EXPECT_THAT(DrawnGateNames(), testing::IsEmpty());
  EXPECT_FALSE(ownDrawn());
  player.Shot("labels-photograph");
  player.Close(WinID::Share);
  RunFrames(3);
  EXPECT_FALSE(DrawnPlates(people).empty());
  EXPECT_TRUE(ownDrawn());
}

// Beyond the reach of names a person's plate is not drawn at all: where a new hero is born, the people on the square's
// far side are too far for their names, and none of them has bars drawn over the crowd with no name.
TEST_F(InWorld, BeyondTheReachOfNamesNoBarIsDrawnAlone) {
  constexpr float kPlatesSettled = 3;
  RunSeconds(kPlatesSettled);
  const Viewpoint view(*SceneCameraMgr::Inst().camera());
  auto people = ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC);
  for (const Ref<Actor>& other : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) people.Add(other);
  size_t beyond = 0;
  for (const Ref<Actor>& person : people) {
    if (!person->GetTopInfo() || !person->GetTopInfo()->view()) continue;
    const Ref<PlayerTopInfo> plate = person->GetTopInfo()->view();
    const Ref<sp2dUILabel> name = plate->nameObj;
    if (!name->GetNode()->IsActiveInHierarchy() || name->GetText().empty()) continue;
    const Node& bar = plate->hpProgressBar->OwnNode();
    if (view.Sees(name->WorldBounds(), name->GetNode()->GetLayer()) ||
        !view.Sees({bar.Position(), Vec3(0.1f)}, bar.GetLayer())) {
      continue;
    }
    ++beyond;
    const auto fade = plate->GetComponent<AlphaGroup>();
    EXPECT_TRUE(fade && fade->Alpha() == 0) << name->GetText() << "'s bars, with no name over them";
  }
  EXPECT_GT(beyond, 0u) << "people in sight beyond the reach of names";

  // A plate that shows no name, as a monster's does until it is chosen, keeps its bars, near and beyond the reach
  // of names; a photograph being framed hides it too.
  const auto reached = [&](const Ref<Actor>& person) {
    const Ref<PlayerTopInfo> plate = person->GetTopInfo() ? person->GetTopInfo()->view() : nullptr;
    return plate && view.Sees(plate->nameObj->WorldBounds(), plate->nameObj->GetNode()->GetLayer());
  };
  const auto inSight = [&](const Ref<Actor>& person) {
    const Ref<PlayerTopInfo> plate = person->GetTopInfo() ? person->GetTopInfo()->view() : nullptr;
    if (!plate) return false;
    const Node& bar = plate->hpProgressBar->OwnNode();
    return view.Sees({bar.Position(), Vec3(0.1f)}, bar.GetLayer());
  };
  const Ref<Actor> near = people.Find(reached);
  const Ref<Actor> far = people.Find([&](const Ref<Actor>& person) { return inSight(person) && !reached(person); });
  ASSERT_TRUE(near && far);
  List<Ref<PlayerTopInfo>> unnamed;
  for (const Ref<Actor>& person : {near, far}) {
    unnamed.Add(person->GetTopInfo()->view());
    person->GetTopInfo()->view()->nameObj->GetNode()->SetActive(false);
  }
  const auto drawn = [](const Ref<PlayerTopInfo>& plate) {
    const auto fade = plate->GetComponent<AlphaGroup>();
    return !fade || fade->Alpha() > 0;
  };
  RunFrames(2);
  EXPECT_TRUE(drawn(unnamed[0])) << "the bars of a near plate without a name";
  EXPECT_TRUE(drawn(unnamed[1])) << "the bars of a far plate without a name";
  player.Open(WinID::Share);
  RunFrames(2);
  EXPECT_FALSE(drawn(unnamed[0])) << "over a photograph";
  player.Close(WinID::Share);
}

// From the square's northern and eastern edges, looking across it, the names of the people on its far side do not
// pile up over one another or over the nearer ones: only those near enough to read are drawn, and of those, the names
// that would lie under the main screen's panels give way.
TEST_F(InWorld, AcrossTheSquareTheNamesOfItsFarSideDoNotPileUp) {
  constexpr float kPlatesSettled = 3;
  const Ref<SceneLookAction> orbit = SceneCameraMgr::Inst().action();
  size_t drawn = 0;
  for (const int side : {315, 0, 45, 90}) {
    const Vec3 edge(60 + 11 * std::sin(side * kDegToRad), 0, 60 + 11 * std::cos(side * kDegToRad));
    SandboxWorld::Of(server).Transfer(kTown, edge);
    Await("the square", [] { return IsInWorld() && SceneMgr::Inst().IsLoadComplete(); });
    orbit->SetRotate(20, HeadingOf(Vec3(60, 0, 60) - edge), 0);
    RunSeconds(kPlatesSettled);
    const std::vector<Shown> shown = DrawnPlates(SandboxPeople::Of(server).InTown());
    drawn += shown.size();
    EXPECT_THAT(PlatesOverOthers(shown, 0), testing::IsEmpty()) << "from the side at " << side << " degrees";
  }
  EXPECT_GE(drawn, 6u) << "names drawn from the four sides";
  player.Shot("labels-square-across");
}

// Five metres from the Guildhold's fire, where its steward, its marshal and its herald stand within a few metres of
// one another, from every side and at both screen sizes, their names stand apart and clear of the panels: the farther
// rise over the nearer, or give way.
TEST_F(InWorld, ByTheGuildholdsFireTheNamesStandApart) {
  constexpr Vec3 kFire{24, 0, 26};
  constexpr float kPlatesSettled = 3;
  size_t drawn = 0;
  for (int side = 0; side < 360; side += 45) {
    const Vec3 standing = kFire + Vec3(std::sin(side * kDegToRad), 0, std::cos(side * kDegToRad)) * 5.0f;
    SandboxWorld::Of(server).Transfer(kGuildhold, standing);
    Await("the Guildhold",
          [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kGuildhold && SceneMgr::Inst().IsLoadComplete(); });
    SceneCameraMgr::Inst().action()->SetRotate(15, HeadingOf(kFire - standing), 0);
    RunSeconds(kPlatesSettled);
    for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
      Screen::Resize(width, height);
      RunFrames(2);
      const std::vector<Shown> shown = DrawnPlates();
      drawn += shown.size();
      EXPECT_THAT(PlatesOverOthers(shown, 0), testing::IsEmpty()) << "from " << side << " degrees at " << width;
      EXPECT_THAT(PlatesOverPanels(shown), testing::IsEmpty()) << "from " << side << " degrees at " << width;
      EXPECT_EQ(GameData::player()->GetTopInfo()->view()->OwnNode().LocalPosition(), kZero)
          << "the hero's own name keeps its place, from " << side << " degrees at " << width;
    }
    if (side == 225) player.Shot("labels-guildhold-fire");
    Screen::Resize(1280, 720);
  }
  EXPECT_GE(drawn, 16u) << "names drawn from the sixteen views";
}

// A gate's name is drawn where it lies clear of the main screen's panels, and not where one of them would cover it: in
// the Guildhold, from the east of the fire, the way back to Kelmford lies under the hero's own panel.
TEST_F(InWorld, AGatesNameIsNotDrawnUnderTheMainScreensPanels) {
  constexpr Vec3 kFire{24, 0, 26};
  constexpr Vec3 kWayBack{24, 0, 8};
  for (const auto& [standing, toward, pitch, open] :
       {std::tuple{Vec3(33, 0, 26), kFire, 20.0f, false}, {Vec3(24, 0, 14), kWayBack, 30.0f, true}}) {
    SandboxWorld::Of(server).Transfer(kGuildhold, standing);
    Await("the Guildhold",
          [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kGuildhold && SceneMgr::Inst().IsLoadComplete(); });
    SceneCameraMgr::Inst().action()->SetRotate(pitch, HeadingOf(toward - standing), 0);
    RunSeconds(2);
    const std::vector<Shown> shown = DrawnGateNames();
    EXPECT_THAT(PlatesOverPanels(shown), testing::IsEmpty()) << "seen from " << standing.x << ", " << standing.z;
    if (open) EXPECT_EQ(shown.size(), 1u) << "the way back, seen in the open";
    player.Shot(Format("labels-gate-{0}", open ? "open" : "under"));
  }
}

}  // namespace
}  // namespace kelm
