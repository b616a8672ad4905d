/*
 * Exercises resource loading from request to release: waiting list, listeners, reuse of copies,
 * loaders and cached handles. The fixture fills a package with tiny templates and texts and starts
 * the resource system on it. Tests then issue requests, advance frames by hand and check what a
 * recording receiver collected. The manager is a singleton, and results depend on how loads,
 * unloads and frames are interleaved, so moving a frame step changes what a test proves.
 */
#include "core/DeveloperFlags.h"
#include "engine/scene/Layer.h"
#include "resources/loaders/CommonLoaderScript.h"
#include "resources/loaders/IResObject.h"
#include "resources/loaders/ResListener.h"
#include "tests/support/Resources.h"
#include "tests/support/UpdateTest.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kGuard[] = "Model/npc/guard";
constexpr char kSpark[] = "Effect/spark";

// Both lists grow in the same call, so equal indexes belong to the same answer.
struct Receiver : Object {
  void OnLoaded(const std::string& path, const Any& resource) {
    paths.push_back(path);
    resources.Add(resource);
  }
  // Builds a new callback on every call, yet UnLoad is given a fresh one to withdraw an earlier
  // request. Matching therefore has to go by receiver and method.
  ResListenerCallBack Listener() { return {this, &Receiver::OnLoaded}; }
  Ref<Node> LastNode() const { return As<Node>(resources.Last()); }

  std::vector<std::string> paths;
  List<Any> resources;
};

class Requests : public UpdateTest {
 protected:
  Requests() {
    Put("Model/npc/guard.xml", "<node name='guard' at='1 2 3'/>");
    Put("Effect/spark.xml", "<node name='spark' scale='2'><node name='glow'/></node>");
    // Each text holds its own path as content.
    for (const char* path : {"A.txt", "B.txt", "C.txt", "UI/dabg_hall.txt"}) Put(path, path);
    Install();
    StartResources(package);
    // Several tests ask for names that were never put into the package. The flag is static, so it
    // is not tied to the life of one fixture.
    ABResMgr::log_err_when_asset_not_found = false;
  }

  ResMgr& res = ResMgr::Inst();
  Receiver receiver;
};

TEST_F(Requests, AListenerIsAnsweredOnceUnlessItQueues) {
  res.Load(ABType::Prefab, kGuard, receiver.Listener());
  res.Load(ABType::Prefab, kGuard, receiver.Listener());
  RunFrames(5);
  ASSERT_EQ(receiver.paths.size(), 1u);
  EXPECT_EQ(receiver.LastNode()->Path(), "ResMgr/guard");
  EXPECT_TRUE(receiver.LastNode()->IsActiveInHierarchy());

  // The template is loaded by now, so the answer arrives inside the call, without a frame, and
  // carries a second copy.
  res.Load(ABType::Prefab, kGuard, receiver.Listener());
  EXPECT_EQ(receiver.paths.size(), 2u);
  EXPECT_NE(receiver.resources[0], receiver.resources[1]);
  // Queued requests from one listener are not merged. Starting from 2 answers, four are queued and
  // UnLoad withdraws one, leaving three: the next frame brings the total to 4, a later one to 5.
  for (int i = 0; i < 4; ++i) res.Load(ABType::Prefab, kGuard, receiver.Listener(), true);
  res.UnLoad(ABType::Prefab, kGuard, receiver.Listener());
  RunFrames();
  EXPECT_EQ(receiver.paths.size(), 4u) << "two waiters a frame";
  RunFrames(2);
  EXPECT_EQ(receiver.paths.size(), 5u);
}

TEST_F(Requests, TheWaitListServesWhatIsWantedFirst) {
  // Withdrawing the only listener does not cancel the request; it just falls behind those somebody
  // still wants.
  const auto unwanted = res.Load(ABType::Excel, "A", receiver.Listener());
  res.UnLoad(ABType::Excel, "A", receiver.Listener());
  res.Load(ABType::Excel, "B", receiver.Listener());
  res.Load(ABType::Excel, "C", receiver.Listener());
  res.SetPriority("C");
  res.StartProgress();
  EXPECT_EQ(res.progress(), 0);
  ASSERT_TRUE(RunUntil([&] { return receiver.paths.size() == 2; }));
  EXPECT_THAT(receiver.paths, ElementsAre("C", "B"));
  EXPECT_EQ(unwanted->state, LoadParams::WAIT);
  // C and B are done and A still waits, so two of three requests are finished.
  EXPECT_NEAR(res.progress(), 2.0 / 3, 0.01);
  RunFrames(10);
  EXPECT_EQ(unwanted->state, LoadParams::EXECEND);
  EXPECT_EQ(res.progress(), 1);
}

TEST_F(Requests, InDebugModeOnlyATestFlightSkipsTheWaitList) {
  // The three loads cover debug alone, debug with the test flight hook, and the hook alone. Only
  // the combination starts loading at once.
  ModuleList::debug = true;
  EXPECT_EQ(res.Load(ABType::Excel, "A", receiver.Listener())->state, LoadParams::WAIT);
  res.isTestFlight = [] { return true; };
  EXPECT_EQ(res.Load(ABType::Excel, "B", receiver.Listener())->state, LoadParams::LOAD);
  ModuleList::debug = false;
  EXPECT_EQ(res.Load(ABType::Excel, "C", receiver.Listener())->state, LoadParams::WAIT);
  // The manager outlives this test, so the hook must not stay set.
  res.isTestFlight = nullptr;
}

TEST_F(Requests, AFaultyOrDeadListenerHarmsNoOther) {
  res.Load(ABType::Prefab, kSpark, [] { Fail("faulty"); });
  // This temporary receiver is gone at the end of the statement, before any frame can answer it.
  res.Load(ABType::Prefab, kSpark, Receiver().Listener());
  auto dying = std::make_unique<Receiver>();
  res.Load(ABType::Prefab, kSpark, dying->Listener());
  dying.reset();
  const auto request = res.Load(ABType::Prefab, kSpark, receiver.Listener());
  RunFrames(5);
  EXPECT_TRUE(Logged("faulty"));
  EXPECT_EQ(receiver.paths.size(), 1u);
  EXPECT_EQ(request->c_count, 2);
}

TEST_F(Requests, ACopyThatComesBackIsResetAndReused) {
  Ref<Node> copy = As<Node>(LoadAndWait(kGuard));
  const Ref<Node> same = copy;
  copy->SetLocalPosition({9, 9, 9});
  res.UnLoad(kGuard, copy);
  // UnLoad clears the caller's reference, hence the second one kept to watch the parked node.
  EXPECT_FALSE(copy || same->IsActiveSelf());
  EXPECT_EQ(same->Parent(), res.rootcache());
  copy = As<Node>(LoadAndWait(kGuard));
  EXPECT_EQ(copy, same);
  // The position comes from the template again, not the 9 9 9 set before the return.
  EXPECT_EQ(same->LocalPosition(), Vec3(1, 2, 3));

  res.ClearCaches();
  EXPECT_EQ(res.rootcache()->ChildCount(), 0);
  // With the caches cleared, a returned copy is destroyed instead of parked.
  res.UnLoad(kGuard, copy);
  EXPECT_FALSE(same);
}

TEST_F(Requests, AMissingTemplateGetsThePlaceholder) {
  // No placeholder is set yet, so the answer is null. This must come before the next line for the
  // last check to mean anything.
  EXPECT_FALSE(LoadAndWait("Effect/first"));
  res.m_unknown = As<Node>(LoadAndWait(kSpark));
  // The placeholder is copied and the copy renamed to the requested path; the original keeps its
  // name.
  EXPECT_EQ(As<Node>(LoadAndWait("Effect/second"))->Name(), "Effect/second");
  EXPECT_TRUE(res.getLoadData("Effect/second")->isUnKnown);
  EXPECT_EQ(res.m_unknown->Name(), "spark");
  EXPECT_FALSE(LoadAndWait("Text/third", ABType::Excel));
  EXPECT_FALSE(LoadAndWait("Effect/first")) << "a failure is remembered";
}

TEST_F(Requests, PinnedAndResidentRequestsKeepTheirBundles) {
  Bundles().cache_keep_count = 0;
  const auto pinned = res.Load(ABType::Excel, "A", receiver.Listener());
  pinned->res_lock();
  LoadAndWait("UI/dabg_hall", ABType::Excel);
  RunFrames(3);
  // Holding the bundle record keeps it readable after the manager has dropped the request.
  const Ptr<ab_rt> bundle = pinned->hres.ab;
  EXPECT_TRUE(bundle->ab);
  // Leaves a waiter in the queue so that clearing the caches has something to complain about.
  res.Load(ABType::Excel, "A", receiver.Listener(), true);
  res.ClearCaches();
  RunFrames();
  EXPECT_TRUE(Logged("asset is removed but wait is not clear,path:A"));
  EXPECT_FALSE(bundle->ab);
  EXPECT_EQ(bundle->lockedcount, 0);
  EXPECT_TRUE(res.getLoadData("UI/dabg_hall")->hres.ab->ab);
}

TEST_F(Requests, TheTwentyFirstModelTrimsThoseNotInUse) {
  LoadAndWait(kGuard);
  // The guard plus monsters 2 to 20 make twenty, which is still within the limit. The monsters
  // have no template, while the guard's copy is never given back, so the guard survives the trim.
  for (int i = 2; i <= 20; ++i) LoadAndWait(fmt::format("Model/monster/{}", i));
  EXPECT_TRUE(res.getLoadData("Model/monster/2"));
  LoadAndWait("Model/monster/21");
  EXPECT_FALSE(res.getLoadData("Model/monster/2"));
  EXPECT_TRUE(res.getLoadData(kGuard) && res.getLoadData("Model/monster/21"));
}

TEST_F(Requests, ALoaderHoldsOnlyItsLatestPath) {
  CommonLoader loader;
  loader.loadComplete = receiver.Listener();
  EXPECT_TRUE(loader.SetPath(kGuard));
  EXPECT_TRUE(loader.SetPath(kSpark));
  // Setting the path already held is reported as no change.
  EXPECT_FALSE(loader.SetPath(kSpark));
  EXPECT_TRUE(loader.isLoading());
  RunFrames(10);
  EXPECT_THAT(receiver.paths, ElementsAre(kSpark));
  const Ref<Node> spark = As<Node>(loader.source());

  loader.isLoadQueue = true;
  loader.SetPath(kGuard, false, true);
  EXPECT_EQ(As<Node>(loader.source())->Name(), "guard") << "a fast load does not queue";
  EXPECT_EQ(spark->Parent(), res.rootcache());
  // Makes Destroy remove the copy for good, so the receiver's reference to it goes dead as well.
  loader.unloadDestroyRes = true;
  loader.Destroy();
  EXPECT_FALSE(receiver.LastNode() || loader.source());
}

TEST_F(Requests, AModelKeptForReuseIsPutBackIntoItsPoseFirst) {
  struct PosingLoader : CommonLoader {
    void ResetAnimator(const Ref<Node>& model) override { posed.Add(model); }
    List<Ref<Node>> posed;
  } loader;
  loader.SetPath(kGuard);
  RunFrames(10);
  const Ref<Node> guard = As<Node>(loader.source());
  ASSERT_TRUE(guard);
  loader.SetPath(kSpark);
  // The pose is reset during SetPath itself, before any frame runs.
  EXPECT_EQ(loader.posed, List<Ref<Node>>{guard});
  RunFrames(10);
  loader.unloadDestroyRes = true;
  loader.Destroy();
  EXPECT_EQ(loader.posed.Count(), 1) << "a copy that is destroyed is not posed";
}

TEST_F(Requests, TheLoaderComponentHangsItsCopyUnderItself) {
  const auto holder = Template::Parse(
      "<node layer='UI' at='5 5'><CommonLoaderScript loadPath='Effect/spark' unloadDestroy='true'/></node>", "holder");
  const Ref<Node> node = holder->Instantiate();
  // Destroyed before its load is answered, so no copy may appear for it.
  holder->Instantiate()->Destroy();
  RunFrames(5);
  EXPECT_EQ(node->RequireChild("spark/glow")->GetLayer(), Layer::kUI);
  EXPECT_EQ(node->RequireChild("spark")->LocalScale(), Vec3(2));
  EXPECT_EQ(res.root()->ChildCount(), 1) << "nothing was made for the one that was destroyed";

  const auto script = node->GetComponent<CommonLoaderScript>();
  // The old copy is replaced within the call, which keeps the child count at 1.
  script->ReLoad();
  EXPECT_EQ(node->ChildCount(), 1);
  script->DestroyComponent();
  EXPECT_EQ(node->ChildCount(), 0);
  holder->Instantiate()->Destroy();
}

TEST_F(Requests, ListenersOfOnePathAreAnsweredTogether) {
  Receiver other;
  ResListener group;
  group.Init("A", receiver.Listener());
  // The mismatched path is logged, but the listener is still added, as the total of 2 below shows.
  group.AddListener("B", other.Listener());
  EXPECT_TRUE(Logged("m_sResPath != path"));
  // Completing with a null resource leaves the listeners waiting.
  group.NotifyRequestComplete("A", nullptr);
  group.NotifyRequestOne("A", 1);
  EXPECT_THAT(other.paths, IsEmpty());
  group.NotifyRequestComplete("A", 1);
  EXPECT_EQ(receiver.paths.size() + other.paths.size(), 2u);
  EXPECT_EQ(group.count(), 0);
}

TEST_F(Requests, AHandleParksTenCopiesAndClearsItselfLater) {
  const Ref<Node> parent = Node::Create("parent");
  const auto handle = IResObject<Node>::ResType2Object(parent, ABType::Prefab, Load(kSpark).result.obj);
  List<Ref<Node>> copies;
  for (int i = 0; i < 11; ++i) copies.Add(handle->Clone());
  // Ten of the eleven copies stay parked under the parent; the one beyond that is not kept.
  for (Ref<Node>& copy : copies) handle->Release(copy);
  EXPECT_EQ(parent->ChildCount(), 10);
  const auto passFrames = [] {
    for (int i = 0; i < 32; ++i) GameTimer::Inst().Advance(kTestFrameTime);
  };
  Ref<Node> copy = handle->Clone();
  EXPECT_TRUE(handle->Release(copy));
  copy = handle->Clone();
  // One copy is out during this wait, so nothing is cleared. Once it is returned, the same wait
  // empties the parent.
  passFrames();
  EXPECT_EQ(parent->ChildCount(), 10);
  handle->Release(copy);
  passFrames();
  EXPECT_EQ(parent->ChildCount(), 0);

  const auto shared = IResObject<TextAsset>::ResType2Object(nullptr, ABType::Excel, Load("A").result.obj);
  Ptr<TextAsset> first = shared->Clone();
  Ptr<TextAsset> second = shared->Clone();
  // Release returns true only when the last user lets go, so the first of two gets false.
  EXPECT_FALSE(shared->Release(first));
  EXPECT_TRUE(shared->Release(second));
  shared->Clear();
  EXPECT_FALSE(Assets::IsLoaded("A"));
}

}  // namespace
}  // namespace kelm
