/*
 * Checks in what order nodes, components, scenes, routines and clocks do their work as frames go
 * by. Probes, routines and frame-phase handlers append words to one shared trace, which a test
 * takes and compares as a whole string, so a hook added, dropped or moved shows up as a
 * difference. The Nodes fixture starts with a small inactive tree whose hooks have yet to run;
 * Waiting starts with an owner for routines and timed calls, and a shared counter. Tests move time
 * on by running frames, so what they set up between two runs is met by the next frame. The last
 * tests use no fixture and try the random numbers and the system's clock.
 */
#include "engine/scene/Scene.h"

#include <thread>

#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

// Every entry ends in a space, so the expected strings do too. It outlives a single test and no
// fixture here resets it; a test that compares it needs it empty at the start, which Start() sees
// to for the Nodes tests that call it.
std::string trace;

// Hands over the text and empties the trace in one step, so each expectation covers only what
// happened since the last take.
std::string TakeTrace() { return std::exchange(trace, {}); }

// Notes each hook, then does what the test has put in for it.
class Probe : public Component {
 public:
  // Keyed by the same words that Note() is given, such as "update" or "destroyed". An entry stays
  // until it is removed, so it runs again each time its hook does.
  std::map<std::string, std::function<void()>> on;

 private:
  void OnCreated() override { Note("created"); }
  void OnShown() override { Note("shown"); }
  void OnStarted() override { Note("started"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnHidden() override { Note("hidden"); }
  void OnDestroyed() override { Note("destroyed"); }

  void Note(const std::string& hook) {
    trace += GetNode()->Name() + ':' + hook + ' ';
    // The check comes first because operator[] would insert an empty function for a hook without
    // an entry, and calling that throws. It would also make the map grow, and one test counts its
    // entries.
    if (on.contains(hook)) on[hook]();
  }
};
// Registration is what lets a component be found by name, as in AddComponent("Probe") or
// with='Probe' in a template, and be copied along with its node.
COMPONENT(Probe, Component);

// A probe of a kind of its own, registered on top of the probe's; and a component that is not registered.
class Lamp : public Probe {};
COMPONENT(Lamp, Probe);
// Must stay unregistered: tests rely on its having no type, on its name being refused, and on
// copies leaving it out.
class Stray : public Component {};

// Counts the moves of its node.
class Mover : public Component {
 public:
  int moves = 0;

 private:
  void OnReparented() override { ++moves; }
};
COMPONENT(Mover, Component);

// Notes where its node stood when it was copied.
class Surveyor : public Component {
 public:
  Vec3 seenWhenCopied;

 private:
  // Reads the world position during the copy itself, so it shows which parent the node had at that
  // moment, before the scene takes its roots over.
  void OnCopied(const Component&) override { seenWhenCopied = OwnNode().Position(); }
};
COMPONENT(Surveyor, Component);

class Nodes : public EngineTest {
 protected:
  // An inactive node "a" with a child "b", each with a probe.
  Nodes() {
    // Comes before the probes are added; on an active node a new component is created and shown at
    // once, and those hooks would already be in the trace.
    a->SetActive(false);
    first = a->AddComponent<Probe>();
    second = b->AddComponent<Probe>();
  }
  // Brings both probes past created, shown and started, then drops those entries, so that a test
  // sees only what it causes itself.
  void Start() {
    a->SetActive(true);
    RunFrames();
    trace.clear();
  }

  // Members are initialised in the order they are declared, and b needs a as its parent, so a has
  // to stand first.
  Ref<Node> a = Node::Create("a");
  Ref<Node> b = Node::Create("b", a);
  Ref<Probe> first;
  Ref<Probe> second;
};

TEST_F(Nodes, HooksRunInOrderAndWaitForAnActiveNode) {
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");
  a->SetActive(true);
  a->SetActive(true);
  // The whole tree is created before any of it is shown, parents ahead of children, and the second
  // SetActive(true) adds nothing.
  EXPECT_EQ(TakeTrace(), "a:created b:created a:shown b:shown ");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a:started b:started a:update b:update a:late b:late ");

  const auto closet = Node::Create("closet");
  closet->SetActive(false);
  // Under an inactive parent b keeps its own active flag but is hidden. Moving it back shows it
  // again without creating or starting it a second time.
  b->SetParent(closet);
  EXPECT_TRUE(b->IsActiveSelf() && !b->IsActiveInHierarchy());
  b->SetParent(a);
  a->Destroy();
  EXPECT_EQ(TakeTrace(), "b:hidden b:shown a:hidden a:destroyed b:hidden b:destroyed ");
  EXPECT_FALSE(a || b || first || second);
}

// What is shown before the frame's controls take their input has started by then, so its first tap reaches it.
TEST_F(Nodes, ComponentsShownBeforeTheControlsRunHaveStartedByThen) {
  std::string seenByControls;
  // Here b first becomes active inside the frame, in the Input phase, while a was shown before the
  // frame began. Both must have started when the Controls handler takes the trace.
  FrameLoop::At(FramePhase::Input) += [&] { b->SetActive(true); };
  FrameLoop::At(FramePhase::Controls) += [&] { seenByControls += TakeTrace(); };
  b->SetActive(false);
  a->SetActive(true);
  RunFrames();
  EXPECT_EQ(seenByControls, "a:created a:shown b:created b:shown a:started b:started ");
}

// A component starts only while it is shown, once; one that was never created is torn down without hooks.
TEST_F(Nodes, AComponentStartsOnceWhileShownAndOneNeverCreatedGoesQuietly) {
  a->SetActive(true);
  a->SetActive(false);
  EXPECT_EQ(TakeTrace(), "a:created b:created a:shown b:shown a:hidden b:hidden ");
  // Both probes are hidden again when this frame runs, so neither starts; the start is still owed
  // and comes once they are shown in a later frame.
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");
  a->SetActive(true);
  a->SetActive(false);
  a->SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeTrace(),
            "a:shown b:shown a:hidden b:hidden a:shown b:shown a:started b:started a:update b:update a:late "
            "b:late ");
  a->SetActive(false);
  a->SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a:hidden b:hidden a:shown b:shown a:update b:update a:late b:late ");

  const auto closet = Node::Create("closet");
  closet->SetActive(false);
  Node::Create("c", closet)->AddComponent<Probe>();
  closet->Destroy();
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Nodes, ANodeMayHideItselfWhileBeingCreated) {
  // Hiding a from its own created hook stops the activation halfway: b is not created and neither
  // node is shown. The next SetActive(true) picks up the remainder, so b is created then, and a is
  // not created twice.
  first->on["created"] = [&] { a->SetActive(false); };
  a->SetActive(true);
  EXPECT_EQ(TakeTrace(), "a:created ");
  a->SetActive(true);
  EXPECT_EQ(TakeTrace(), "b:created a:shown b:shown ");
}

TEST_F(Nodes, AComponentRunsInTheFrameItIsEnabledButNeverTwice) {
  Start();
  first->SetEnabled(false);
  // When b's update runs, the frame has already passed a, which was disabled. Enabling a still
  // gets it an update in this frame, after b's, while switching b off and on again must not earn b
  // a second one.
  second->on["update"] = [&] {
    first->SetEnabled(true);
    second->SetEnabled(false);
    second->SetEnabled(true);
  };
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a:hidden b:update a:shown b:hidden b:shown a:update a:late b:late ");
}

TEST_F(Nodes, AComponentMayDestroyItsOwnNodeInItsUpdate) {
  Start();
  // The raw pointer is needed because references to the component turn empty as soon as the node
  // is destroyed. The object itself remains until the frame ends, so its members can still be read
  // in the rest of the update.
  first->on["update"] = [&, self = first.Get()] {
    a->Destroy();
    EXPECT_FALSE(Ref(self));
    EXPECT_EQ(self->on.size(), 1u);
    // Going through the node that is gone raises a fault, which is logged with the component and
    // node names and does not end the test.
    self->GetNode()->Name();
  };
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "a:update a:hidden a:destroyed b:hidden b:destroyed ");
  EXPECT_TRUE(Logged("Probe on a: the Node is missing or gone"));
}

TEST_F(Nodes, DestroyHooksMayDestroyAncestorsAndRescueDescendants) {
  const auto c = Node::Create("c", b);
  const auto third = c->AddComponent<Probe>();
  Start();
  // Runs while b is being destroyed: c is moved out to the top level and survives, and a, the
  // parent of the node being torn down, is destroyed from within. Neither may upset the teardown
  // already under way.
  second->on["destroyed"] = [&] {
    c->SetParent(nullptr);
    a->Destroy();
  };
  b->Destroy();
  EXPECT_FALSE(a || b);
  EXPECT_TRUE(third->IsShown());
  RunFrames();
}

TEST_F(Nodes, DestructionCanWait) {
  Start();
  second->DestroyComponentAtFrameEnd();
  a->DestroyAfter(1);
  EXPECT_TRUE(second);
  // The component goes at the end of the first frame, but a and its child b have a second to live:
  // they are still there at 0.9 and gone by 1.1.
  RunSeconds(0.9f);
  EXPECT_TRUE(!second && b);
  RunSeconds(0.2f);
  EXPECT_FALSE(b);
}

TEST_F(Nodes, AComponentTypeKnowsWhatItDerivesFrom) {
  const ComponentType* lamp = ComponentType::Named("Lamp");
  const ComponentType* probe = ComponentType::Named("Probe");
  ASSERT_TRUE(lamp && probe);
  EXPECT_EQ(lamp->Base(), probe);
  EXPECT_EQ(probe->Base(), nullptr);
  // A type counts as derived from itself, and from Component even where Base() is null, as it is
  // for Probe.
  const std::tuple<const ComponentType*, const std::type_info*, bool> cases[] = {
      {lamp, &typeid(Lamp), true},       {lamp, &typeid(Probe), true},   {lamp, &typeid(Component), true},
      {lamp, &typeid(Stray), false},     {probe, &typeid(Lamp), false},  {probe, &typeid(Probe), true},
      {probe, &typeid(Component), true}, {probe, &typeid(Stray), false},
  };
  for (const auto& [type, ancestor, derives] : cases) {
    EXPECT_EQ(type->DerivesFrom(*ancestor), derives) << type->name << " from " << TypeName(*ancestor);
  }

  // Its parent type is known but not registered. Base() throws here instead of giving null,
  // because null already means a type that derives straight from Component.
  const ComponentType orphan{"Orphan", &typeid(Lamp), &typeid(Stray)};
  EXPECT_THAT([&] { orphan.Base(); }, testing::ThrowsMessage<Fault>(testing::HasSubstr("is not registered")));
  // The name is taken, so registration throws, and the lookup after it shows that the first holder
  // keeps the name.
  EXPECT_THROW(ComponentType::Register({"Probe", &typeid(Stray), &typeid(Component)}), Fault);
  EXPECT_EQ(ComponentType::Named("Probe"), probe);
  EXPECT_EQ(ComponentType::Named("Stray"), nullptr);
  const std::vector<const ComponentType*> all = ComponentType::All();
  EXPECT_THAT(all, testing::IsSupersetOf({lamp, probe, ComponentType::Named("Mover")}));
  EXPECT_TRUE(std::ranges::is_sorted(all, {}, &ComponentType::name)) << "by name";

  // A copy leaves out, and names, what it cannot copy.
  const Ref<Stray> stray = b->AddComponent<Stray>();
  // Null marks a component of unregistered type; the copy made below skips it, logs that, and
  // still copies the probe beside it on b.
  EXPECT_EQ(ComponentType::Of(*stray), nullptr);
  EXPECT_EQ(ComponentType::Of(*first), probe);
  const Ref<Node> copy = a->Instantiate();
  EXPECT_TRUE(Logged("cannot be copied: it is not registered"));
  EXPECT_TRUE(copy->Child(0)->GetComponent<Probe>());
  EXPECT_FALSE(copy->Child(0)->GetComponent<Stray>());
}

TEST_F(Nodes, ALayerIsNamedOrNumberedAndOneOfThirtyTwo) {
  // Names are matched by case, so "UI" is found and "ui" is not. A number is accepted from 0 to
  // 31.
  const std::pair<const char*, std::optional<int>> names[] = {
      {"Default", Layer::kDefault},
      {"UI", Layer::kUI},
      {"minimap", Layer::kMinimap},
      {"Actor", Layer::kActor},
      {"0", 0},
      {"31", 31},
      {"32", std::nullopt},
      {"-1", std::nullopt},
      {"ui", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [name, layer] : names) EXPECT_EQ(Layer::Named(name), layer) << name;

  a->SetLayerOfTree(31);
  EXPECT_TRUE(a->GetLayer() == 31 && b->GetLayer() == 31);
  // The counter belongs to all nodes together, so the test compares it with an earlier reading and
  // not with a fixed number.
  const unsigned changes = Node::LayerChanges();
  a->SetLayer(31);
  EXPECT_EQ(Node::LayerChanges(), changes) << "the same layer again is no change";
  a->SetLayer(0);
  EXPECT_EQ(Node::LayerChanges(), changes + 1);
  // Its parent b is still on layer 31 although a, further up, has gone back to 0: the direct
  // parent decides.
  EXPECT_EQ(Node::Create("under b", b)->GetLayer(), 31) << "a new node takes its parent's layer";
  // A refused layer must leave the node as it was, which the check of layer 0 below confirms.
  for (const int wrong : {32, -1}) EXPECT_THROW(a->SetLayer(wrong), Fault) << wrong;
  EXPECT_EQ(a->GetLayer(), 0);
}

// A node turns its forward to what it looks at; at its own place there is no way to look, and it stays as it was.
TEST_F(Nodes, ANodeLooksAtWhatItIsToldToUnlessItStandsThere) {
  a->SetPosition({1, 2, 3});
  a->LookAt({1, 2, 13});
  EXPECT_TRUE(Approximately(a->Forward(), kForward));
  a->LookAt({11, 2, 3});
  EXPECT_TRUE(Approximately(a->Forward(), Vec3(1, 0, 0)));
  const Quat before = a->Rotation();
  a->LookAt({1, 2, 3});
  EXPECT_EQ(a->Rotation(), before);
}

TEST_F(Nodes, WorldValuesAreCurrentAndReparentingKeepsWhatIsAsked) {
  b->SetLocalPosition(kForward);
  EXPECT_TRUE(Approximately(b->Position(), kForward));
  // b stands at (0, 0, 1) under a. Scaled by 2 that is (0, 0, 2), turned 90 degrees about y it is
  // (2, 0, 0), and with a's place added (12, 0, 0).
  a->SetLocal({10, 0, 0}, FromEuler(0, 90, 0), Vec3(2));
  EXPECT_TRUE(Approximately(b->Position(), {12, 0, 0}));
  EXPECT_TRUE(Approximately(TransformPoint(b->WorldToLocalMatrix(), {14, 0, 0}), kForward));

  // Keeping the world values rewrites the local ones: the place (12, 0, 0), the turn and the scale
  // of 2 that came from a become b's own.
  b->SetParent(nullptr, Keep::World);
  EXPECT_TRUE(Approximately(b->LocalPosition(), {12, 0, 0}) && Approximately(b->Forward(), kRight));
  EXPECT_EQ(b->LocalScale(), Vec3(2));
  // Without Keep::World the local values stay and the world ones change. (12, 0, 0) is scaled to
  // (24, 0, 0), turned to (0, 0, -24) and moved by a to (10, 0, -24).
  b->SetParent(a);
  EXPECT_LT(Distance(b->Position(), {10, 0, -24}), 0.001f);
  // A node cannot go below its own child; that would close a loop.
  EXPECT_THROW(a->SetParent(b), Fault);
}

// Moves and reads in every order, each read the only one since the move before it: a move reaches every node below,
// whichever of them were read since.
TEST_F(Nodes, AMoveReachesAllBelowWhateverWasReadBefore) {
  const Ref<Node> c = Node::Create("c", b);
  const Ref<Node> d = Node::Create("d", a);
  const Ref<Node> tree[] = {a, b, c, d};
  // Gives each node's parent as an index into tree, with -1 for the top, and must match how c and
  // d were created above.
  constexpr int kParent[] = {-1, 0, 1, 0};
  // Works out the world position independently by adding local positions up to the root. That is
  // enough only because no node here is turned or scaled, and the moves of one whole unit keep the
  // floats exact, so plain equality will do.
  const auto expected = [&](int node) {
    Vec3 sum = kZero;
    for (; node >= 0; node = kParent[node]) sum += tree[node]->LocalPosition();
    return sum;
  };
  for (int round = 0; round < 48; ++round) {
    const int moved = round % 3;
    const int read = (round / 3 + round) % 4;
    tree[moved]->SetLocalX(tree[moved]->LocalPosition().x + 1);
    EXPECT_EQ(tree[read]->Position(), expected(read)) << "round " << round;
  }
  for (int node = 0; node < 4; ++node) EXPECT_EQ(tree[node]->Position(), expected(node));
}

TEST_F(Nodes, AChildIsFoundByItsPlaceAmongItsSiblings) {
  const Ref<Node> c = Node::Create("c", a);
  EXPECT_TRUE(a->Child(0) == b && a->Child(1) == c);
  for (const int wrong : {-1, 2}) {
    EXPECT_THAT([&] { a->Child(wrong); }, testing::ThrowsMessage<Fault>(testing::HasSubstr("a has no child"))) << wrong;
  }
  c->SetSiblingIndex(0);
  EXPECT_TRUE(a->Child(0) == c && b->SiblingIndex() == 1);
  // An index past the end is limited to the last place: 5 among two children becomes 1.
  c->SetSiblingIndex(5);
  EXPECT_TRUE(a->Child(1) == c && c->SiblingIndex() == 1);
  EXPECT_THAT([&] { a->RequireChild("d"); }, testing::ThrowsMessage<Fault>(testing::HasSubstr("a has no child \"d\"")));
}

// A component hears of its node's moves once it is created; a move to where the node is already is none.
TEST_F(Nodes, ComponentsHearOfTheirNodesMovesOnceCreated) {
  Start();
  const Ref<Node> c = Node::Create("c", a);
  const auto moved = b->AddComponent<Mover>();
  const auto below = Node::Create("below", b)->AddComponent<Mover>();
  const auto closet = Node::Create("closet");
  closet->SetActive(false);
  const Ref<Node> waiting = Node::Create("waiting", closet);
  const auto unborn = waiting->AddComponent<Mover>();

  // b is already a child of a, so there is no hook, no move counted and no change of place, though
  // c has been added behind it.
  b->SetParent(a);
  EXPECT_EQ(moved->moves, 0);
  EXPECT_TRUE(a->Child(0) == b) << "it keeps its place";
  b->SetParent(closet);
  EXPECT_EQ(moved->moves, 1);
  EXPECT_EQ(below->moves, 1) << "what lies below the node moves with it";
  // Coming back from the closet puts b behind c, hence index 1 below.
  b->SetParent(a, Keep::World);
  EXPECT_EQ(moved->moves, 2);
  EXPECT_TRUE(a->Child(1) == b);
  // The node was inactive until now, so this move is what first creates its component; the count
  // starts only after that.
  waiting->SetParent(c);
  EXPECT_TRUE(unborn->IsShown());
  EXPECT_EQ(unborn->moves, 0) << "created by the move itself";
  EXPECT_EQ(TakeTrace(), "b:hidden b:shown ");

  EXPECT_THAT([&] { a->AddComponent("Stray"); }, testing::ThrowsMessage<Fault>(testing::HasSubstr("no component")));
  EXPECT_FALSE(a->GetComponent("Stray"));
  EXPECT_TRUE(b->GetComponent("Mover") == moved);
}

// A component is looked for on the node first, then below it (on active nodes unless asked otherwise) or above it.
TEST_F(Nodes, AComponentIsLookedForBelowOrAbove) {
  const Ref<Node> c = Node::Create("c", b);
  const auto deep = c->AddComponent<Mover>();
  // The fixture's a is still inactive here. The search from a goes ahead regardless, and it is b's
  // own flag, switched off further down, that hides what lies below b.
  EXPECT_TRUE(a->GetComponentInChildren<Probe>() == first);
  EXPECT_TRUE(a->GetComponentInChildren<Mover>() == deep);
  EXPECT_TRUE(c->GetComponentInParent<Probe>() == second);
  EXPECT_TRUE(c->GetComponentInParent<Mover>() == deep);
  EXPECT_FALSE(b->GetComponentInParent<Mover>());
  b->SetActive(false);
  EXPECT_FALSE(a->GetComponentInChildren<Mover>());
  EXPECT_TRUE(a->GetComponentInChildren<Mover>(Inactive::Include) == deep);
}

TEST_F(Nodes, SearchesRespectActivity) {
  Start();
  Node::Create("c", b)->AddComponent("Probe");
  EXPECT_TRUE(Scene::FindNode("b/c") == a->FindChild("b/c"));
  // Searches through the scene now miss b and c, while FindInTree and Path work on inactive nodes
  // as well. The counts are 1 for a alone and 3 with b and c.
  b->SetActive(false);
  EXPECT_FALSE(Scene::FindNode("c"));
  EXPECT_EQ(a->FindInTree("c")->Path(), "a/b/c");
  EXPECT_EQ(a->GetComponentsInChildren<Probe>().Count(), 1);
  EXPECT_EQ(a->GetComponentsInChildren<Probe>(Inactive::Include).Count(), 3);
}

// A path is found from the first active node of its first name, in any scene or among the kept, whose rest is
// active.
TEST_F(Nodes, APathIsFoundWhereAllOfItIsActive) {
  const auto shelf = Node::Create("shelf");
  Node::Create("book", shelf)->SetActive(false);
  const auto other = Node::Create("shelf");
  const auto book = Node::Create("book", other);
  // The first shelf has a book too, but an inactive one, so the search goes on to the second shelf
  // instead of giving up.
  EXPECT_TRUE(Scene::FindNode("shelf/book") == book);
  EXPECT_TRUE(Scene::FindNode("shelf") == shelf);
  other->KeepAcrossScenes();
  EXPECT_TRUE(Scene::FindNode("shelf/book") == book) << "the kept are searched too";
  shelf->SetActive(false);
  EXPECT_TRUE(Scene::FindNode("shelf") == other);
  EXPECT_FALSE(Scene::FindNode("shelf/nothing"));
  EXPECT_TRUE(Scene::FindNode("book") == book) << "the first name is looked for anywhere in the active trees";

  List<Ref<Scene>> loaded;
  Scene::Loaded() += [&](const Ref<Scene>& scene) { loaded.Add(scene); };
  const auto contents = Template::Parse("<node><node name='hill'/></node>", "t");
  const auto town = Scene::Load("town", *contents, SceneLoadMode::Additive);
  EXPECT_THAT(loaded, testing::ElementsAre(town));
  EXPECT_TRUE(Scene::Named("town") == town);
  EXPECT_FALSE(Scene::Named("sea"));
  EXPECT_TRUE(Scene::FindNode("hill")->GetScene() == town);
  EXPECT_FALSE(Scene::Active() == town) << "an added scene leaves the active one as it is";
}

// A scene's roots stand where their own places say, though they were read where the template's root put them.
TEST_F(Nodes, ASceneTakesItsRootsWhereTheyStandOnTheirOwn) {
  const auto contents = Template::Parse(
      "<node at='5 0 0'><node name='hill' at='1 2 3' with='Surveyor'><node name='top' at='0 1 0'/></node></node>", "t");
  Scene::Load("vale", *contents, SceneLoadMode::Additive);
  const Ref<Node> hill = Scene::FindNode("hill");
  ASSERT_TRUE(hill);
  // While being copied the hill still stood under the template's root, at (5, 0, 0) + (1, 2, 3) =
  // (6, 2, 3). As a root of the scene it stands at (1, 2, 3), with its top one higher.
  EXPECT_EQ(hill->GetComponent<Surveyor>()->seenWhenCopied, Vec3(6, 2, 3));
  EXPECT_EQ(hill->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(hill->FindChild("top")->Position(), Vec3(1, 3, 3));
}

TEST_F(Nodes, AReplacingSceneSparesOnlyWhatIsKept) {
  const auto doomed = Node::Create("doomed");
  b->KeepAcrossScenes();
  const auto contents = Template::Parse("<node><node name='x' with='Probe'/><node name='y' with='Probe'/></node>", "t");
  // Taken before the load, to be compared with the same list afterwards.
  const auto inert = Scene::Inert().Roots();
  const auto town = Scene::Load("town", *contents, SceneLoadMode::Replace);
  EXPECT_EQ(TakeTrace(), "x:created y:created x:shown y:shown ");
  EXPECT_EQ(Scene::Inert().Roots(), inert) << "the copy that the roots came in is gone";
  const auto sky = Scene::Load("sky", *contents, SceneLoadMode::Additive);
  EXPECT_TRUE(b && !doomed);
  EXPECT_THAT(Scene::All(), testing::ElementsAre(town, sky));
  // The additive load left town active, and new nodes go to the active scene. Unloading town then
  // makes sky the active one.
  EXPECT_TRUE(Node::Create("new")->GetScene() == town);
  town->Unload();
  EXPECT_TRUE(!town && Scene::Active() == sky);

  // So does an empty one, which takes the nodes made after it, also those that the others' last hooks leave.
  Scene::Load("sea", *contents, SceneLoadMode::Additive);
  Ref<Node> leftBehind;
  // Creates a node while its scene is being replaced. It can land in the new scene only if that
  // one is already active before the old ones are torn down; otherwise it would go down with them.
  Scene::FindNode("x")->GetComponent<Probe>()->on["destroyed"] = [&] { leftBehind = Node::Create("left behind"); };
  const auto empty = Scene::CreateEmpty("empty", SceneLoadMode::Replace);
  EXPECT_TRUE(!sky && b);
  EXPECT_TRUE(Scene::Active() == empty);
  ASSERT_TRUE(leftBehind);
  EXPECT_TRUE(leftBehind->GetScene() == empty);
  EXPECT_TRUE(Node::Create("later")->GetScene() == empty);
}

Routine Inner(bool fail) {
  co_await WaitSeconds(1);
  // The fault passes through the co_await into Outer and ends that as well, so the failing pair
  // leaves neither "inner" nor "done".
  if (fail) Fail("inner broke");
  trace += "inner ";
}

// The pointer is taken by value, so the routine's frame is a second holder of the counter. The
// tests tell from this whether the frame has been released.
Routine Outer(Ptr<int> held, bool fail) {
  trace += "begun ";
  co_await WaitEndOfFrame();
  co_await Inner(fail);
  co_await WaitFrame();
  trace += "done ";
  ++*held;
}

// Both parameters are copies, since a coroutine keeps only a reference to what it takes by
// reference, and a temporary would be gone when it resumes.
Routine Stamp(std::string text, Wait wait) {
  co_await wait;
  trace += text + ' ';
}

// Notes its fixed steps, and holds a count while it lives.
class Stepper : public Component {
 public:
  Ptr<int> held;

 private:
  void FixedStep() override { trace += "fixed "; }
};
COMPONENT(Stepper, Component);

class Waiting : public EngineTest {
 protected:
  Ref<Component> owner = Node::Create("owner")->AddComponent<Component>();
  Ptr<int> count = New<int>(0);
};

TEST_F(Waiting, ARoutineRunsOnWhileDisabledAndAFaultEndsOnlyIt) {
  const auto good = owner->StartRoutine(Outer(count, false));
  const auto bad = owner->StartRoutine(Outer(count, true));
  owner->SetEnabled(false);
  // The inner wait of a second begins only after the first frame has ended, so it is still pending
  // here; the four frames that follow finish it.
  RunSeconds(1);
  EXPECT_EQ(TakeTrace(), "begun begun ");
  RunFrames(4);
  EXPECT_EQ(TakeTrace(), "inner done ");
  EXPECT_FALSE(good || bad);
  EXPECT_TRUE(Logged("inner broke"));
}

TEST_F(Waiting, ARoutineEndsWithItsOwnerAndReleasesWhatItHeld) {
  for (const bool destroy : {false, true}) {
    owner->SetActive(true);
    owner->StartRoutine(Outer(count, false));
    RunFrames(3);
    // Deactivating the node ends its routines, unlike disabling just the component. The destroying
    // round has to come second, because the owner is gone after it.
    destroy ? owner->GetNode()->Destroy() : owner->SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(TakeTrace(), "begun ");
    EXPECT_TRUE(count.IsOnlyHolder());
  }
}

TEST_F(Waiting, TimedCallsGoOnWhileHiddenUntilCancelled) {
  // Kept in a variable because CancelCall finds the call by the delegate it is given.
  const Delegate<void()> tick = [&] { ++*count; };
  owner->CallRepeating(0.5f, 1, tick);
  owner->CallAfter(1, [&] { *count += 100; });
  owner->SetActive(false);
  RunSeconds(2.6f);
  // The repeating call comes at 0.5, 1.5 and 2.5 seconds and adds 3, the single one at 1 second
  // adds 100.
  EXPECT_EQ(*count, 103);
  owner->CancelCall(tick);
  RunSeconds(2);
  EXPECT_EQ(*count, 103);
}

TEST_F(Waiting, ALongFrameIsLimitedAndHasSeveralFixedSteps) {
  FrameLoop::At(FramePhase::FixedStep) += [&] { ++*count; };
  Clock::SetTimeScale(0.5f);
  // Game time is first limited to kMaxDeltaTime and then halved by the time scale, which leaves
  // room for 8 fixed steps. The date and time still move on by the full 5 seconds.
  FrameLoop::Step(5);
  EXPECT_FLOAT_EQ(Clock::DeltaTime(), Clock::kMaxDeltaTime / 2);
  EXPECT_EQ(*count, 8);
  EXPECT_EQ(Clock::Now().Second(), 5);
}

// Each wait lets a frame pass, and ends by its own clock: the game's stands still while its time is scaled to nothing.
TEST_F(Waiting, EachWaitEndsByItsOwnClock) {
  Clock::SetTimeScale(0);
  owner->StartRoutine(Stamp("frame", WaitFrame()));
  owner->StartRoutine(Stamp("until", WaitUntil([] { return true; })));
  owner->StartRoutine(Stamp("drawn", WaitEndOfFrame()));
  owner->StartRoutine(Stamp("game", WaitSeconds(0.5f)));
  owner->StartRoutine(Stamp("real", WaitRealSeconds(0.5f)));
  owner->StartRoutine(Stamp("no-time", WaitSeconds(0)));
  owner->StartRoutine(Stamp("no-real-time", WaitRealSeconds(0)));
  const auto broken = owner->StartRoutine(Stamp("broken", WaitUntil([]() -> bool { Fail("the wait broke"); })));
  const auto stopped = owner->StartRoutine(Stamp("stopped", WaitFrame()));
  owner->StopRoutine(stopped);
  owner->StopRoutine(nullptr);
  EXPECT_FALSE(stopped);
  EXPECT_EQ(TakeTrace(), "");
  // Even a frame of no length lets the waits for a frame, a true condition or zero seconds end.
  // "drawn" comes last because its wait ends later in the frame, not because of when it was
  // started.
  FrameLoop::Step(0);
  EXPECT_EQ(TakeTrace(), "frame until no-time no-real-time drawn ");
  EXPECT_TRUE(Logged("the wait broke"));
  EXPECT_FALSE(broken);
  // Real time passes the half second while game time stands still; the game wait ends only after
  // the scale is set back to 1.
  RunSeconds(0.6f);
  EXPECT_EQ(TakeTrace(), "real ");
  Clock::SetTimeScale(1);
  RunSeconds(0.6f);
  EXPECT_EQ(TakeTrace(), "game ");
}

// One frame: each phase in its place, the components' hooks, the timed calls and the routines between them, and
// what was destroyed freed at its end. What is shown during the updates starts before the next component's update.
TEST_F(Waiting, AFrameRunsItsPhasesInOrder) {
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::Input, "input"},   {FramePhase::Controls, "controls"}, {FramePhase::FixedStep, "fixed-phase"},
      {FramePhase::Update, "update"}, {FramePhase::Animate, "animate"},   {FramePhase::LateUpdate, "late"},
      {FramePhase::Draw, "draw"},     {FramePhase::EndOfFrame, "end"},
  };
  for (const auto& [phase, name] : phases) FrameLoop::At(phase) += [name] { trace += std::string(name) + ' '; };
  const auto stepper = Node::Create("stepper")->AddComponent<Stepper>();
  // The stepper becomes a second holder of the counter, which lets the EndOfFrame handler see
  // whether the destroyed component's memory has been freed.
  stepper->held = count;
  const auto probe = Node::Create("p")->AddComponent<Probe>();
  const auto doomed = Node::Create("q")->AddComponent<Probe>();
  const auto drawnThenGone = Node::Create("s");
  probe->on["update"] = [&] {
    owner->CallAfter(0, [] { trace += "at-once "; });
    owner->StartRoutine(Stamp("next-frame", WaitFrame()));
    Node::Create("r")->AddComponent<Probe>();
    stepper->GetNode()->Destroy();
    doomed->GetNode()->DestroyAtFrameEnd();
  };
  owner->CallAfter(0.01f, [] { trace += "timed "; });
  owner->StartRoutine(Stamp("after-update", WaitFrame()));
  owner->StartRoutine(Stamp("after-draw", WaitEndOfFrame()));
  // Asked for during Draw, after the first round of frame-end destruction has run, so it needs the
  // later round at the very end of the same frame.
  FrameLoop::At(FramePhase::Draw) += [&] {
    if (drawnThenGone) drawnThenGone->DestroyAtFrameEnd();
  };
  FrameLoop::At(FramePhase::EndOfFrame) += [&] { trace += count.IsOnlyHolder() ? "freed " : "held "; };
  TakeTrace();

  FrameLoop::Step(Clock::kFixedDeltaTime);
  // Destruction at frame end happens ahead of Draw, so q is gone before the "draw" entry. The
  // stepper is destroyed in p's update but still holds the counter at EndOfFrame, hence "held".
  EXPECT_EQ(TakeTrace(),
            "input p:started q:started controls fixed fixed-phase p:update r:created r:shown r:started q:update "
            "r:update timed at-once after-update update animate p:late q:late r:late late q:hidden q:destroyed draw "
            "after-draw end held ");
  EXPECT_TRUE(count.IsOnlyHolder()) << "freed at the frame's end";
  EXPECT_FALSE(drawnThenGone) << "destroyed at the end of the frame it was doomed in";
  // Without this p's update would repeat its actions in the second frame, among them reaching for
  // the stepper that no longer exists.
  probe->on.clear();
  FrameLoop::Step(Clock::kFixedDeltaTime);
  EXPECT_EQ(
      TakeTrace(),
      "input controls fixed-phase p:update r:update next-frame update animate p:late r:late late draw end freed ");
}

// A call repeated at no interval, or at one below none, runs in every frame, and once in each.
TEST_F(Waiting, TimedCallsRunAtMostOnceAFrameAndSayWhetherTheyArePending) {
  const Delegate<void()> tick = [&] { ++*count; };
  const Delegate<void()> once = [&] { *count += 100; };
  owner->CallRepeating(0, -1, tick);
  owner->CallAfter(0.05f, once);
  EXPECT_TRUE(owner->IsCallPending(tick) && owner->IsCallPending(once));
  RunFrames();
  EXPECT_EQ(*count, 1);
  RunFrames(2);
  // Three frames give three ticks, and the single call has added its 100.
  EXPECT_EQ(*count, 103);
  EXPECT_FALSE(owner->IsCallPending(once));
  EXPECT_TRUE(owner->IsCallPending(tick));
  owner->CancelAllCalls();
  EXPECT_FALSE(owner->IsCallPending(tick));
  RunFrames(2);
  EXPECT_EQ(*count, 103);

  // A call made by a timed call waits for the next frame's.
  owner->CallAfter(0, [&] { owner->CallAfter(0, [&] { *count += 1000; }); });
  RunFrames();
  EXPECT_EQ(*count, 103);
  RunFrames();
  EXPECT_EQ(*count, 1103);
}

TEST_F(Waiting, TheClocksMoveAsTheFramesSay) {
  const DateTime start = Clock::UtcNow();
  EXPECT_EQ(Clock::DeltaTime(), 0) << "before the first frame";
  Clock::SetTimeScale(-1);
  // The scale is limited to the range from 0 to 100; a value outside takes the nearer end.
  EXPECT_EQ(Clock::TimeScale(), 0);
  Clock::SetTimeScale(1000);
  EXPECT_EQ(Clock::TimeScale(), 100);
  Clock::SetTimeScale(2);
  std::vector<float> fixedSteps;
  FrameLoop::At(FramePhase::FixedStep) += [&] { fixedSteps.push_back(Clock::DeltaTime()); };
  // At double speed 0.1 seconds become 0.2 of game time, which makes ten fixed steps. During these
  // DeltaTime() gives the fixed step's length, and afterwards the frame's again.
  FrameLoop::Step(0.1f);
  EXPECT_EQ(Clock::FrameNumber(), 1);
  EXPECT_FLOAT_EQ(Clock::DeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Clock::UnscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Clock::SmoothDeltaTime(), 0.2f) << "the first frame has nothing to smooth";
  EXPECT_THAT(fixedSteps, testing::Each(Clock::kFixedDeltaTime));
  EXPECT_EQ(fixedSteps.size(), 10u);

  FrameLoop::Step(-1);  // as from a clock that was set back
  EXPECT_EQ(Clock::FrameNumber(), 2);
  EXPECT_EQ(Clock::UnscaledDeltaTime(), 0);
  EXPECT_EQ(Clock::DeltaTime(), 0);
  // A frame of zero length draws the smoothed value a fifth of the way down, from 0.2 to 0.16.
  EXPECT_FLOAT_EQ(Clock::SmoothDeltaTime(), 0.16f);
  EXPECT_NEAR(Clock::GameTime(), 0.2, 1e-6);
  EXPECT_NEAR(Clock::UnscaledTime(), 0.1, 1e-6);
  EXPECT_EQ(Clock::RealTime(), Clock::UnscaledTime());
  EXPECT_EQ(Clock::Now(), Clock::UtcNow());
  EXPECT_NEAR((Clock::UtcNow() - start).TotalSeconds(), 0.1, 1e-6);
}

// Draws fill their ranges, stay inside them, and repeat from a seed.
TEST(Random, DrawsFillTheirRangesAndRepeatFromASeed) {
  Random::Seed(7);
  std::set<float> values;
  float least = 1;
  float most = 0;
  for (int i = 0; i < 2000; ++i) {
    const float value = Random::Value();
    values.insert(value);
    least = std::min(least, value);
    most = std::max(most, value);
    const float ranged = Random::Range(-2.0f, 6.0f);
    EXPECT_TRUE(ranged >= -2 && ranged <= 6) << ranged;
    EXPECT_LE(SqrLength(Random::InsideUnitCircle()), 1);
    EXPECT_LE(SqrLength(Random::InsideUnitSphere()), 1);
  }
  // Leaves room for a few equal draws among the 2000, which floats in so small a range may give.
  EXPECT_GT(values.size(), 1990u);
  EXPECT_TRUE(least >= 0 && least < 0.01f && most <= 1 && most > 0.99f) << least << " " << most;

  Random::Seed(7);
  const float first = Random::Value();
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), first);
}

// Until it is simulated, the clock keeps the system's time and its local zone.
TEST(Clocks, KeepTheSystemsTimeUntilSimulated) {
  // In this notation the sign counts westward, so -9 means nine hours ahead of UTC. The C library
  // takes up the new value when tzset() is called.
  setenv("TZ", "XST-9", 1);
  tzset();
  EXPECT_FALSE(Clock::IsSimulated());
  const double unixNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(static_cast<double>(Clock::UtcNow().UnixSeconds()), unixNow, 60);
  EXPECT_NEAR((Clock::Now() - Clock::UtcNow()).TotalSeconds(), 9 * 3600, 60) << "nine hours ahead";
  const double before = Clock::RealTime();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(Clock::RealTime() - before, 0.005);

  // The zone set above no longer counts: Now() gives noon as it was passed in, not nine in the
  // evening.
  Clock::Simulate(DateTime(2024, 5, 15, 12));
  EXPECT_TRUE(Clock::IsSimulated());
  EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 15, 12)) << "a simulated clock is in UTC";
}

TEST(Random, IntegerRangesExcludeTheirEnd) {
  std::set<int> seen;
  // Whole numbers leave the upper end out, so -1 to 2 gives three values, whereas the float ranges
  // above may reach theirs. With 200 draws, missing one of the three is next to impossible.
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 1), 4) << "an empty range gives its start";
}

}  // namespace
}  // namespace kelm
