/*
 * Runs a client's resource update against a local HTTP service and checks what is downloaded and
 * which assets load afterwards. UsePackage sets up the installation and Serve chooses what the
 * service offers; Start, or the single steps CheckVersion, FetchFirstPackage and Update, then work
 * on that state. A scenario repeats them on one Installation, so what an earlier run fetched
 * decides what a later one asks for. The last test leaves updating aside and loads packed assets
 * bundle by bundle.
 */
#include "base/Files.h"
#include "engine/scene/Template.h"
#include "tests/support/Resources.h"
#include "tests/support/UpdateTest.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// On the sandbox's own packages and service.
class Installation : public UpdateTest {
 public:
  // The tests below construct an Installation themselves, and gtest leaves TestBody pure virtual,
  // so it needs a body here.
  void TestBody() override {}

  void AnOldPackageUpdates() {
    UsePackage(content / "package", ResourceService::UrlList(http.Url()));
    ResourceService::Serve(http, content / "service");
    ASSERT_EQ(Start(), errcode::none);
    EXPECT_THAT(TakeDownloads(), IsEmpty());
    const hres before = Load("Edition").result;
    EXPECT_EQ(Cast<TextAsset>(before.obj)->text, "1.0.0");

    ResourceService::Serve(http, content / "service", ResourceService::kNewer);
    ASSERT_EQ(Start(), errcode::none);
    const hres after = Load("Edition").result;
    EXPECT_EQ(Cast<TextAsset>(after.obj)->text, "1.0.1");
    EXPECT_EQ(Bundles().gamever_url, "1.0.1");
    // The order counts: first the version list, then the bundle that holds Edition, fetched under
    // its md5.
    EXPECT_THAT(TakeDownloads(), ElementsAre(StartsWith("r.vlist.zip."), after.ab->md5 + ".zip"));

    ASSERT_EQ(Start(), errcode::none);
    EXPECT_EQ(LoadText("Edition"), "1.0.1");
    EXPECT_TRUE(As<Template>(Load("Model/npc/guard").result.obj));
    EXPECT_THAT(TakeDownloads(), IsEmpty());
  }

  void AMinimumInstallFillsUp() {
    UsePackage(content / "minimum", ResourceService::UrlList(http.Url()));
    ResourceService::Serve(http, content / "service");
    ASSERT_EQ(CheckVersion(), errcode::none);
    // The first try is cut off and the next gets a 404, so the fetch fails with half of the file
    // already there.
    http.Inject("_pk.zip", HttpFault::Cut, 1);
    http.Inject("_pk.zip", HttpFault::NotFound, 1);
    EXPECT_EQ(FetchFirstPackage(), errcode::load_file_failed);
    EXPECT_TRUE(Logged("first package"));
    const int64_t whole = bytesAskedFor;

    http.TakeRequests();
    ASSERT_EQ(FetchFirstPackage(), errcode::none);
    // The retry asks for the rest alone. Subtracting the rounded half keeps odd sizes right: of
    // 1001 bytes, 501 are asked for, from offset 500.
    EXPECT_EQ(bytesAskedFor, whole - whole / 2);
    EXPECT_EQ(http.TakeRequests().at(0).rangeStart, whole / 2);

    // What the first package lacks comes when it is needed, or in the background.
    ASSERT_EQ(Update(7), errcode::none);
    EXPECT_EQ(Load("Model/player/warrior").result.ab->dt, dirtype::fpkg);
    EXPECT_EQ(Load("Audio/step").result.ab->dt, dirtype::ram);
    EXPECT_TRUE(RunUntilReally([] { return Bundles().get_download_size("Video/Loading") == 0; }));

    TakeDownloads();
    ASSERT_EQ(Start(7), errcode::none);
    EXPECT_EQ(Load("Model/player/warrior").result.ab->dt, dirtype::fpkg);
    EXPECT_THAT(TakeDownloads(), testing::Not(testing::Contains(EndsWith("_pk.zip"))));
  }

 private:
  const std::filesystem::path content = BuildFolder() / "content";
};

TEST(Journey, Update) { Installation().AnOldPackageUpdates(); }

TEST(Journey, UpdateOfAMinimumInstall) { Installation().AMinimumInstallFillsUp(); }

// Each asset is loaded with only its own dependencies open, so one that the packer has missed shows as an error.
TEST(Journey, EveryPackedAssetLoadsByItself) {
  SimulateEngine();
  StartResources();
  // With no unused bundle kept, a dependency opened for an earlier asset can't hide one that this
  // asset's bundle fails to name.
  ABResMgr::inst->cache_keep_count = 0;
  const auto list = ab_vlist::read(ResLocations::romdir() + "/r.vlist");
  for (const ab_infile& bundle : list->files) {
    if (bundle.restype == ab_restype::scene) continue;
    const std::string path = ResLocations::to_kelm_respath(bundle.assets.First());
    // Stays empty until the load completes, which tells a load that never ends from one that ends
    // without an object.
    std::optional<bool> loaded;
    ABResMgr::inst->load_async(path, false, [&](float, bool complete, const hres& result, errcode) {
      if (complete) loaded = static_cast<bool>(result.obj);
    });
    ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
    EXPECT_TRUE(*loaded) << path;
    Assets::ReleaseUnused();
  }
}

}  // namespace
}  // namespace kelm
