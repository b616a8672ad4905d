/*
 * Loads assets through the bundle manager on simulated frames and checks the order of loads, which
 * bundles stay open, how dependencies are linked and what a failure reports. A test puts files
 * into a release, installs and updates with Ready, then loads by name and looks at the bundle's
 * record, whose ab is set while the bundle is open. Bundles and assets live separately: a bundle
 * may close while an asset from it is still held.
 */
#include "base/Files.h"
#include "engine/scene/Scene.h"
#include "resources/AbRecord.h"
#include "tests/support/UpdateTest.h"

namespace kelm {
namespace {

using enum errcode;
using testing::ElementsAre;
using testing::HasSubstr;

// The child lets a test tell that the node's contents were built, not just a node of that name.
std::string NodeNamed(const std::string& name) {
  return "<node name='" + name + "'><node name='" + name + "Child'/></node>";
}

class BundleLoading : public UpdateTest {
 protected:
  // Files must be put before this call, since it installs the release as it stands and then runs
  // the update that makes the bundles known.
  void Ready() {
    Install();
    ASSERT_EQ(Update(), none);
  }
  static Ptr<ab_rt> Record(const std::string& path) { return Bundles().getAssetAbsByRootRes(path).Last(); }
  // Makes a callback that ignores progress and notes only the end, as name and error code; "A:0"
  // is a load that went well. An end reported twice would show up as a second entry.
  ABResMgr::t_loadprg Noting(const std::string& name) {
    return [this, name](float, bool complete, const hres&, errcode error) {
      if (complete) ends.push_back(fmt::format("{}:{}", name, static_cast<int>(error)));
    };
  }

  std::vector<std::string> ends;
};

TEST_F(BundleLoading, TasksRunByPriorityAndNoneStallsTheList) {
  for (const char* name : {"A", "B", "C", "D"}) Put(name + std::string(".txt"), name);
  Put("Maps/Field.scene", NodeNamed("Field"));
  Ready();
  ABResMgr::log_err_when_asset_not_found = false;
  AbRecord::Begin();
  // A is asked for first and ends first, though C has priority 100. C then overtakes those that
  // were given no priority, which keep the order they were asked in. B at -1 throws from its
  // report, and D at -2 must still get its turn.
  Bundles().load_async("A", false, Noting("A"));
  Bundles().load_async("B", false, [] { Fail("a report that throws"); }, nullptr, -1);
  Bundles().load_async("", false, Noting("empty"));
  Bundles().load_async("Missing", false, Noting("missing"));
  Bundles().load_async("Field", true, Noting("declined"));
  Bundles().load_async("C", false, Noting("C"), nullptr, 100);
  Bundles().load_async("D", false, Noting("D"), nullptr, -2);
  EXPECT_EQ(Bundles().downloadcount(), 7);
  RunFrames(10);
  EXPECT_THAT(ends, ElementsAre("A:0", "C:0", "empty:1", "missing:1", "declined:1", "D:0"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("a report that throws")));
}

TEST_F(BundleLoading, BundlesStayOpenWhileLockedOrRecentlyUsed) {
  Put("Shared.txt", "s");
  Put("Left.txt", "l", {"shared"});
  // No bundle named "gone" is ever put: a dependency that does not exist must not keep Right, or
  // Top above it, from loading.
  Put("Right.txt", "r", {"shared", "gone"});
  Put("Top.txt", "t", {"left", "right"});
  Put("Base.txt", "b");
  Put("Kept.txt", "k", {"base"}).restype = ab_restype::shader;
  Put("Other.txt", "o");
  Ready();
  // With room for one recently used bundle, the next load pushes the one before out unless
  // something locks it.
  Bundles().cache_keep_count = 1;

  const Loaded top = Load("TOP");
  EXPECT_FLOAT_EQ(top.progress.First(), 0.3f);
  EXPECT_TRUE(std::ranges::is_sorted(top.progress.View()));
  // Shared is reached twice, through Left and through Right, and counts both.
  EXPECT_EQ(Record("Shared")->lockedcount, 2);
  // The lock on Top also holds what Top depends on, so loading Other closes neither. Once it is
  // undone, both close at once.
  Bundles().lock_res(top.result);
  Load("Other");
  EXPECT_TRUE(Record("Shared")->ab);
  Bundles().unlock_res(top.result, false);
  EXPECT_FALSE(Record("Top")->ab || Record("Shared")->ab);
  Assets::ReleaseUnused();
  EXPECT_FALSE(Assets::Find("Shared"));

  Load("Left");
  EXPECT_FALSE(Record("Other")->ab);
  // The engine may ask for what stays in memory before any load has.
  EXPECT_TRUE(Assets::Find("Base"));
  Load("Kept");
  bool released = false;
  Bundles().StartRoutine(Bundles().unload_unused_assets_and_gc([&] { released = true; }));
  // The second request comes while the first is still under way; its callback must not run, which
  // FAIL checks.
  Bundles().StartRoutine(Bundles().unload_unused_assets_and_gc([] { FAIL(); }));
  RunFrames(3);
  // Kept is of type shader, and it stays open through the release together with the Base it
  // depends on.
  EXPECT_TRUE(released && Record("Kept")->ab && Record("Base")->ab);
  EXPECT_FALSE(Record("Left")->ab || Assets::IsLoaded("Left"));
  EXPECT_TRUE(Assets::IsLoaded("Top")) << "it is still held";
}

TEST_F(BundleLoading, AnUpdateShowsTheNewVersionOfAnAssetWhoseBundleClosedBefore) {
  Put("Note.txt", "old");
  Put("Other.txt", "o");
  Ready();
  Bundles().cache_keep_count = 1;
  // Holding the result keeps the old asset in memory after its bundle has closed. A lookup by name
  // could then find the old text, which is the case this test is about; the two assertions below
  // make sure that it has really come about.
  const Loaded held = Load("Note");
  Load("Other");
  ASSERT_FALSE(Record("Note")->ab);
  ASSERT_TRUE(Assets::IsLoaded("Note")) << "it is still held";
  Put("Note.txt", "new");
  Publish();
  ASSERT_EQ(CheckVersion(), none);
  ASSERT_EQ(Update(), none);
  EXPECT_EQ(LoadText("Note"), "new");
}

// The bundles open at an update are let go, also one still locked: what the new version no longer has is gone, not
// read from the old one.
TEST_F(BundleLoading, AnUpdateClosesTheBundlesThatWereOpen) {
  Put("Gone.txt", "g");
  Put("Kept.txt", "k");
  Ready();
  const Loaded gone = Load("Gone");
  // The lock would keep the bundle open through any number of loads, but not through an update.
  Bundles().lock_res(gone.result);
  ASSERT_TRUE(gone.result.ab->ab);
  release.list.files.RemoveIf([](const ab_infile& bundle) { return bundle.name == "gone"; });
  Publish();
  ASSERT_EQ(CheckVersion(), none);
  ASSERT_EQ(Update(), none);
  EXPECT_FALSE(gone.result.ab->ab);
  EXPECT_FALSE(Assets::Find("Gone"));
  EXPECT_EQ(LoadText("Kept"), "k");
}

TEST_F(BundleLoading, ACycleOfDependenciesIsCutOnce) {
  Put("A.txt", "a", {"b"}).keep_inmemory_forevery = 1;
  Put("B.txt", "b", {"a"});
  Ready();
  EXPECT_TRUE(Logged("closes a cycle"));
  // Cutting the link costs neither bundle its contents: both still load.
  EXPECT_EQ(LoadText("A") + LoadText("B"), "ab");
}

TEST_F(BundleLoading, AnEndlessChainOfDependenciesIsCutInEitherOrder) {
  constexpr int kCount = 5000;
  // With step 1 each record needs the next one, with -1 the one before, so the chain is met from
  // either end whichever way the records are gone through.
  for (const int step : {1, -1}) {
    BundlesByName records;
    for (int i = 0; i < kCount; ++i) {
      const auto record = New<ab_rt>();
      record->name = std::to_string(i);
      record->deps_name = {std::to_string(i + step)};
      records.Add(record->name, record);
    }
    ab_rt::link_deps(records);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("too long a chain")));
    BundleRecords loadList;
    // Starting at record 2500 leaves a long way to both ends, so only the cut can keep the list at
    // 256 or fewer.
    ab_rt::walk_deps(records[std::to_string(kCount / 2)], loadList);
    EXPECT_LE(loadList.Count(), 256);
  }
}

TEST_F(BundleLoading, WhatCannotBeReadIsAFailure) {
  Put("Damaged.txt", "d");
  Put("User.txt", "u", {"damaged"});
  Put("Broken.xml", "<node");
  Put("Ruin.scene", "<node");
  Put("Cut.txt", "a text long enough to be cut short");
  Put("Hollow.txt", "h");
  Put("Gone.txt", "g");
  Ready();
  // The files are spoiled after the update, so it is the load that has to notice. User itself is
  // sound and fails because of the bundle it depends on.
  Files::WriteAtomically(package / "damaged", "KBND");
  EXPECT_EQ(Load("User").error, read_ab_failed);
  EXPECT_TRUE(Logged("damaged"));
  // A file is mapped, not read: one cut short, or empty, is refused all the same.
  const std::vector<uint8_t> whole = Files::Read(package / "cut");
  Files::WriteAtomically(package / "cut", std::span(whole).first(whole.size() - 4));
  Files::WriteAtomically(package / "hollow", "");
  EXPECT_EQ(Load("Cut").error, read_ab_failed);
  EXPECT_TRUE(Logged("cut"));
  EXPECT_EQ(Load("Hollow").error, read_ab_failed);
  EXPECT_TRUE(Logged("hollow"));
  std::filesystem::remove(package / "gone");
  EXPECT_EQ(Load("Gone").error, read_ab_failed);
  EXPECT_TRUE(Logged("gone: cannot read"));
  EXPECT_EQ(Load("Broken").error, read_ab_failed);
  EXPECT_TRUE(Logged(" LoadAssetAsync failed: asset=assets/rootres/broken.xml"));
  EXPECT_EQ(Load("Ruin", true).error, read_ab_failed);
  EXPECT_TRUE(Logged(" LoadSceneAsync failed"));
  EXPECT_EQ(Load("Nowhere").error, asset_not_found);
  EXPECT_TRUE(Logged("asset not founded:nowhere"));
  EXPECT_EQ(TakeErrors().size(), 2u) << "the two broken files";
}

TEST_F(BundleLoading, ScenesLoadOneAfterAnother) {
  Put("Lamp.xml", NodeNamed("Lamp"));
  Put("Maps/Town.scene", "<node><node name='TownLamp' from='Lamp'/></node>", {"lamp"});
  Put("Maps/Sky.scene", NodeNamed("Sky"));
  Ready();
  int announced = 0;
  ABResMgr::sceneloaded += [&] { ++announced; };
  for (const bool inBackground : {true, false}) {
    ABResMgr::use_async_load = inBackground;
    // A node that belongs to neither scene; loading the scenes must destroy it, and the reference
    // then turns false.
    const Ref<Node> leftover = Node::Create("Leftover");
    List<float> progress;
    Bundles().load_scenes({"Town", "Sky"}, [&](float part, bool complete, const hres& result, errcode error) {
      progress.Add(part);
      Noting("scenes")(part, complete, result, error);
    });
    RunFrames(20);
    // Exchanged for an empty list, and the counter below for 0, so that the second round starts
    // afresh.
    EXPECT_THAT(std::exchange(ends, {}), ElementsAre("scenes:0"));
    EXPECT_TRUE(std::ranges::is_sorted(progress.View()));
    EXPECT_EQ(std::exchange(announced, 0), 3);
    EXPECT_THAT(Bundles().curscenes, ElementsAre("town", "sky"));
    // LampChild comes from the Lamp bundle through the scene's "from", so it shows that the
    // dependency was built in. The nodes outlive their bundles, which are closed by now.
    EXPECT_TRUE(Scene::FindNode("TownLamp/LampChild") && Scene::FindNode("SkyChild"));
    EXPECT_FALSE(leftover || Record("Town")->ab || Record("Lamp")->ab);
  }
  ABResMgr::unloadscene("sky");
  EXPECT_FALSE(Scene::FindNode("SkyChild"));
}

// What each decoder began on, in order.
std::vector<std::string> decoded;
const AssetDecoder kHeavy(
    ".heavy",
    [](const AssetFile& file) -> Ptr<Asset> {
      decoded.push_back(file.path);
      return New<Asset>();
    },
    AssetDecoder::Thread::Any);
// Notes its path before it loads the asset that its contents name, so an outer asset is listed
// ahead of the one it asks for.
const AssetDecoder kUser(".user", [](const AssetFile& file) -> Ptr<Asset> {
  decoded.push_back(file.path);
  Assets::Load<Asset>(file.contents);
  return New<Asset>();
});

// On a simulated clock the work is done in the frame that asks for it, so the order is what shows the prefetch: a
// picture that any thread may decode is decoded ahead of the asset that refers to it, and only once.
TEST_F(BundleLoading, WhatAnyThreadMayDecodeIsDecodedAhead) {
  Put("Picture.heavy", "");
  Put("Material.user", "Picture", {"picture"});
  Put("Model.user", "Material", {"material"});
  Ready();
  EXPECT_TRUE(Load("Model").result.obj);
  // Loaded in place, it would come last, from inside the material's decoder.
  EXPECT_THAT(decoded, ElementsAre(HasSubstr("Picture.heavy"), HasSubstr("Model.user"), HasSubstr("Material.user")));
}

}  // namespace
}  // namespace kelm
