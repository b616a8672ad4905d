// A new role is led by its guide: the newcomer's question first, then the bag, a potion and its tip under a mask
// with a hole, the guide's progress kept by the server; the next function opening at its level; ground arrows laid
// and cleared; and a line of narration.
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/bag/BagMgr.h"
#include "features/guides/GuideMgr.h"
#include "features/guides/NewDuplicateSkip.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/SceneGuideMgr.h"
#include "features/guides/highlights/NewGuideWordTip.h"
#include "features/guides/highlights/RectHoleAnimation.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGuides.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Layout.h"
#include "tests/support/Pictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kVale = 100002;
constexpr Vec3 kHuntersCamp{36, 0, 61};
constexpr Vec3 kInTheKeep{60, 0, 92};
constexpr int kTrailBoar = 150200001;
constexpr int kOldCrow = 150200002;

Ref<Node> BlockBox() { return Scene::FindNode(NewGuideManager::kBlockBoxName); }
NewGuideManager& Runner() { return NewGuideManager::Instance(); }

// Where a node's drawing lies on the screen, in pixels.
Rect OnScreen(const Node& node) {
  const Bounds box = SubtreeBounds(node);
  return Rect::FromMinMax(ScreenPointOf(node, box.Min()), ScreenPointOf(node, box.Max()));
}

// Whether a part of a cell belongs to the guide's frame or words that hang on it.
bool OfTheGuide(const Node& part, const Node& cell) {
  for (const Node* at = &part; at && at != &cell; at = at->Parent().Get()) {
    if (at->Name() == "NewGuideRect" || at->Name() == "NewGuideWordTip") return true;
  }
  return false;
}

// The box of a cell's own graphics, without the guide's frame and words.
Rect CellBox(const Node& cell) {
  Rect box;
  for (const Ref<Graphic>& graphic : cell.GetComponentsInChildren<Graphic>()) {
    if (!graphic->IsShown() || OfTheGuide(graphic->OwnNode(), cell)) continue;
    const Bounds at = graphic->WorldBounds();
    const Rect own = Rect::FromMinMax(Vec2(at.Min()), Vec2(at.Max()));
    box = box.width <= 0 ? own : Rect::FromMinMax(glm::min(box.Min(), own.Min()), glm::max(box.Max(), own.Max()));
  }
  return box;
}

// The guide's words on a target beside a grid or on one of its cells: their arrow stands beside the target, on a line
// through it, with its point at the target and over no other cell; and the grid, which clips its cells, shows the
// bubble and the arrow whole.
void ExpectWordsPointAt(const Node& grid, const Node& cell) {
  const Ref<NewGuideWordTip> tip = cell.GetComponentInChildren<NewGuideWordTip>();
  ASSERT_TRUE(tip);
  const Bounds arrowAt = tip->IMGArrow->WorldBounds();
  const Bounds bubbleAt = tip->IMGBG->WorldBounds();
  const Rect arrow = Rect::FromMinMax(Vec2(arrowAt.Min()), Vec2(arrowAt.Max()));
  const Rect bubble = Rect::FromMinMax(Vec2(bubbleAt.Min()), Vec2(bubbleAt.Max()));
  for (const auto& [part, box] : {std::pair{tip->IMGArrow->GetNode(), arrow}, {tip->IMGBG->GetNode(), bubble}}) {
    const Rect drawn = Drawn(*part);
    EXPECT_NEAR(drawn.width, box.width, 0.5f) << part->Name() << " is cut by the grid";
    EXPECT_NEAR(drawn.height, box.height, 0.5f) << part->Name() << " is cut by the grid";
  }
  // The arrow points away from its bubble, along the side of the bubble that it stands beyond.
  const Vec2 along = arrow.Center() - bubble.Center();
  const bool sideways = std::abs(along.x) > bubble.width / 2;
  const int axis = sideways ? 0 : 1;
  const float way = (sideways ? along.x : along.y) > 0 ? 1.0f : -1.0f;
  const float length = sideways ? arrow.width : arrow.height;
  Vec2 point = arrow.Center();
  point[axis] += way * length / 2;
  const Rect target = CellBox(cell);
  const int across = 1 - axis;
  EXPECT_TRUE(target.Min()[across] <= arrow.Center()[across] && arrow.Center()[across] <= target.Max()[across])
      << "the arrow at " << arrow.Center().x << "," << arrow.Center().y << " points beside the cell at "
      << target.Center().x << "," << target.Center().y;
  const float nearEdge = way > 0 ? target.Min()[axis] : target.Max()[axis];
  const float gap = (nearEdge - point[axis]) * way;
  // It may reach over the cell's edge, by no more than its length.
  EXPECT_TRUE(gap > -length && gap < 12) << "the arrow's point is " << gap << " from the cell";
  for (const Ref<Node>& other : grid.Children()) {
    if (other.Get() == &cell || !other->IsActiveInHierarchy()) continue;
    EXPECT_FALSE(CellBox(*other).Contains(point)) << "the arrow's point lies on another cell";
  }
}

class NewRole : public LoggingIn {
 protected:
  NewRole() {
    NewDuplicateSkip::isRun = false;
    server.State<SandboxGuideSetting>().newRolesAreGuided = true;
    EnterWorld();
  }
  // As monsters would give it: the server raises the level.
  void ReachLevel(uint32_t level) {
    while (SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_LEVEL) < level) {
      SandboxProgress::GainExperience(
          server, SandboxProgress::ExperienceOfLevel(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_LEVEL)));
    }
    server.Settle();
    RunFrames(3);
  }
};

JOURNEY(NewRole, GuideLeadsANewRoleToTheBagAndAPotionAndKeepsItsWordAcrossALogin) {
  ASSERT_TRUE(player.Shows(WinID::FreshManDuplicateSkip));
  EXPECT_TRUE(player.Sees("Forge lore"));
  EXPECT_TRUE(player.Sees("Unlocks at level 2"));

  // The level comes while the question is open: the guide waits for the answer.
  ReachLevel(2);
  EXPECT_TRUE(player.Sees("Player killing")) << "the preview moved on";
  RunSeconds(0.5f);
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_TRUE(GuideMgr::Inst().isInExec());
  player.Tap("Play it");
  RunSeconds(0.2f);

  // A forced step on the bag button: the mask closes onto it, and taps beside it do nothing.
  ASSERT_TRUE(Runner().IsRun);
  EXPECT_TRUE(Runner().IsForcible);
  ASSERT_TRUE(BlockBox());
  EXPECT_TRUE(player.Sees("Your bag holds all that you find. Open it."));
  RunSeconds(0.35f);
  EXPECT_FALSE(BlockBox()->FindChild("RectHole")->GetComponent<RectHoleAnimation>()->IsPlay);
  player.Shot("guide-forced-step");
  player.TapAt({0, 100});
  EXPECT_FALSE(player.Shows(WinID::Package));
  EXPECT_TRUE(PlayerAction::isNewGuideForcible());

  player.Tap("Bag");
  ASSERT_TRUE(player.Shows(WinID::Package));
  EXPECT_FALSE(BlockBox());
  RunSeconds(0.3f);
  EXPECT_TRUE(player.Sees("A healing draught. Tap it to see what it does."));
  const Ref<Node> grid = Scene::FindNode("BagShow/Grid/View/Content");
  const Ref<Node> potion = grid->Children().Find([](const Ref<Node>& cell) { return cell->FindChild("NewGuideRect"); });
  ASSERT_TRUE(potion);
  ExpectWordsPointAt(*grid, *potion);
  player.Shot("guide-bag-cell");

  // The potion's cell opens its tip, which the next step frames for five seconds.
  player.Tap(potion);
  ASSERT_TRUE(player.Shows(WinID::ItemTips));
  RunSeconds(0.3f);
  EXPECT_TRUE(player.Sees("Use it when your health runs low."));
  {
    // The words hang on the tips panel and stand beside it, not under it, where the panel would hide them; their
    // arrow reaches the panel's edge.
    const Ref<Node> tips = Scene::FindNode("UIItemTips");
    ASSERT_TRUE(tips);
    const Ref<NewGuideWordTip> words = tips->GetComponentInChildren<NewGuideWordTip>();
    ASSERT_TRUE(words);
    const Bounds said = SubtreeBounds(*words->IMGBG->GetNode(), *tips);
    const Bounds panel = SubtreeBounds(*tips, *tips, Inactive::Skip, [&](const Node& child) {
      return &child == words->GetNode().Get() || child.Name() == "NewGuideRect";
    });
    const bool apart = std::abs(said.center.x - panel.center.x) >= (said.size.x + panel.size.x) / 2 ||
                       std::abs(said.center.y - panel.center.y) >= (said.size.y + panel.size.y) / 2;
    EXPECT_TRUE(apart) << "the tips panel covers the guide's words";
    ExpectWordsPointAt(*grid, *tips);
  }
  player.Shot("guide-window-step");
  RunSeconds(5);
  EXPECT_FALSE(player.Sees("Use it when your health runs low."));

  // That ends the road, with its group saved, and leaves the bag as it was.
  RunSeconds(0.3f);
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_TRUE(player.Shows(WinID::Package));
  EXPECT_EQ(server.Expect<GuidelinesSaveReq>().strSave(), "2");
  server.Settle();
  EXPECT_EQ(Role().info.strGuidelines(), "2");

  // Back in, the finished road does not start again.
  EnterAgainAs(Role());
  NewGuideManager::Instance().CheckLevelTrigger();
  RunSeconds(0.5f);
  EXPECT_TRUE(GuideMgr::Inst().hasFinish(1));
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_FALSE(player.Sees("Your bag holds all that you find."));
}

// The draught's tip is framed by the guide, and its Use still works as it does elsewhere: at full health it says
// why nothing happens, and the bag stays open with its draughts.
JOURNEY(NewRole, GuideUsingTheDraughtAtFullHealthSaysWhyAndKeepsTheBag) {
  ReachLevel(2);
  player.Tap("Play it");
  RunSeconds(0.2f);
  player.Tap("Bag");
  RunSeconds(0.3f);
  const Ref<Node> grid = Scene::FindNode("BagShow/Grid/View/Content");
  const Ref<Node> potion = grid->Children().Find([](const Ref<Node>& cell) { return cell->FindChild("NewGuideRect"); });
  ASSERT_TRUE(potion);
  player.Tap(potion);
  RunSeconds(0.3f);
  ASSERT_TRUE(player.Sees("Use it when your health runs low."));
  const int draughts = BagMgr::Inst().GetBagItemCount(180101001);
  player.Tap("Use");
  RunSeconds(0.5f);
  EXPECT_THAT(player.Alert(), testing::HasSubstr("health is already full"));
  EXPECT_TRUE(player.Shows(WinID::Package));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180101001), draughts);
}

// The bag's cell step is not forced, so the bag may be closed under it, by its key as by its button. The guide then
// goes as its Skip would take it: nothing is left pointing into a closed window, and the hero has his feet back.
JOURNEY(NewRole, GuideClosingTheBagAtItsCellStepGivesTheHeroBack) {
  ReachLevel(2);
  player.Tap("Play it");
  RunSeconds(0.2f);
  player.Tap("Bag");
  RunSeconds(0.3f);
  ASSERT_TRUE(player.Sees("A healing draught. Tap it to see what it does."));
  EXPECT_TRUE(PlayerAction::isNewGuideForcible()) << "the hero waits on the step while the bag is open";
  player.Press(KeyOf('b'));
  RunSeconds(0.3f);
  ASSERT_FALSE(player.Shows(WinID::Package));
  EXPECT_FALSE(player.Sees("A healing draught. Tap it to see what it does."));
  EXPECT_FALSE(Runner().IsRun);
  EXPECT_FALSE(PlayerAction::isNewGuideForcible()) << "the hero is still held by a step whose window is closed";
  EXPECT_TRUE(player.Shows(WinID::Main));
}

JOURNEY(NewRole, GuideSkippedDuringAForcedStepGivesTheScreenBack) {
  player.Tap("Play it");
  ReachLevel(2);
  RunSeconds(0.5f);
  ASSERT_TRUE(BlockBox());
  player.Tap(BlockBox()->FindInTree("Skip"));
  EXPECT_FALSE(BlockBox());
  EXPECT_FALSE(player.Sees("Your bag holds all that you find. Open it."));
  EXPECT_FALSE(PlayerAction::isNewGuideForcible());
  EXPECT_TRUE(player.Shows(WinID::Main));
  player.Tap("Bag");
  EXPECT_TRUE(player.Shows(WinID::Package));
}

// A forced step that comes in a fight does not dim the screen over it: it waits until the fight is over.
JOURNEY(NewRole, GuideWaitsForTheFightToEndBeforeItsForcedStep) {
  player.Tap("Play it");
  CreatureUpdateState state;
  state.set_isFightState(CreatureUpdateState::enState::en_Yes);
  server.Push(state);
  ReachLevel(2);
  RunSeconds(1);
  EXPECT_FALSE(BlockBox()) << "the screen is dimmed in the fight";
  EXPECT_FALSE(player.Sees("Your bag holds all that you find. Open it."));
  state.set_isFightState(CreatureUpdateState::enState::en_Not);
  server.Push(state);
  ASSERT_TRUE(RunUntil([] { return bool(BlockBox()); }, 2)) << "the step does not come after the fight";
  EXPECT_TRUE(player.Sees("Your bag holds all that you find. Open it."));
}

// The prompt of a better piece, offered as the level's gains come, does not stay under the mask of the forced step
// that the level brings, where its Wear could not be tapped: it steps aside while the step holds the screen, and
// then its Wear puts the piece on.
JOURNEY(NewRole, GuideHoldsTheBetterEquipmentBackUntilItsForcedStepEnds) {
  player.Tap("Play it");
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, BagRows::IronSword(20)));
  ASSERT_TRUE(RunUntil([&] { return player.CanTap("Wear"); }, 2));
  ReachLevel(2);
  RunSeconds(1);
  ASSERT_TRUE(BlockBox());
  EXPECT_FALSE(player.Sees("Better equipment")) << "left under the guide's mask";
  player.Tap(BlockBox()->FindInTree("Skip"));
  ASSERT_TRUE(RunUntil([&] { return player.CanTap("Wear"); }, 2));
  player.Tap("Wear");
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(BagRows::kIronSword), 0) << "not worn";
}

// The words stand under the minimap at the screen's right edge, and must not run off it.
JOURNEY(NewRole, GuideShowsTheMapOnEnteringTheKeepInWordsThatFitTheScreen) {
  player.Tap("Play it");
  SandboxWorld::Of(server).CorrectPlayer(kInTheKeep);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("The map shows where you stand, and where the road goes."); }, 5));
  RunSeconds(0.5f);
  const Ref<Node> words = Scene::FindNode("NewGuideWordTip");
  ASSERT_TRUE(words);
  const Bounds box = SubtreeBounds(*words).Transformed(words->WorldMatrix());
  const Rect screen = InterfaceCamera::ScreenExtents();
  EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max())) << "the words run off the screen";
  player.Shot("guide-keep-map");
  RunSeconds(5);
  EXPECT_FALSE(player.Sees("The map shows where you stand, and where the road goes.")) << "shown for five seconds";
}

// The crow's fall in town brings a level, and with it the level's tip and the guide's mask over the bag: the crow's
// line is read over all of them, and the level's number is not hidden under the line.
JOURNEY(NewRole, NarrationIsReadOverTheGuidesMaskAndLeavesTheLevelsNumberInSight) {
  player.Tap("Play it");
  SandboxWorld& world = SandboxWorld::Of(server);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "oldcrow", {}), 0u);
  const auto crow = world.All(SandboxCreature::Kind::Monster).Find([&](const SandboxWorld::Creature& c) {
    return c->configId == kOldCrow;
  });
  ASSERT_TRUE(crow);
  RunSeconds(1);
  world.SetHealth(crow, 0);
  constexpr char kLine[] = "The fort fell long before the town was raised.";
  ASSERT_TRUE(RunUntil([&] { return player.Sees(kLine); }, 5));
  ReachLevel(2);
  ASSERT_TRUE(RunUntil([] { return bool(BlockBox()) && bool(Scene::FindNode("LevelTip")); }, 3));
  RunSeconds(0.5f);
  ASSERT_TRUE(player.Sees(kLine));

  const Ref<Node> band = Scene::FindNode("UIVoiceOver")->FindInTree("Band");
  const Ref<Node> tip = Scene::FindNode("LevelTip");
  const Ref<Node> number = tip->FindInTree("desc");
  ASSERT_TRUE(band && number);
  EXPECT_EQ(number->GetComponent<sp2dUILabel>()->GetText(), "2");
  const Node& root = *band->Root();
  const Bounds line = SubtreeBounds(*band, root);
  const Bounds level = SubtreeBounds(*tip, root);
  EXPECT_TRUE(line.Max().y < level.Min().y || level.Max().y < line.Min().y)
      << "the line spans " << line.Min().y << " to " << line.Max().y << ", the level's tip " << level.Min().y << " to "
      << level.Max().y;

  const Ref<Node> guideWords = Scene::FindNode("NewGuideWordTip");
  ASSERT_TRUE(guideWords);
  const Bounds said = SubtreeBounds(*guideWords, root);
  EXPECT_TRUE(line.Max().y < said.Min().y || said.Max().y < line.Min().y || line.Max().x < said.Min().x ||
              said.Max().x < line.Min().x)
      << "the line covers the guide's words";

  const Ptr<Texture> shot = player.Shot("guide-narration-over-mask");
  const Ref<sp2dUILabel> words = band->FindInTree("Line")->GetComponent<sp2dUILabel>();
  const Color bright = words->GetColor();
  EXPECT_GT(CountPixels(*shot, OnScreen(*words->GetNode()), {bright.r, bright.g, bright.b, 1}, 0.12f), 40)
      << "the line is dimmed under the mask";
  const Color gold = number->GetComponent<sp2dUILabel>()->GetColor();
  EXPECT_GT(CountPixels(*shot, OnScreen(*number), {gold.r, gold.g, gold.b, 1}, 0.12f), 40)
      << "the level's number is not to be seen";
}

JOURNEY(InWorld, GuideArrowsFollowTheValeRoadAndTheCrowNarrates) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Transfer(kVale, kHuntersCamp);
  ASSERT_TRUE(RunUntil([] { return IsInWorld(); }));
  // The sandbox's own words stand the two before the role.
  const auto standing = [&](int configId) {
    return world.All(SandboxCreature::Kind::Monster).Find([&](const SandboxWorld::Creature& c) {
      return c->configId == configId;
    });
  };
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "trailboar", {}), 0u);
  const auto boar = standing(kTrailBoar);
  ASSERT_TRUE(boar);
  EXPECT_NEAR(glm::length(boar->position - world.PlayerPosition()), 3, 0.01f);
  RunSeconds(1);
  world.SetHealth(boar, 0);
  ASSERT_TRUE(RunUntil([] { return !SceneGuideMgr::Inst().Guides().IsEmpty(); }, 5));
  const auto trail = SceneGuideMgr::Inst().Guides().GetOr(280200001);
  ASSERT_TRUE(trail);
  EXPECT_GT(trail->Effects().Count(), 2);
  player.Shot("guide-arrows");

  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "oldcrow", {}), 0u);
  const auto crow = standing(kOldCrow);
  ASSERT_TRUE(crow);
  RunSeconds(1);
  world.SetHealth(crow, 0);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("The fort fell long before the town was raised."); }, 5));
  player.Shot("guide-narration");
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Its stones still remember the boars that came first."); }, 5));

  // A new map clears the trail.
  world.Transfer(100001, {60, 0, 52});
  ASSERT_TRUE(RunUntil([] { return IsInWorld() && SceneGuideMgr::Inst().Guides().IsEmpty(); }));
}

}  // namespace
}  // namespace kelm
