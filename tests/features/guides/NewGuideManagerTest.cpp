// A guide step on the screen: its frame and words, the blocking box and the closing mask of a forced step, how the
// step ends, and what it waits for.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Guide.h"
#include "config/tables/Map.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/guides/GuideData.h"
#include "features/guides/GuideMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/highlights/NewGuideRect.h"
#include "features/guides/highlights/NewGuideWordTip.h"
#include "features/guides/highlights/RectHoleAnimation.h"
#include "features/guides/highlights/WordTipScaleAni.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "hud/MainUI.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "protocol/Character.h"
#include "tests/support/Errors.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/Effect.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr char kBagButton[] = "Chat/Bag";
constexpr char kGrid[] = "BagShow/Grid/View/Content";
constexpr int kPotion = 180101001;

NewGuideManager& Runner() { return NewGuideManager::Instance(); }
Ref<Node> BlockBox() { return Scene::FindNode(NewGuideManager::kBlockBoxName); }

class GuideRunner : public InWorld {
 protected:
  ~GuideRunner() override {
    PlotTimeLine::IsRun = false;
    Runner().ContinueGuide();
  }
  // A step on the bag button that ends its chain and saves group 40.
  static GuideBitemConfig OnTheBag() {
    return {.id = 9501,
            .bid = 40,
            .ifclose = 1,
            .standtype = 1,
            .standargs = kBagButton,
            .wordsdir = 1,
            .addargs = "Open your bag"};
  }
  static GuideBitemConfig Forced(GuideBitemConfig row) {
    row.isForcible = 1;
    return row;
  }
  static Ptr<GuideData> Start(GuideBitemConfig row) {
    const auto step = New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(std::move(row)));
    Runner().Execute(step);
    RunSeconds(0.2f);
    return step;
  }
  // A plain target of the interface, without a button of its own.
  static Ref<Node> Plaque(Vec3 at, Vec3 size = {120, 80, 1}) {
    const Ref<Node> target = Node::Create("GuidePlaque");
    target->SetLayer(Layer::kUI);
    target->SetPosition(at);
    target->AddComponent<BoxCollider>()->size = size;
    return target;
  }
  static Ptr<GuideData> Data(GuideBitemConfig row) {
    return New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(std::move(row)));
  }
  // The loaded piece inside a holder that the runner gave.
  template <class T>
  static Ref<T> Loaded(const Ref<Node>& holder) {
    RunFrames(2);
    return holder && holder->ChildCount() > 0 ? holder->Children()[0]->GetComponent<T>() : nullptr;
  }
  static Ref<Node> RectOn(const Ref<Node>& target) {
    for (const Ref<Node>& child : target->Children()) {
      if (child->Name() == "NewGuideRect") return child;
    }
    return nullptr;
  }
};

TEST_F(GuideRunner, AForcedStepLetsOnlyItsTargetBeTappedBehindAMaskThatClosesOnIt) {
  Start(Forced(OnTheBag()));
  EXPECT_TRUE(Runner().IsRun);
  EXPECT_TRUE(Runner().IsForcible);
  EXPECT_TRUE(PlayerAction::isNewGuideForcible());
  ASSERT_TRUE(BlockBox());
  EXPECT_TRUE(player.Sees("Open your bag"));
  const Ref<Node> bag = Scene::FindNode(kBagButton);
  EXPECT_TRUE(RectOn(bag));

  // The hole closes onto the button within a third of a second, and then stays as it is.
  const Ref<RectHoleAnimation> mask = BlockBox()->FindChild("RectHole")->GetComponent<RectHoleAnimation>();
  ASSERT_TRUE(mask);
  EXPECT_TRUE(mask->Once);
  // Half way the inner corners have come in from the outer ones along their line, as far as the mask has run.
  ASSERT_TRUE(mask->IsPlay);
  const float travelled = glm::length(mask->RealVertices[0] - mask->FixVertices[4]);
  EXPECT_GT(travelled, 0);
  EXPECT_LT(travelled, mask->TotalDistance);
  EXPECT_NEAR(travelled, mask->TotalAdd, 0.5f);
  for (int i = 4; i < 8; ++i) EXPECT_EQ(mask->RealVertices[i], mask->FixVertices[i]) << "the outer corners stay";
  EXPECT_NEAR(glm::dot(Normalized(mask->RealVertices[2] - mask->FixVertices[6]),
                       Normalized(mask->FixVertices[2] - mask->FixVertices[6])),
              1, 0.001f);
  // The skip button stands in the screen's upper right corner, 40 pixels in.
  const Ref<Node> skip = BlockBox()->FindInTree("Skip");
  ASSERT_TRUE(skip);
  const Vec2 corner = ScreenPointOf(*skip, {60, 21});
  EXPECT_NEAR(corner.x, Screen::Width() - 40, 1);
  EXPECT_NEAR(std::min(corner.y, Screen::Height() - corner.y), 40, 1);
  EXPECT_EQ(skip->GetComponent<PlainSprite>()->SpriteName(), "yindao_tiaogz");
  RunSeconds(0.35f);
  EXPECT_FALSE(mask->IsPlay);
  EXPECT_EQ(mask->RealVertices[0], mask->FixVertices[0]);
  const Vec3 holeSize = mask->FixVertices[1] - mask->FixVertices[3];
  const auto bounds = NewGuideManager::GetGuideBounds(bag);
  ASSERT_TRUE(bounds);
  EXPECT_FLOAT_EQ(holeSize.x, bounds->size.x);
  EXPECT_FLOAT_EQ(holeSize.y, bounds->size.y);
  mask->Play();
  EXPECT_FALSE(mask->IsPlay) << "a mask closes once";
  // The drawn mask dims every side of the hole, its corners too, and leaves the hole itself clear.
  const Ptr<Mesh> drawn = mask->GetNode()->GetComponent<MeshRenderer>()->GetMesh();
  ASSERT_TRUE(drawn);
  const auto dimmed = [&](Vec2 point) {
    const std::span<const Vertex> corners = drawn->Vertices();
    const std::span<const uint32_t> triangles = drawn->Indices();
    const auto side = [](Vec2 p, Vec3 a, Vec3 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const Vec3 a = corners[triangles[i]].position, b = corners[triangles[i + 1]].position;
      const Vec3 c = corners[triangles[i + 2]].position;
      const float ab = side(point, a, b), bc = side(point, b, c), ca = side(point, c, a);
      if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
  };
  for (const float margin : {5.0f, 150.0f}) {
    const float w = holeSize.x / 2 + margin, h = holeSize.y / 2 + margin;
    for (const Vec2& outside :
         {Vec2(0, h), Vec2(0, -h), Vec2(-w, 0), Vec2(w, 0), Vec2(-w, h), Vec2(w, h), Vec2(w, -h), Vec2(-w, -h)}) {
      EXPECT_TRUE(dimmed(outside)) << "(" << outside.x << ", " << outside.y << ") beside the hole";
    }
  }
  EXPECT_FALSE(dimmed({0, 0})) << "the hole's middle";

  // Outside the hole the blockers take the press.
  player.TapAt({0, 0});
  EXPECT_FALSE(player.Shows(WinID::Package));
  EXPECT_TRUE(Runner().IsRun);
  EXPECT_EQ(server.Unexpected<GuidelinesSaveReq>(), 0);

  player.Tap("Bag");
  EXPECT_TRUE(player.Shows(WinID::Package)) << "the button does its own work too";
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_FALSE(Runner().IsForcible);
  EXPECT_FALSE(BlockBox());
  EXPECT_FALSE(RectOn(bag));
  EXPECT_FALSE(player.Sees("Open your bag"));
  EXPECT_EQ(server.Expect<GuidelinesSaveReq>().strSave(), std::to_string(uint64_t{1} << 40));
}

TEST_F(GuideRunner, SkippingAForcedStepClearsItAtOnceAndGivesBackTheMainScreen) {
  Start(Forced(OnTheBag()));
  ASSERT_TRUE(BlockBox());
  player.Tap(BlockBox()->FindInTree("Skip"));
  EXPECT_FALSE(BlockBox());
  EXPECT_FALSE(player.Sees("Open your bag"));
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_FALSE(Runner().IsForcible);
  EXPECT_FALSE(PlayerAction::isNewGuideForcible());
  EXPECT_TRUE(player.Shows(WinID::Main));
  player.Tap("Bag");
  EXPECT_TRUE(player.Shows(WinID::Package));
  EXPECT_EQ(server.Unexpected<GuidelinesSaveReq>(), 0) << "the step had no group to save";
}

TEST_F(GuideRunner, ATimedStepEndsByItselfAndOnlyOnce) {
  GuideBitemConfig row = OnTheBag();
  row.showtime = 2000;
  Start(row);
  EXPECT_FALSE(BlockBox()) << "a free step blocks nothing";
  const auto words = Scene::FindComponents<NewGuideWordTip>();
  ASSERT_EQ(words.Count(), 1);
  EXPECT_FALSE(words[0]->Block->GetNode()->IsActiveSelf()) << "the words beside a target catch no tap";
  RunSeconds(1.5f);
  EXPECT_TRUE(Runner().IsRun);
  RunSeconds(0.5f);
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_FALSE(player.Sees("Open your bag"));
  server.Expect<GuidelinesSaveReq>();
  player.Tap("Bag");
  server.Settle();
  EXPECT_EQ(server.Unexpected<GuidelinesSaveReq>(), 0);
}

TEST_F(GuideRunner, AChainGoesOnWithoutAGapAndAPressCanEndAStep) {
  GuideBitemConfig first = OnTheBag();
  first.ifclose = 0;
  first.clickOrDown = 1;
  GuideBitemConfig second = OnTheBag();
  second.id = 9502;
  second.addargs = "Now again";
  const auto next = New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(second));
  const auto step = New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(first));
  step->nextStep = next;
  Runner().Execute(step);
  RunSeconds(0.2f);
  ASSERT_TRUE(player.Sees("Open your bag"));
  MouseDownAt(ScreenPointOf(*Scene::FindNode(kBagButton)));
  EXPECT_TRUE(Runner().IsRun) << "the chain holds the guide between its steps";
  EXPECT_FALSE(player.Sees("Open your bag")) << "ended on the press";
  ReleaseMouse();
  // The bag covers the main screen, and the next step waits for its target to show again.
  player.Close(WinID::Package);
  RunSeconds(0.2f);
  EXPECT_TRUE(player.Sees("Now again"));
  player.Tap("Bag");
  EXPECT_FALSE(Runner().IsRun);
}

// A step's button lets the guide go once its step ends: tapped again, it does not end the next step.
TEST_F(GuideRunner, AButtonLetsGoOnceItsStepEnds) {
  Plaque({300, 100, 0});
  GuideBitemConfig first = OnTheBag();
  first.ifclose = 0;
  GuideBitemConfig second = OnTheBag();
  second.id = 9502;
  second.standargs = "GuidePlaque";
  second.addargs = "Now the plaque";
  const auto next = New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(second));
  const auto step = New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(first));
  step->nextStep = next;
  Runner().Execute(step);
  RunSeconds(0.2f);
  player.Tap("Bag");
  player.Close(WinID::Package);
  RunSeconds(0.2f);
  ASSERT_TRUE(player.Sees("Now the plaque"));
  player.Tap("Bag");
  player.Close(WinID::Package);
  RunSeconds(0.2f);
  EXPECT_TRUE(player.Sees("Now the plaque"));
  EXPECT_TRUE(Runner().IsRun);
}

// A target without a button of its own ends the step on a touch inside its bounds; the mouse is the touch.
TEST_F(GuideRunner, ATargetWithoutAButtonEndsOnAClickInsideIt) {
  const Ref<Node> target = Node::Create("GuidePlaque");
  target->SetLayer(Layer::kUI);
  target->SetPosition({300, 100, 0});
  target->AddComponent<BoxCollider>()->size = {120, 80, 1};
  GuideBitemConfig row = OnTheBag();
  row.standargs = "GuidePlaque";
  row.isForcible = 1;
  Start(row);
  ASSERT_TRUE(Runner().IsRun);
  TapAt(ScreenPointOf(*target, {100, 0}));
  RunFrames(2);
  EXPECT_TRUE(Runner().IsRun) << "outside";
  TapAt(ScreenPointOf(*target, {50, 30}));
  RunFrames(2);
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_FALSE(BlockBox());
}

TEST_F(GuideRunner, ABagStepFramesTheItemsCellOrElseTheWholeGrid) {
  struct Case {
    int kind;
    std::string args;
    bool onCell;
  };
  const std::string potion = std::to_string(kPotion);
  const Case cases[] = {
      {4, potion, true},
      {4, "180109004", false},           // not in the bag
      {3, potion + "|180109004", true},  // a warrior's piece
      {3, "|" + potion, false},          // no piece for the profession
      {3, "1&2", false},                 // a list, not an item
  };
  int id = 9600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    player.Open(WinID::Package);
    GuideBitemConfig row = OnTheBag();
    row.id = ++id;
    row.fronttapy = c.kind;
    row.fronargs = c.args;
    row.standargs = kGrid;
    row.wordsdir = 0;
    Start(row);
    const Ref<Node> grid = Scene::FindNode(kGrid);
    ASSERT_TRUE(grid);
    EXPECT_EQ(static_cast<bool>(RectOn(grid)), !c.onCell);
    const bool framedACell =
        grid->Children().Exists([](const Ref<Node>& cell) { return cell->Name() != "NewGuideRect" && RectOn(cell); });

    EXPECT_EQ(framedACell, c.onCell);
    Runner().SkipGuide();
    RunFrames(2);
  }
}

TEST_F(GuideRunner, AStepWaitsForThePlotToEndAndForTheNewcomersAnswer) {
  PlotTimeLine::IsRun = true;
  Start(OnTheBag());
  RunSeconds(0.5f);
  EXPECT_FALSE(Runner().IsRun);
  PlotTimeLine::IsRun = false;
  RunFrames(3);
  EXPECT_TRUE(Runner().IsRun);
  EXPECT_TRUE(player.Sees("Open your bag"));
  Runner().SkipGuide();

  Runner().InterruptGuide();
  Start(OnTheBag());
  RunSeconds(0.5f);
  EXPECT_FALSE(Runner().IsRun);
  Runner().ContinueGuide();
  RunFrames(3);
  EXPECT_TRUE(Runner().IsRun);
}

TEST_F(GuideRunner, AStepWithoutTargetEndsOnATapOfItsWords) {
  GuideBitemConfig row = OnTheBag();
  row.standargs = "";
  row.wordsdir = 5;
  row.addargs = "Well done";
  Start(row);
  RunFrames(4);
  ASSERT_TRUE(player.Sees("Well done"));
  EXPECT_TRUE(Runner().IsRun);
  player.Tap("Block");
  EXPECT_FALSE(player.Sees("Well done"));
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_EQ(server.Expect<GuidelinesSaveReq>().strSave(), std::to_string(uint64_t{1} << 40));
}

// A forced step without target gives the main screen back once its words show only when its row asks for a window.
TEST_F(GuideRunner, AForcedStepWithoutTargetGivesTheMainScreenBackOnlyWhenItsRowAsks) {
  player.Open(WinID::Package);
  GuideBitemConfig row = Forced(OnTheBag());
  row.standargs = "";
  row.wordsdir = 5;
  row.addargs = "Well done";
  row.forceOpenUi = 0;
  Start(row);
  RunFrames(4);
  ASSERT_TRUE(player.Sees("Well done"));
  EXPECT_TRUE(player.Shows(WinID::Package));
}

TEST_F(GuideRunner, ARowsOwnEffectGoesOnItsTargetAndTheGuidesStopTakesItAway) {
  const Ref<Node> bag = Scene::FindNode(kBagButton);
  GuideBitemConfig row = OnTheBag();
  row.showtype = 1;
  row.showargs = "Efx_equip_up01";
  row.isForcible = 1;
  const auto [onScreen, inScene] =
      Runner().ShowGuideEffect(*New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(row)), bag);
  ASSERT_TRUE(onScreen);
  EXPECT_FALSE(inScene);
  RunFrames(2);
  ASSERT_TRUE(onScreen->effectBaseTran);
  EXPECT_FLOAT_EQ(onScreen->effectBaseTran->Position().z, -610) << "a forced step's effect stands before the box";
  onScreen->effectBaseTran->SetPosition({0, 0, -950});
  RunFrames(1);
  EXPECT_FLOAT_EQ(onScreen->effectBaseTran->Position().z, -900) << "kept in front of the mask, no nearer";
  row.showtype = 2;
  row.showargs = "Effect/Common/Aura";
  const auto [none, aura] = Runner().ShowGuideEffect(*New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(row)), bag);
  ASSERT_TRUE(aura);
  EXPECT_EQ(aura->GetTrans()->Parent(), bag);
  // A scene effect stands over its target's collider, or at a fixed height without one.
  const Ref<Node> post = Plaque({0, 0, 0}, {1, 2, 1});
  const auto [none2, overPost] = Runner().ShowGuideEffect(*Data(row), post);
  ASSERT_TRUE(overPost);
  EXPECT_NEAR(overPost->GetTrans()->LocalPosition().y, 3, 0.001f);
  const auto [none3, overBare] = Runner().ShowGuideEffect(*Data(row), Node::Create("Bare"));
  ASSERT_TRUE(overBare);
  EXPECT_EQ(overBare->GetTrans()->LocalPosition(), Vec3(0, 2.7f, 0));
  Runner().StopAllEffect();
  RunFrames(2);
  EXPECT_FALSE(onScreen);
  row.showargs = "";
  const auto [nothing, noEffect] =
      Runner().ShowGuideEffect(*New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(row)), bag);
  EXPECT_FALSE(nothing || noEffect);
}

TEST_F(GuideRunner, AWordTipStandsOnTheSideItsRowNames) {
  const Ref<Node> target = Plaque({300, 100, 0});
  struct Case {
    int direction;
    Vec3 local;
  };
  const Case cases[] = {{1, {0, 80, -40}},  {2, {215, 80, -40}},   {3, {215, 0, -40}},  {4, {215, -80, -40}},
                        {5, {0, -80, -40}}, {6, {-215, -80, -40}}, {7, {-215, 0, -40}}, {8, {-215, 80, -40}}};
  GuideBitemConfig row = OnTheBag();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    row.wordsdir = c.direction;
    const Ref<NewGuideWordTip> tip = Loaded<NewGuideWordTip>(Runner().ShowGuideWord(Data(row), target, false));
    ASSERT_TRUE(tip);
    const Ref<Node> holder = tip->Parent();
    EXPECT_EQ(holder->Parent(), target);
    EXPECT_EQ(holder->LocalPosition(), c.local);
    EXPECT_FALSE(tip->Block->GetNode()->IsActiveSelf()) << "only a step without target ends on its words";
    holder->Destroy();
  }

  // The row's offset and deviation move it; a forced step's words stand in front of the block box.
  row.wordsdir = 3;
  row.standcoordinate = "10,5";
  row.deviation = "1,2";
  row.isForcible = 1;
  Ref<Node> holder = Runner().ShowGuideWord(Data(row), target, false);
  ASSERT_TRUE(Loaded<NewGuideWordTip>(holder));
  EXPECT_FLOAT_EQ(holder->LocalPosition().x, 226);
  EXPECT_FLOAT_EQ(holder->LocalPosition().y, 7);
  EXPECT_FLOAT_EQ(holder->Position().z, -670);
  // Without a target the words stand on the screen at the offset.
  holder = Runner().ShowGuideWord(Data(row), nullptr, false);
  ASSERT_TRUE(Loaded<NewGuideWordTip>(holder));
  EXPECT_EQ(holder->Position(), Vec3(11, 7, -600));

  // Over a scene object: above its collider, or at a fixed height without one.
  row = OnTheBag();
  row.wordsdir = 9;
  holder = Runner().ShowGuideWord(Data(row), Plaque({0, 0, 0}, {1, 2, 1}), false);
  ASSERT_TRUE(Loaded<NewGuideWordTip>(holder));
  EXPECT_NEAR(holder->LocalPosition().y, 3.6f, 0.001f);
  holder = Runner().ShowGuideWord(Data(row), Node::Create("Bare"), false);
  ASSERT_TRUE(Loaded<NewGuideWordTip>(holder));
  EXPECT_EQ(holder->LocalPosition(), Vec3(0, 3.3f, 0));
  // Words over a scene object turn about the upright towards the camera; those of the interface face the screen
  // and keep in front of the mask.
  const Ref<Node> post = Node::Create("Post");
  post->SetLayer(Layer::kActor);
  post->SetPosition(ActorMgr::Inst().GetPlayerMain()->pos() + Vec3(3, 0, 0));
  row.standtype = 2;
  holder = Runner().ShowGuideWord(Data(row), post, false);
  ASSERT_TRUE(Loaded<NewGuideWordTip>(holder));
  const Vec3 away = holder->Position() - SceneCameraMgr::Inst().camera()->GetNode()->Position();
  EXPECT_NEAR(glm::dot(holder->Forward(), Normalized(Vec3(away.x, 0, away.z))), 1, 0.001f);
  row.standtype = 1;
  row.wordsdir = 1;
  holder = Runner().ShowGuideWord(Data(row), target, false);
  ASSERT_TRUE(Loaded<NewGuideWordTip>(holder));
  target->SetEuler({0, 0, 30});
  holder->SetPosition({holder->Position().x, holder->Position().y, -950});
  RunFrames(1);
  EXPECT_FLOAT_EQ(holder->Position().z, -900);
  EXPECT_NEAR(std::abs(glm::dot(holder->Rotation(), kNoRotation)), 1, 0.001f);
  row.wordsdir = 0;
  EXPECT_FALSE(Runner().ShowGuideWord(Data(row), target, false)) << "no words";
}

TEST_F(GuideRunner, AWordTipsArrowAndPictureFollowItsSideAndItsLines) {
  const Ref<Node> target = Plaque({300, 100, 0});
  struct Case {
    int position;
    int arrowdir;
    std::string text;
    Vec2 arrow;
    bool mirrored;
    bool turned;
  };
  const Case cases[] = {
      {2, 4, "One line", {255, 0}, false, false},      {1, 4, "One line", {-35, 0}, true, false},
      {0, 2, "One line", {255, -3}, false, false},     {0, 3, "One line", {110, 45}, false, true},
      {0, 4, "One line", {110, -45}, true, true},      {0, 1, "One line", {-35, -3}, true, false},
      {0, 4, "First\nSecond", {110, -67}, true, true}, {0, 2, "First\nSecond", {255, -14}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.arrowdir) + " " + c.text);
    GuideBitemConfig row = OnTheBag();
    row.position = c.position;
    row.arrowdir = c.arrowdir;
    row.addargs = c.text;
    const Ref<NewGuideWordTip> tip = Loaded<NewGuideWordTip>(Runner().ShowGuideWord(Data(row), target, false));
    ASSERT_TRUE(tip);
    const Ref<Node> arrow = tip->IMGArrow->GetNode();
    EXPECT_FLOAT_EQ(arrow->LocalPosition().x, c.arrow.x);
    EXPECT_FLOAT_EQ(arrow->LocalPosition().y, c.arrow.y);
    EXPECT_EQ(arrow->LocalScale().x < 0, c.mirrored);
    EXPECT_NEAR(std::abs(glm::dot(arrow->LocalRotation(), FromEuler({0, 0, 90}))), c.turned ? 1 : std::sqrt(0.5f),
                0.001f);
    const bool picture = c.position != 0;
    EXPECT_EQ(tip->IMGSprite->IsActiveSelf(), picture);
    EXPECT_EQ(tip->WordAni->IsEnabled(), !picture) << "a bubble without its picture breathes";
    if (picture) {
      EXPECT_FLOAT_EQ(tip->IMGSprite->LocalPosition().x, c.position == 2 ? 380 : -160);
      EXPECT_EQ(tip->IMGSprite->LocalScale().x < 0, c.position == 1);
    }
    // A bubble without its picture breathes a little; one with it keeps its size.
    RunSeconds(0.3f);
    const float scale = tip->WordAni->GetNode()->LocalScale().x;
    if (picture) {
      EXPECT_FLOAT_EQ(scale, 1);
    } else {
      EXPECT_GT(scale, 1.005f);
      EXPECT_LE(scale, 1.02f);
    }
    const float lines = c.text.find('\n') == std::string::npos ? 1 : 2;
    EXPECT_EQ(tip->IMGBG->Dimensions(), Vec2(270, std::ceil(tip->LTxt->PrintedSize().y) + 50));
    EXPECT_NEAR(tip->LTxt->PrintedSize().y, 22 * lines, 11) << "one line is about 22 high";
    tip->Parent()->Destroy();
  }
}

// As the player sees it: the arrow stands at the bubble's edge on its own side, and never over the words, however
// many lines they take.
TEST_F(GuideRunner, AWordTipsArrowStandsAtTheBubblesEdgeClearOfItsWords) {
  const Ref<Node> target = Plaque({300, 100, 0});
  struct Case {
    int position;
    int arrowdir;
    std::string text;
    Vec2 side;  // from the bubble's middle towards the arrow
  };
  const std::string three = "The first line\nthe second\nand the third";
  const Case cases[] = {
      {0, 1, "One line", {-1, 0}}, {0, 2, "One line", {1, 0}}, {0, 3, "One line", {0, 1}}, {0, 4, "One line", {0, -1}},
      {0, 1, three, {-1, 0}},      {0, 2, three, {1, 0}},      {0, 3, three, {0, 1}},      {0, 4, three, {0, -1}},
      {1, 0, "One line", {-1, 0}}, {2, 0, "One line", {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.arrowdir) + " " + c.text);
    GuideBitemConfig row = OnTheBag();
    row.position = c.position;
    row.arrowdir = c.arrowdir;
    row.addargs = c.text;
    const Ref<NewGuideWordTip> tip = Loaded<NewGuideWordTip>(Runner().ShowGuideWord(Data(row), target, false));
    ASSERT_TRUE(tip);
    const Node& space = *tip->GetNode();
    const Bounds bubble = SubtreeBounds(*tip->IMGBG->GetNode(), space);
    const Bounds words = SubtreeBounds(*tip->LTxt->GetNode(), space);
    const Bounds arrow = SubtreeBounds(*tip->IMGArrow->GetNode(), space);
    const auto apart = [](const Bounds& a, const Bounds& b) {
      return a.Max().x <= b.Min().x || b.Max().x <= a.Min().x || a.Max().y <= b.Min().y || b.Max().y <= a.Min().y;
    };
    EXPECT_TRUE(apart(arrow, words)) << "the arrow lies over the words";
    EXPECT_TRUE(words.Min().x >= bubble.Min().x && words.Max().x <= bubble.Max().x && words.Min().y >= bubble.Min().y &&
                words.Max().y <= bubble.Max().y)
        << "the words stay inside the bubble";
    // Its middle lies on the edge of its side, give or take a few units, and within the length of that edge.
    const Vec3 edge = bubble.center + Vec3(c.side.x * bubble.size.x / 2, c.side.y * bubble.size.y / 2, 0);
    const Vec3 along = arrow.center - bubble.center;
    // The arrow's picture points along its own x: turned and mirrored, it points away from the bubble.
    const Vec3 points = Normalized(Vec3(tip->IMGArrow->GetNode()->WorldMatrix() * glm::vec4(1, 0, 0, 0)));
    EXPECT_GT(glm::dot(points, Vec3(c.side, 0)), 0.99f) << "the arrow points back into the bubble";
    if (c.side.x != 0) {
      EXPECT_NEAR(arrow.center.x, edge.x, 14) << "not at the bubble's " << (c.side.x < 0 ? "left" : "right");
      EXPECT_LT(std::abs(along.y), bubble.size.y / 2);
    } else {
      EXPECT_NEAR(arrow.center.y, edge.y, 14) << "not at the bubble's " << (c.side.y < 0 ? "foot" : "top");
      EXPECT_LT(std::abs(along.x), bubble.size.x / 2);
    }
    if (c.position != 0) {
      const Bounds picture = SubtreeBounds(*tip->IMGSprite, space);
      EXPECT_TRUE(apart(picture, bubble)) << "the picture stands beside the bubble";
      EXPECT_GT(c.side.x * (picture.center.x - bubble.center.x), 0) << "the picture is on the arrow's side";
      EXPECT_LT(std::abs(picture.center.x - bubble.center.x) - bubble.size.x / 2 - picture.size.x / 2, 100)
          << "the picture stands close beside the bubble";
    }
    tip->Parent()->Destroy();
  }
}

TEST_F(GuideRunner, TheFrameTakesTheTargetsSizeWithAMarginOrTheRowsOwnSize) {
  const Ref<Node> target = Plaque({300, 100, 0});
  GuideBitemConfig row = OnTheBag();
  Ref<Node> holder = Runner().ShowGuideRect(Data(row), target);
  Ref<SlicedSprite> frame = Loaded<SlicedSprite>(holder);
  ASSERT_TRUE(frame);
  EXPECT_EQ(holder->Parent(), target);
  EXPECT_EQ(holder->LocalPosition(), Vec3(0, 0, -40));
  EXPECT_EQ(frame->Dimensions(), Vec2(150, 110));
  EXPECT_EQ(holder->Children()[0]->GetLayer(), Layer::kUI);

  // It faces the screen however its target turns, and never comes nearer than the mask's front.
  target->SetEuler({0, 0, 30});
  holder->SetPosition({holder->Position().x, holder->Position().y, -950});
  RunFrames(1);
  EXPECT_FLOAT_EQ(holder->Position().z, -900);
  EXPECT_NEAR(std::abs(glm::dot(frame->GetNode()->Rotation(), kNoRotation)), 1, 0.001f);
  target->SetEuler({0, 0, 0});

  row.effectsize = "200,60";
  row.isForcible = 1;
  holder = Runner().ShowGuideRect(Data(row), target);
  frame = Loaded<SlicedSprite>(holder);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Dimensions(), Vec2(200, 60));
  EXPECT_FLOAT_EQ(holder->Position().z, -670) << "a forced step's frame stands in front of the block box";

  row = OnTheBag();
  row.standcoordinate = "10,5";
  holder = Runner().ShowGuideRect(Data(row), nullptr);
  frame = Loaded<SlicedSprite>(holder);
  ASSERT_TRUE(frame);
  EXPECT_EQ(holder->Position(), Vec3(10, 5, -40));
  EXPECT_EQ(frame->Dimensions(), Vec2(130, 130));
}

// The hole is the target's bounds around its place moved by the row's offset; the blockers of both interface layers
// leave exactly that free, and the box follows the target when it moves.
TEST_F(GuideRunner, TheBlockBoxLeavesTheTargetsRectangleFreeAndFollowsIt) {
  const Ref<Node> target = Plaque({100, 50, 0}, {80, 40, 1});
  GuideBitemConfig row = Forced(OnTheBag());
  row.standcoordinate = "10,0";
  const Ref<Node> box = Runner().BuildBoxBlock(*Data(row), target);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Position(), Vec3(110, 50, -25));
  List<Vec3> onScreen;
  List<Vec3> onTop;
  for (const Ref<Node>& child : box->Children()) {
    if (child->Name() != "Blocker") continue;
    EXPECT_TRUE(child->GetComponent<Button>());
    EXPECT_EQ(child->GetComponent<BoxCollider>()->size, Vec3(4000, 4000, 50));
    (child->GetLayer() == Layer::kUITop ? onTop : onScreen).Add(child->Position());
  }
  const List<Vec3> places{{-1930, 50, -25}, {2150, 50, -25}, {110, 2070, -25}, {110, -1970, -25}};
  EXPECT_EQ(onScreen, places);
  EXPECT_EQ(onTop, places);
  const Ref<RectHoleAnimation> mask = box->FindChild("RectHole")->GetComponent<RectHoleAnimation>();
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->FixVertices[0], Vec3(-40, 20, 0));
  EXPECT_EQ(mask->FixVertices[2], Vec3(40, -20, 0));
  EXPECT_EQ(mask->GetNode()->Position(), Vec3(110, 50, -600));
  EXPECT_EQ(mask->GetNode()->GetLayer(), Layer::kUI);
  EXPECT_FALSE(mask->IsPlay) << "the runner starts it";

  target->SetPosition({160, 40, 0});
  RunFrames(1);
  EXPECT_EQ(box->Position(), Vec3(170, 40, -25));
  // Without bounds the hole is small.
  const Ref<Node> small = Runner().BuildBoxBlock(*Data(row), Node::Create("Bare"));
  EXPECT_EQ(small->FindChild("RectHole")->GetComponent<RectHoleAnimation>()->FixVertices[1], Vec3(10, 10, 0));
}

TEST_F(GuideRunner, TheBoundsAreTheLargerOfTheCollidersAndThePicturesBox) {
  const Ref<Node> target = Plaque({0, 0, 0}, {200, 60, 1});
  const Ref<PlainSprite> picture = target->AddComponent<PlainSprite>();
  UIUtility::SetCommonIcon(picture, "icon_que");
  picture->SetDimensions({180, 100});
  RunFrames(1);
  auto bounds = NewGuideManager::GetGuideBounds(target);
  ASSERT_TRUE(bounds);
  EXPECT_EQ(Vec2(bounds->size.x, bounds->size.y), Vec2(180, 100));
  picture->SetDimensions({150, 100});
  RunFrames(1);
  bounds = NewGuideManager::GetGuideBounds(target);
  EXPECT_EQ(Vec2(bounds->size.x, bounds->size.y), Vec2(200, 60));
  target->GetComponent<BoxCollider>()->SetEnabled(false);
  bounds = NewGuideManager::GetGuideBounds(target);
  EXPECT_EQ(Vec2(bounds->size.x, bounds->size.y), Vec2(150, 100)) << "a disabled collider does not count";
  EXPECT_FALSE(NewGuideManager::GetGuideBounds(Node::Create("Bare")));
  const Ref<Node> unpainted = Node::Create("Unpainted");
  unpainted->AddComponent<PlainSprite>();
  RunFrames(1);
  EXPECT_FALSE(NewGuideManager::GetGuideBounds(unpainted)) << "a picture that has not come yet measures nothing";
}

// A forced step may open the main screen first: the bag closes, and the tracker turns to its tasks or the top menu
// opens as the row asks.
TEST_F(GuideRunner, AForcedStepOpensTheMainScreenAndWhatItsRowAsks) {
  const auto tracker = Scene::FindComponents<BindTaskAndTeamData>();
  ASSERT_FALSE(tracker.IsEmpty());
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  player.Open(WinID::Package);
  GuideBitemConfig row = Forced(OnTheBag());
  row.forceOpenUi = 2;
  Start(row);
  EXPECT_FALSE(player.Shows(WinID::Package));
  EXPECT_EQ(tracker[0]->ClickIndex(), BindTaskAndTeamData::kTaskTab);
  Runner().SkipGuide();
  RunFrames(2);

  const Ref<MainUI> main = UIMgr::Inst().GetWin<MainUI>(WinID::Main);
  ASSERT_TRUE(main);
  RunSeconds(0.2f);
  if (main->IsTopShow()) main->ScrollTopMenu();
  ASSERT_FALSE(main->IsTopShow());
  RunSeconds(0.2f);
  row.forceOpenUi = 3;
  row.id = 9502;
  Start(row);
  EXPECT_TRUE(main->IsTopShow());
  Runner().SkipGuide();
  RunFrames(2);

  // A free step opens nothing, nor does a forced one whose row asks for nothing.
  for (const int forced : {0, 1}) {
    SCOPED_TRACE(forced);
    player.Open(WinID::Package);
    row.isForcible = forced;
    row.forceOpenUi = 0;
    row.id = 9503 + forced;
    Start(row);
    EXPECT_TRUE(player.Shows(WinID::Package));
    Runner().SkipGuide();
    RunFrames(2);
  }
}

// While a forced step with the bag kept shut runs, the bag closes as soon as it opens; afterwards it stays open.
TEST_F(GuideRunner, AForcedStepCanKeepTheBagShut) {
  for (const bool onButton : {true, false}) {
    SCOPED_TRACE(onButton);
    GuideBitemConfig row = Forced(OnTheBag());
    row.forceOpenUi = 1;
    row.standargs = "GuidePlaque";
    const Ref<Node> target = Plaque({300, 100, 0});
    if (onButton) target->AddComponent<Button>();
    Start(row);
    ASSERT_TRUE(Runner().IsForcible);
    UIMgr::Inst().Open(WinID::Package);
    RunFrames(3);
    EXPECT_FALSE(player.Shows(WinID::Package));
    Runner().SkipGuide();
    RunFrames(2);
    target->Destroy();
    UIMgr::Inst().Open(WinID::Package);
    RunFrames(3);
    EXPECT_TRUE(player.Shows(WinID::Package));
    player.Close(WinID::Package);
  }
}

TEST_F(GuideRunner, AStepKeptOutOfInstancesSaysSoThereAndRunsNothing) {
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  GuideBitemConfig row = OnTheBag();
  row.isCopyOpen = 1;
  const auto step = Data(row);
  Runner().Execute(step);
  EXPECT_EQ(player.Alert(), "That guide cannot be followed in an instance.");
  RunSeconds(0.2f);
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_FALSE(player.Sees("Open your bag"));
  scene.mapConfig = town;
  Runner().Execute(step);
  RunSeconds(0.2f);
  EXPECT_TRUE(Runner().IsRun);
}

// A target that never shows, or a forced one that has nothing to measure, is named once in the log and waits.
TEST_F(GuideRunner, ATargetThatNeverComesIsLoggedOnceAndWaitedFor) {
  GuideBitemConfig row = OnTheBag();
  row.standargs = "Nowhere/ToBeFound";
  Start(row);
  RunFrames(300);
  EXPECT_TRUE(Logged("No Nowhere/ToBeFound for guide 9501"));
  RunFrames(310);
  EXPECT_TRUE(Runner().IsRun);
  Runner().SkipGuide();

  row = Forced(OnTheBag());
  row.id = 9502;
  row.standargs = "Shapeless";
  Node::Create("Shapeless")->SetLayer(Layer::kUI);
  Start(row);
  RunFrames(300);
  EXPECT_TRUE(Logged("Shapeless has no mesh, for guide 9502"));
  RunFrames(310);
  EXPECT_FALSE(BlockBox());
  EXPECT_TRUE(Runner().IsRun);

  // Made anew with a shape, the target is found again and the step blocks around it.
  Scene::FindNode("Shapeless")->Destroy();
  RunFrames(2);
  const Ref<Node> shaped = Node::Create("Shapeless");
  shaped->SetLayer(Layer::kUI);
  shaped->SetPosition({300, 100, 0});
  shaped->AddComponent<BoxCollider>()->size = {120, 80, 1};
  RunFrames(3);
  EXPECT_TRUE(BlockBox());
}

// A finger counts as the mouse does: on its lift, or on its touch when the step ends on the press.
TEST_F(GuideRunner, AFingerEndsAStepOnItsLiftOrOnItsTouch) {
  for (const int onPress : {0, 1}) {
    SCOPED_TRACE(onPress);
    const Ref<Node> target = Plaque({300, 100, 0});
    GuideBitemConfig row = OnTheBag();
    row.standargs = "GuidePlaque";
    row.clickOrDown = onPress;
    Start(row);
    ASSERT_TRUE(Runner().IsRun);
    const Vec2 inside = ScreenPointOf(*target, {50, 30});
    Input::Post(TouchEvent{1, TouchPhase::Began, {inside.x, inside.y}});
    RunFrames(2);
    EXPECT_EQ(Runner().IsRun, onPress == 0);
    Input::Post(TouchEvent{1, TouchPhase::Ended, {inside.x, inside.y}});
    RunFrames(2);
    EXPECT_FALSE(Runner().IsRun);
    target->Destroy();
  }
}

// The end of a chain may go back to the main screen, and a forced step without target opens it with its words;
// other steps leave the windows as they are.
TEST_F(GuideRunner, WhatAStepLeavesOfTheWindowsOverTheMainScreen) {
  struct Case {
    bool blank;
    int isForcible;
    int forceOpenUi;
    int isCloseUi;
    bool bagStays;
  };
  const Case cases[] = {{false, 0, 0, 1, false}, {false, 0, 0, 0, true}, {true, 1, 1, 0, false}, {true, 0, 1, 0, true}};
  int id = 9700;
  for (const Case& c : cases) {
    SCOPED_TRACE(id);
    const Ref<Node> target = Plaque({300, 100, 0});
    target->SetParent(UIMgr::Inst().GetWin<MainUI>(WinID::Main)->GetNode(), Keep::World);
    player.Open(WinID::Package);
    GuideBitemConfig row = OnTheBag();
    row.id = ++id;
    row.standargs = c.blank ? "" : "UIMain/GuidePlaque";
    row.showtime = 300;
    row.isForcible = c.isForcible;
    row.forceOpenUi = c.forceOpenUi;
    row.isCloseUi = c.isCloseUi;
    row.wordsdir = 5;
    row.standtype = 2;
    Runner().Execute(Data(row));
    RunSeconds(0.6f);
    EXPECT_EQ(player.Shows(WinID::Package), c.bagStays);
    Runner().SkipGuide();
    RunFrames(2);
    target->Destroy();
  }
}

TEST_F(GuideRunner, APieceGoneBeforeItsTemplateCameIsNeverPlaced) {
  const Ref<Node> target = Plaque({300, 100, 0});
  GuideBitemConfig row = OnTheBag();
  Runner().ShowGuideRect(Data(row), target)->Destroy();
  Runner().ShowGuideWord(Data(row), target, false)->Destroy();
  RunFrames(3);
  EXPECT_TRUE(Scene::FindComponents<NewGuideRect>().IsEmpty());
  EXPECT_TRUE(Scene::FindComponents<NewGuideWordTip>().IsEmpty());
  EXPECT_FALSE(player.Sees("Open your bag"));
}

// A target without a button that goes while its step waits is found again when it comes back, and a touch on the
// new one ends the step.
TEST_F(GuideRunner, ATouchedTargetThatGoesIsFoundAgainWhenItComesBack) {
  Ref<Node> target = Plaque({300, 100, 0});
  GuideBitemConfig row = OnTheBag();
  row.standargs = "GuidePlaque";
  Start(row);
  ASSERT_TRUE(Runner().IsRun);
  target->Destroy();
  RunFrames(2);
  target = Plaque({-200, -50, 0});
  RunFrames(2);
  TapAt(ScreenPointOf(*target, {50, 30}));
  RunFrames(2);
  EXPECT_FALSE(Runner().IsRun);
}

// Skipping stops every step still waiting for its plot, not only the last one.
TEST_F(GuideRunner, ASkipStopsEveryStepThatWaits) {
  PlotTimeLine::IsRun = true;
  GuideBitemConfig row = OnTheBag();
  Runner().Execute(Data(row));
  row.id = 9502;
  Runner().Execute(Data(row));
  RunFrames(2);
  Runner().SkipGuide();
  PlotTimeLine::IsRun = false;
  RunSeconds(0.3f);
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_FALSE(player.Sees("Open your bag"));
}

}  // namespace
}  // namespace kelm
