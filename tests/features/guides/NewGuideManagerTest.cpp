// A guide step on the screen: its frame and words, the blocking box and the closing mask of a forced step, how the
// step ends, and what it waits for.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Guide.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "features/guides/GuideData.h"
#include "features/guides/GuideMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/highlights/RectHoleAnimation.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "protocol/Character.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffect.h"
#include "world/presentation/Effect.h"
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
  EXPECT_GE(onScreen->effectBaseTran->Position().z, -900) << "kept in front of the mask, no nearer";
  row.showtype = 2;
  row.showargs = "Effect/Common/Aura";
  const auto [none, aura] = Runner().ShowGuideEffect(*New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(row)), bag);
  ASSERT_TRUE(aura);
  EXPECT_EQ(aura->GetTrans()->Parent(), bag);
  Runner().StopAllEffect();
  RunFrames(2);
  EXPECT_FALSE(onScreen);
  row.showargs = "";
  const auto [nothing, noEffect] =
      Runner().ShowGuideEffect(*New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(row)), bag);
  EXPECT_FALSE(nothing || noEffect);
}

}  // namespace
}  // namespace kelm
