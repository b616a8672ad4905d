
/*
 * Checks that display objects, their nodes and their parents' child lists stay in step through
 * loading, moving, pooling and destruction, and that visual effects end when they should and leave
 * nothing behind. Sprites and effects are reused, so several tests hold on to old handles and make
 * sure that these turn null and do not reach the object's next life. The stage and the effect
 * manager are shared singletons, and most effects need a few frames to be given back.
 */
#include "engine/render/Material.h"
#include "tests/support/FigureTest.h"
#include "tests/support/HeapUse.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/Stage.h"
#include "world/presentation/glow/GlowMarked.h"

namespace kelm {
namespace {

using DisplayTree = FigureTest;
using VisualEffects = FigureTest;

constexpr char kHit[] = "Effect/Common/Hit";

// Counts the node itself as well, so a leaf gives 1 and a node with two leaves gives 3.
int CountNodes(const Ref<Node>& node) {
  int count = 1;
  for (const Ref<Node>& child : node->Children()) count += CountNodes(child);
  return count;
}

TEST_F(DisplayTree, WhatIsSetBeforeTheLoadHoldsAfterIt) {
  const auto parent = New<SpriteL>();
  parent->set_scale({2, 2, 2});
  parent->set_layer(LayerStatic::layerActorUI);
  const auto child = New<DisplayObject>();
  child->isGlobalScale = child->useParentLayer = true;
  child->set_pos({1, 0, 0});
  child->set_disable(true);
  parent->AddChild(child);
  child->SetPath("Model/weapon/staff");
  // The second path replaces the first before that has loaded, so only the sword may appear.
  child->SetPath("Model/weapon/sword");
  ASSERT_TRUE(RunUntil([&] { return !child->isLoading(); }));

  const Ref<Node> node = child->transform();
  EXPECT_EQ(node->Name(), "sword");
  // The child's place is scaled by its parent, 1 * 2 = 2, while its own size stays one because it
  // asked for a global scale.
  EXPECT_EQ(node->Position(), Vec3(2, 0, 0));
  EXPECT_EQ(node->WorldScale(), kOne);
  EXPECT_EQ(node->Child(0)->GetLayer(), LayerStatic::layerActorUI);
  EXPECT_FALSE(node->IsActiveSelf());

  parent->Destroy();
  EXPECT_FALSE(child->transform());
  EXPECT_FALSE(child->parent());
}

// A child added again to its own parent is hung back where it was added: at the same anchor, and at another one.
TEST_F(DisplayTree, AChildAddedAgainIsHungWhereItIsAdded) {
  const auto parent = New<SpriteL>();
  const Ref<Node> hand = Node::Create("hand", parent->transform());
  const Ref<Node> other = Node::Create("other hand", parent->transform());
  const auto child = New<SpriteL>();
  parent->AddChild(child, hand);
  ASSERT_EQ(child->transform()->Parent(), hand);
  // The node is moved without the sprite's knowledge. Its parent is still the same, so adding it
  // again must look at where the node really hangs.
  child->transform()->SetParent(other);
  parent->AddChild(child, hand);
  EXPECT_EQ(child->transform()->Parent(), hand);
  parent->AddChild(child, other);
  EXPECT_EQ(child->transform()->Parent(), other);
  parent->Destroy();
}

// The first child leaves its parent's list as any other does: removed, or adopted by another parent.
TEST_F(DisplayTree, AChildLeavesItsParentWhereverItStandsInTheList) {
  const auto parent = New<SpriteL>();
  const auto first = New<SpriteL>();
  const auto second = New<SpriteL>();
  parent->AddChild(first);
  parent->AddChild(second);
  ASSERT_EQ(first->transform()->Parent(), parent->transform());
  EXPECT_TRUE(parent->RemoveChild(first));
  ASSERT_EQ(parent->childCount(), 1);
  EXPECT_EQ(parent->GetChildAt(0).Get(), second.Get());
  EXPECT_EQ(first->transform()->Parent(), Stage::inst()->cache()->transform()) << "its node leaves with it";

  const auto other = New<SpriteL>();
  // The child is adopted without being removed first, so the adoption itself has to take it off
  // the old parent's list.
  other->AddChild(second);
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(other->childCount(), 1);
  EXPECT_FALSE(parent->RemoveChild(second)) << "no longer its child";
}

TEST_F(DisplayTree, ATurnIsEasedWhileAGlobalChildHoldsItsHeading) {
  const auto parent = New<SpriteL>();
  const auto plate = New<SpriteL>();
  plate->isGlobalRotate = true;
  parent->AddChild(plate);
  parent->ratioRotate = 10;
  parent->LookPoint({5, 9, 0});
  // This point is straight above the sprite and gives no direction on the ground, so the heading
  // towards the first point, along x, has to stand.
  parent->LookPoint({0, 9, 0});
  EXPECT_NEAR(parent->forward().x, 1, 1e-5);
  parent->Update();
  // One update turns the node 30 of the 90 degrees, while the heading asked for is already the
  // full turn. The plate under it must still face the way it did.
  EXPECT_NEAR(parent->transform()->Euler().y, 30, 0.1);
  EXPECT_NEAR(plate->transform()->Forward().z, 1, 1e-5);
}

TEST_F(DisplayTree, APoolSurvivesWhatItsSpritesDoToIt) {
  struct Meddler : GameSprite {
    bool Update() override {
      ++updates;
      meddle();
      return true;
    }
    int updates = 0;
    Delegate<void()> meddle;
  };
  GameSpritePoolMgr<Meddler> pool;
  // A plain pointer is kept beside the handle, because the handle turns null on removal while the
  // pooled sprite can still be looked at.
  const Meddler* first = pool.Creat(1).Get();
  const Ref<Meddler> second = pool.Creat(2);
  const Meddler* removed = second.Get();
  // The third sprite removes the second and itself in the middle of the pool's pass and then
  // fails. The first must still get its update, and the second must get none.
  pool.Creat(3)->meddle = [&] {
    pool.Remove(2);
    pool.Remove(3);
    Fail("a slip");
  };
  pool.Update();
  EXPECT_TRUE(Logged("a slip"));
  EXPECT_EQ(first->updates, 1);
  EXPECT_EQ(removed->updates, 0);
  EXPECT_FALSE(removed->transform()->IsActiveInHierarchy());

  // The sprite that was number 2 comes back as number 4: the same object, but its old handle stays
  // null and its old number finds nothing.
  EXPECT_EQ(pool.Creat(4).Get(), removed);
  EXPECT_FALSE(second) << "an old handle does not follow it into its new life";
  EXPECT_FALSE(pool.Remove(2));
}

TEST_F(VisualEffects, EndWithTheirTimeOrTheirLinks) {
  EffectMgr& effects = EffectMgr::Inst();
  const Ref<TestFigure> caster = Dress("warrior", 1, "sword", {3, 0, 0});
  // The linked effect ends once this is true, so it starts out false to show that the link alone
  // does not end it.
  caster->BreakSkill = false;
  const Ref<Effect> follower = effects.CreateEffect(kHit, 1);
  const Ref<Effect> breaks = effects.CreateEffect(kHit, Effect::kUntilRemoved);
  const Ref<Effect> lives = effects.CreateEffect(kHit, Effect::kUntilRemoved);
  const Ref<Effect> keyed = effects.CreatById(7, kHit, 0);
  follower->SetFollowTarget(caster, 2);
  breaks->SetBreakLinkActor(caster);
  lives->SetLiveLinkActor(caster);
  RunFrames();
  EXPECT_TRUE(breaks);

  caster->BreakSkill = true;
  RunFrames();
  EXPECT_TRUE(!breaks && lives);
  figures.RemoveAll();
  RunFrames();
  EXPECT_FALSE(lives);
  // The caster at (3, 0, 0) was followed at a height of 2. With the caster gone, the effect stays
  // at that last place until its own second is over.
  EXPECT_EQ(follower->pos(), Vec3(3, 2, 0));
  RunSeconds(1);
  EXPECT_TRUE(!follower && keyed);

  const Ref<Effect> reused = effects.CreateEffect(kHit, 1);
  // The new effect may well be one of the ended ones used again, so removing through the old
  // handles must leave it alone.
  for (const Ref<Effect>& stale : {follower, breaks, lives}) effects.RemoveEffect(stale);
  EXPECT_TRUE(reused);
}

TEST_F(VisualEffects, OneWhoseParentWasDestroyedWorksInItsNextLife) {
  const auto parent = New<SpriteL>();
  EffectMgr::Inst().CreateEffect(kHit, 5, parent);
  parent->Destroy();
  // The effect's node went with its parent. These frames let the manager take the effect back, so
  // that the next one may be the same object and must have a working node.
  RunFrames(2);
  const Ref<Effect> next = EffectMgr::Inst().CreateEffect(kHit, 5);
  RunSeconds(1);
  EXPECT_TRUE(next->loadGameObject()->IsActiveInHierarchy());
}

TEST_F(VisualEffects, TenThousandLeaveNothingBehind) {
  const auto playAHundred = [] {
    List<Ref<Effect>> playing;
    for (int count = 0; count < 100; ++count) playing.Add(EffectMgr::Inst().CreateEffect(kHit, Effect::kUntilRemoved));
    ASSERT_TRUE(
        RunUntil([&] { return !playing.Exists([](const Ref<Effect>& effect) { return !effect->loadGameObject(); }); }));
    for (const Ref<Effect>& effect : playing) effect->ResetParam();
    RunFrames(2);
  };
  // The first hundred fill the pools, so the counts are taken only after them. The 99 rounds that
  // follow bring the total to ten thousand, and memory may grow by no more than 64 KiB over them.
  playAHundred();
  const int nodes = CountNodes(Stage::inst()->gameObject());
  const int64_t bytes = BytesInUse();
  for (int round = 1; round < 100; ++round) playAHundred();
  EXPECT_EQ(EffectMgr::Inst().CountUI(), 0);
  EXPECT_EQ(CountNodes(Stage::inst()->gameObject()), nodes);
  EXPECT_LT(BytesInUse(), bytes + 64 * 1024);
}

// A marked figure keeps to its glow layer as its tree moves, and its own materials are told whether they are drawn in
// a window.
TEST_F(DisplayTree, AGlowingFigureKeepsToItsGlowLayerAndItsMaterialsKnowAWindow) {
  const Ref<GlowMarked> mark = Node::Create("figure")->AddComponent<GlowMarked>();
  mark->mats = {New<Material>(nullptr)};
  const struct {
    bool glows;
    int moved, taken;
    bool inWindow;
  } cases[] = {
      {true, LayerStatic::layerActor, LayerStatic::EquipGlow, false},
      {true, LayerStatic::layerActorUI, LayerStatic::EquipGlowUI, true},
      {false, LayerStatic::layerActorUI, LayerStatic::layerActorUI, true},
      {false, LayerStatic::layerActor, LayerStatic::layerActor, false},
  };
  // One mark goes through the cases in turn, so the last also shows that the window keyword is
  // switched off again. The glow changes only the layer; the keyword follows the layer that was
  // asked for.
  for (const auto& [glows, moved, taken, inWindow] : cases) {
    mark->bglow = glows;
    EXPECT_EQ(GlowMarked::LayerFor(mark->GetNode(), moved), taken) << moved;
    EXPECT_EQ(mark->mats[0]->IsKeywordOn("ACTOR_UI"), inWindow) << moved;
  }
}

}  // namespace
}  // namespace kelm
