/*
 * Runs the update and the downloads behind it against a local web service that can be told to
 * misbehave, and checks the error code, the log, the files left on disk and what was fetched. A
 * test publishes a release, injects a fault for a file name, starts or loads, then clears the
 * fault and tries again. Bundles come singly into a cache under their digest or together in a
 * first package, each through a draft ending in ".tmp". The log and the list of downloads are
 * emptied when taken, so where they are taken decides what the next check sees.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "base/Digest.h"
#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Clock.h"
#include "resources/download/ABDownloadThread.h"
#include "resources/download/AbFirstPkgDownload.h"
#include "tests/support/ScriptedPhone.h"
#include "tests/support/UpdateTest.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using enum errcode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Schedule = download_listener::e_schedule;

// Longer than the 20,000 bytes that FullDisk lets a file have, so saving it must fail there, while
// a few bytes of text would still fit.
const std::string kLongText(100'000, 'x');

// While it lives, no file can grow beyond a small size.
class FullDisk {
 public:
  // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error as on a full disk. The limit holds for each file the process writes,
  // also for its output where that goes to a file.
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    SetLimit(20'000);
    SetLogPrinting(false);
  }
  ~FullDisk() { SetLimit(RLIM_INFINITY); }

 private:
  static void SetLimit(rlim_t bytes) {
    // Only the soft limit is lowered. The hard one stays unlimited, as a process without
    // privileges could not raise it again.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
};

enum class Disk { Sound, Full, NotWritable };

// One row of the table below: what goes wrong on the server or the disk, and the code that must
// come of it. A single bundle and a resumed first package have a code each because they can
// differ: an empty answer fails the bundle's digest but counts as a failed transfer for the
// package.
struct FaultCase {
  const char* name;
  HttpFault fault;
  Disk disk;
  errcode ofBundle;
  errcode ofFirstPackage;
};

// Printed by its name alone, so that a case's name in the list of tests stays the same from one listing to the next.
void PrintTo(const FaultCase& tested, std::ostream* out) { *out << tested.name; }

class DownloadFault : public UpdateTest, public testing::WithParamInterface<FaultCase> {
 protected:
  // Runs `step` with the fault in place. `draft` is the file that the step downloads into.
  errcode WithFault(const std::string& fileName, const std::string& draft, const std::function<errcode()>& step) {
    // A stalled transfer ends only by its timeout, which is otherwise 40 seconds.
    if (GetParam().fault == HttpFault::Stalled) HttpStream::readTimeout = 200ms;
    http.Inject(fileName, GetParam().fault);
    // The limit lasts until this method returns, so the test can write files normally afterwards.
    std::optional<FullDisk> full;
    if (GetParam().disk == Disk::Full) full.emplace();
    // Permissions would not stop a test that runs as root.
    if (GetParam().disk == Disk::NotWritable) {
      // A folder standing where the draft should go makes opening it fail for root as well. A
      // draft may already be there, as in the resumed package, and has to go first.
      fs::remove(draft);
      fs::create_directories(draft);
    }
    const errcode result = step();
    // The folder is taken away again, or the later attempt without a fault would fail too.
    if (fs::is_directory(draft)) fs::remove(draft);
    http.ClearFaults();
    HttpStream::readTimeout = 40s;
    logged = TakeErrors();
    return result;
  }

  std::vector<std::string> logged;  // by the step with the fault
};

TEST_P(DownloadFault, OfABundleEndsOnceAndHarmsNothing) {
  Install();
  // Good is fetched before the fault is set, to show that a failed download leaves the rest of the
  // cache alone.
  const ab_infile good = Put("Good.txt", "good");
  Publish();
  ASSERT_EQ(Start(), none);
  const ab_infile wanted = Put("Wanted.txt", kLongText);
  Publish();

  EXPECT_EQ(WithFault(wanted.md5, CachePath(wanted) + ".tmp", [&] { return Start(); }), GetParam().ofBundle);
  // One line names the bundle; the attempts after the first are only counted.
  if (GetParam().ofBundle == none) {
    EXPECT_THAT(logged, IsEmpty());
  } else {
    ASSERT_THAT(logged, testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(2))));
    EXPECT_THAT(logged[0], testing::AnyOf(testing::HasSubstr(wanted.md5), testing::HasSubstr(wanted.name)));
    if (logged.size() == 2) EXPECT_EQ(logged[1], "... and 2 more like it");
  }
  // Only RangeIgnored lets the bundle through: its download starts from nothing, so there is no
  // range for the server to ignore.
  EXPECT_EQ(fs::exists(CachePath(wanted)), GetParam().ofBundle == none);
  EXPECT_EQ(Md5OfFile(CachePath(good)), good.md5);

  EXPECT_EQ(Start(), none);
  EXPECT_EQ(LoadText("Wanted"), kLongText);
  // The exact list of names also shows that no draft is left lying about.
  EXPECT_THAT(ResFiles::FileNamesIn(ResLocations::abdir_inram()),
              UnorderedElementsAre(good.md5 + ".zip", wanted.md5 + ".zip"));
}

TEST_P(DownloadFault, OfAResumedFirstPackageEndsOnceAndHarmsNothing) {
  Put("Wanted.txt", kLongText).prority = 5;
  // Copied from the list only now, so that the copy carries the priority set in the line above.
  const ab_infile wanted = release.list.files.Last();
  Install(ContentStore::Install::Minimum);
  ASSERT_EQ(CheckVersion(), none);
  // The line has the form digest|size, and the first 32 characters are the digest that names the
  // archive.
  const std::string md5 = ResLocations::ncf_read_line(ncf_line_type::nlt_firstres_pkg, Bundles().r_ncf)->substr(0, 32);
  const std::string archive = ResLocations::ramdir() + "/kelmfirst__pkgs/" + md5 + "_pk.zip";
  // The first 1000 bytes of the real archive stand as a draft, so the download asks only for the
  // rest.
  Files::WriteAtomically(archive + ".tmp", Files::ReadText(store.Files() / (md5 + "_pk.zip")).substr(0, 1000));
  // The bundle also lies in the cache as a file of its own. A failed package must leave that copy,
  // since it is the only good one; after the successful start at the end it is gone and the text
  // still loads.
  Files::WriteAtomically(CachePath(wanted), Files::Read(store.Files() / ResLocations::ab_fname(wanted)));

  EXPECT_EQ(WithFault(md5, archive + ".tmp", [&] { return FetchFirstPackage(); }), GetParam().ofFirstPackage);
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_FALSE(AbFirstPkgDownload::exist(wanted.md5));
  EXPECT_TRUE(fs::exists(CachePath(wanted)));

  // A server that ignores ranges goes on doing so.
  if (GetParam().fault == HttpFault::RangeIgnored) http.Inject(md5, HttpFault::RangeIgnored);
  EXPECT_EQ(Start(), none);
  EXPECT_EQ(LoadText("Wanted"), kLongText);
  EXPECT_FALSE(fs::exists(CachePath(wanted)));
}

// The columns are name, fault of the server, state of the disk, code for a bundle and code for the
// resumed package. A fault of the disk is paired with a server that behaves, so each row tests one
// cause.
const FaultCase kFaults[] = {
    {"Cut", HttpFault::Cut, Disk::Sound, load_file_failed, load_file_failed},
    {"Stalled", HttpFault::Stalled, Disk::Sound, load_file_failed, load_file_failed},
    {"Empty", HttpFault::Empty, Disk::Sound, md5_verify_failed, load_file_failed},
    {"WrongBytes", HttpFault::WrongBytes, Disk::Sound, md5_verify_failed, md5_verify_failed},
    {"TooLong", HttpFault::TooLong, Disk::Sound, md5_verify_failed, load_file_failed},
    {"NotFound", HttpFault::NotFound, Disk::Sound, load_file_failed, load_file_failed},
    {"RangeIgnored", HttpFault::RangeIgnored, Disk::Sound, none, load_file_failed},
    {"DiskFull", HttpFault::None, Disk::Full, save_file_failed, save_file_failed},
    {"CacheNotWritable", HttpFault::None, Disk::NotWritable, load_file_failed, save_file_failed},
};
INSTANTIATE_TEST_SUITE_P(Resources, DownloadFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

// The other client of the test below: it updates the installation in that folder until it is killed.
TEST(Download, DISABLED_OtherClient) {
  const fs::path home = std::getenv("KELM_OTHER_HOME");
  SimulateEngine();
  Application::Isolate(home);
  Application::SetPackageFolder(home / "package");
  const Ref<ABResMgr> bundles = ABResMgr::init();
  bundles->StartRoutine(bundles->read_res_urls([=] { bundles->updates(nullptr, ABResMgr::kFullPriority); }));
  // The condition is never met, so the process keeps running its update and holding what it has
  // locked.
  EXPECT_TRUE(RunUntilReally([] { return false; }));
}

class Downloads : public UpdateTest {
 protected:
  // Answers the version check under `prefix`. The lines, as the tests below write them, are the
  // digest of the version list, a number, the game version, an empty line, the global version and,
  // where there is one, the first package as digest|size.
  void Answer(const std::string& prefix, const std::string& versionCheck) {
    http.Route(prefix + "/ncf", [=](const HttpRequest&) { return HttpReply{versionCheck}; });
  }
};

TEST_F(Downloads, AClientThatIsKilledLeavesNeitherItsLockNorABadFile) {
  Install();
  const ab_infile wanted = Put("Wanted.txt", kLongText);
  Publish();
  // Only the first request stalls, and that is the other client's. The one this process makes
  // later is served normally.
  http.Inject(wanted.md5, HttpFault::Stalled, 1);
  setenv("KELM_OTHER_HOME", ScratchFolder().c_str(), 1);
  setenv("TMPDIR", ScratchFolder().c_str(), 1);
  const char* arguments[] = {"/proc/self/exe", "--quiet", "--gtest_also_run_disabled_tests",
                             "--gtest_filter=Download.DISABLED_OtherClient", nullptr};
  pid_t other = 0;
  ASSERT_EQ(posix_spawn(&other, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
  // Once the draft holds some bytes the other client is in the middle of its transfer, the worst
  // moment to be killed.
  EXPECT_TRUE(RunUntilReally([&] { return !Files::TryReadText(CachePath(wanted) + ".tmp").value_or("").empty(); }));

  EXPECT_EQ(CheckVersion(), none);
  std::optional<errcode> end;
  Bundles().updates([&](float, bool complete, errcode error) { end = complete ? std::optional(error) : end; }, 10);
  RunFrames(30);
  EXPECT_FALSE(Bundles().findasset("Wanted")) << "it must wait for the other client";

  // SIGKILL cannot be caught, so the client runs no cleanup of its own. Waiting for it makes sure
  // that the process is gone, and with it the locks that the system held for it.
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  // The bytes that had come are only in the draft; the final name appears when a download is
  // complete.
  EXPECT_FALSE(fs::exists(CachePath(wanted)));
  ASSERT_TRUE(RunUntilReally([&] { return end.has_value(); }));
  EXPECT_EQ(end, none);
  EXPECT_EQ(LoadText("Wanted"), kLongText);
}

TEST_F(Downloads, ABundleGetsThreeAttemptsAndIsThenSkipped) {
  Install();
  const ab_infile flaky = Put("Flaky.txt", "flaky");
  const ab_infile lost = Put("Lost.txt", "lost");
  const ab_infile last = Put("Last.txt", "last");
  Publish();
  // Two bad answers use up two of the three attempts, and the third brings Flaky. Lost fails all
  // three, yet Last still comes, and the update reports the failure at its end.
  http.Inject(flaky.md5, HttpFault::WrongBytes, 2);
  http.Inject(lost.md5, HttpFault::NotFound);
  EXPECT_EQ(Start(), load_file_failed);
  EXPECT_EQ(std::ranges::count(TakeDownloads(), lost.md5 + ".zip"), 3);
  // Each failed attempt logs the same line: the first is written, the other two counted.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(lost.md5), "... and 2 more like it"));
  EXPECT_TRUE(fs::exists(CachePath(flaky)) && fs::exists(CachePath(last)));

  const Loaded failed = Load("Lost");
  EXPECT_EQ(failed.error, load_file_failed);
  EXPECT_THAT(failed.progress.View(), testing::Not(testing::Contains(testing::FloatEq(0.3f))))
      << "a load whose bundle could not be fetched goes on to open nothing";
  TakeErrors();
  http.ClearFaults();
  // Emptied here so that the count below sees only the fetch made by the second load.
  TakeDownloads();
  const Loaded loaded = Load("Lost");
  EXPECT_TRUE(loaded.result.obj);
  // Asked for again, the bundle is fetched once more; how many frames its fetch takes depends on the machine, so the
  // progress is read for its range and order, not for its first step.
  EXPECT_EQ(std::ranges::count(TakeDownloads(), lost.md5 + ".zip"), 1);
  EXPECT_THAT(loaded.progress.View(), testing::Each(testing::AllOf(testing::Ge(0.1f), testing::Le(1.0f))));
  EXPECT_TRUE(std::ranges::is_sorted(loaded.progress.View()));
}

TEST_F(Downloads, TheListenerPausesAndAborts) {
  struct Listener : download_listener {
    void on_need_download(std::string& name, int64_t) override { announced = name; }
    void on_download_err_check_if_retry() override { schedule = Schedule::abort; }
    std::string announced;
  };
  Install();
  const ab_infile first = Put("First.txt", "1");
  Publish();
  ASSERT_EQ(CheckVersion(), none);
  const auto listener = New<Listener>();
  std::optional<errcode> end;
  Bundles().updates([&](float, bool complete, errcode error) { end = complete ? std::optional(error) : end; }, 10,
                    listener);
  // The update has worked out the size and now waits for the listener. As long as the schedule is
  // left alone it neither downloads nor ends, which the wait of 0.1 seconds checks.
  ASSERT_TRUE(RunUntilReally([&] { return listener->need_down_bytes == first.size; }));
  EXPECT_EQ(listener->announced, "firstload");
  TakeDownloads();
  EXPECT_FALSE(RunUntilReally([&] { return end.has_value(); }, 0.1f));
  // An abort before anything was fetched has a code of its own, unlike one that follows a failed
  // download, where the code of the failure is kept.
  listener->schedule = Schedule::abort;
  RunFrames(3);
  EXPECT_EQ(end, usr_abort_download);
  EXPECT_THAT(TakeDownloads(), IsEmpty());

  // An abort after a failure cancels the other transfer too.
  const ab_infile second = Put("Second.txt", kLongText);
  Publish();
  http.Inject(first.md5, HttpFault::NotFound);
  // Second would hang until the timeout of 40 seconds. The folder must become empty without
  // waiting for that, so the abort has to cancel this transfer and remove its draft.
  http.Inject(second.md5, HttpFault::Stalled);
  listener->schedule = Schedule::download;
  ASSERT_EQ(CheckVersion(), none);
  EXPECT_EQ(Update(10, listener), load_file_failed);
  EXPECT_TRUE(Logged("download ab failed:=first"));
  TakeErrors();
  EXPECT_TRUE(RunUntilReally([] { return ResFiles::FileNamesIn(ResLocations::abdir_inram()).empty(); }));
}

TEST_F(Downloads, LaterPrioritiesComeInTheBackgroundAndShareTransfersWithLoads) {
  Install();
  Put("Now.txt", "now").prority = 5;
  Put("Later.txt", kLongText).prority = 6;
  const ab_infile later = release.list.files.Last();
  Publish();
  // A file that the list does not know; the start clears it out of the cache.
  Files::WriteAtomically(ResLocations::abdir_inram() + "/stale.zip", "stale");
  // The first two transfers bring wrong bytes, the third is good.
  http.Inject(later.md5, HttpFault::WrongBytes, 2);
  // Only bundles up to priority 5 are waited for, so the start ends with Now in place while Later
  // is left to the background.
  ASSERT_EQ(Start(5), none);
  EXPECT_EQ(Bundles().get_download_size("Now"), 0);
  EXPECT_TRUE(ABDownloadThread::limit_load);
  EXPECT_FALSE(fs::exists(ResLocations::abdir_inram() + "/stale.zip"));
  EXPECT_EQ(LoadText("Later"), kLongText);
  // Two failed transfers and one good one make three. A load that fetched for itself beside the
  // background would make more.
  EXPECT_EQ(std::ranges::count(TakeDownloads(), later.md5 + ".zip"), 3);
}

// A stalled bundle holds one of the update's two transfers; the next bundle comes through the other. The listener
// hears of progress only when some has been made.
TEST_F(Downloads, AnUpdateFetchesTwoAtOnceAndTellsOnlyOfGrowth) {
  struct Listener : download_listener {
    void on_progress(float value) override {
      download_listener::on_progress(value);
      told.Add(value);
    }
    List<float> told;
  };
  Install();
  const ab_infile slow = Put("Slow.txt", kLongText);
  const ab_infile quick = Put("Quick.txt", "quick");
  Publish();
  // Longer than the 0.3 seconds within which Quick must arrive, so Quick cannot have waited for
  // the stalled transfer to give up.
  HttpStream::readTimeout = 400ms;
  http.Inject(slow.md5, HttpFault::Stalled);
  ASSERT_EQ(CheckVersion(), none);
  const auto listener = New<Listener>();
  listener->schedule = Schedule::download;
  std::optional<errcode> end;
  Bundles().updates([&](float, bool complete, errcode error) { end = complete ? std::optional(error) : end; }, 10,
                    listener);
  EXPECT_TRUE(RunUntilReally([&] { return fs::exists(CachePath(quick)); }, 0.3f));
  ASSERT_TRUE(RunUntilReally([&] { return end.has_value(); }));
  EXPECT_EQ(end, load_file_failed);
  ASSERT_FALSE(listener->told.IsEmpty());
  // Each value must be greater than the last, not equal to it: a report without growth counts as a
  // failure.
  for (int i = 1; i < listener->told.Count(); ++i) EXPECT_GT(listener->told[i], listener->told[i - 1]) << i;
  http.ClearFaults();
  HttpStream::readTimeout = 40s;
  TakeErrors();
}

TEST_F(Downloads, TwoNamesForTheSameBytesDoNotSpoilEachOther) {
  Install();
  ab_infile twin = Put("Twin.txt", kLongText);
  // The copied record keeps the digest, and the cache names files by digest, so two entries of the
  // list share one file and one draft.
  twin.name = "other";
  twin.assets.Clear();
  release.list.files.Add(twin);
  Publish();
  EXPECT_EQ(Start(), none);
  EXPECT_EQ(LoadText("Twin"), kLongText);
}

// A bundle whose bytes are not those of its digest is never used: one line says so, and it is fetched again from the
// service, or refused where there is none or the service has lost it.
TEST_F(Downloads, ABundleThatIsNotItsDigestIsFetchedAgainOrRefused) {
  const auto cut = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
  // Changes one bit and keeps the length, so only the digest can find it, not a comparison of
  // sizes.
  const auto flip = [](std::string bytes) {
    bytes[bytes.size() / 2] ^= 1;
    return bytes;
  };
  // `cached` chooses whether the damaged file is a downloaded copy or the one shipped in the
  // package, and `served` whether there is a service to fetch it from again.
  struct Case {
    const char* name;
    bool cached;
    bool served;
    std::function<std::string(std::string)> damage;
    std::optional<HttpFault> refetched;  // what the service does when it is asked for the bundle again
  };
  const Case cases[] = {
      {"cut in the cache", true, true, cut},
      {"flipped in the cache", true, true, flip},
      {"flipped in the package", false, true, flip},
      {"cut in the package, with no service", false, false, cut},
      {"cut in the package, and lost by the service", false, true, cut, HttpFault::NotFound},
      {"cut in the package, and the service sends other bytes", false, true, cut, HttpFault::WrongBytes},
  };
  for (const Case& tested : cases) {
    SCOPED_TRACE(tested.name);
    // The case's name makes the contents, and with them the digest and the cache file, different
    // in each round, so no round finds the file of an earlier one.
    const std::string contents = tested.name + kLongText;
    // Installed before the text is put, the package lacks it and the start has to download it. In
    // the other branch the package is written with the text inside.
    if (tested.cached) Install();
    const ab_infile text = Put("Text.txt", contents);
    if (tested.cached) {
      Publish();
      ASSERT_EQ(Start(), none);
    } else {
      Publish();
      store.WritePackage(release, ResourceService::kCurrent, ContentStore::Install::Full,
                         tested.served ? ResourceService::UrlList(http.Url()) : "", package);
    }
    const std::string file = tested.cached ? CachePath(text) : (package / text.name).string();
    Files::WriteAtomically(file, tested.damage(Files::ReadText(file)));
    // Starting with the damaged file succeeds. Downloads are forgotten after it, so the fetch
    // counted below is the one that the load caused.
    ASSERT_EQ(Start(), none);
    TakeDownloads();

    if (tested.refetched) http.Inject(text.md5, *tested.refetched);
    const Loaded loaded = Load("Text");
    http.ClearFaults();
    const char* outcome = tested.refetched ? "it cannot be fetched again"
                          : tested.served  ? "it was fetched again"
                                           : "not used";
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::AllOf(testing::HasSubstr(tested.cached ? "The cached bundle text is damaged"
                                                                            : "The shipped bundle text is damaged"),
                                           testing::HasSubstr(outcome))));
    if (tested.refetched) {
      // Which code comes depends on how the second fetch failed, so it is enough that there is
      // one.
      EXPECT_NE(loaded.error, none);
      continue;
    }
    if (!tested.served) {
      EXPECT_EQ(loaded.error, read_ab_failed);
      continue;
    }
    ASSERT_EQ(loaded.error, none);
    EXPECT_EQ(Cast<TextAsset>(loaded.result.obj)->text, contents);
    EXPECT_THAT(TakeDownloads(), ElementsAre(text.md5 + ".zip"));
    // The good bytes go into the cache in either case; a damaged file in the package is passed
    // over, not mended.
    EXPECT_EQ(Md5OfFile(CachePath(text)), text.md5);
  }
}

// A damaged copy in the cache is dropped where nothing can fetch it again, so that from the next start the good copy
// that the package holds is read in its place.
TEST_F(Downloads, ADamagedCopyInTheCacheGivesWayToThePackagesOwn) {
  const ab_infile text = Put("Text.txt", kLongText);
  Publish();
  // The empty list of addresses leaves this installation without a service, so the package's copy
  // is the only replacement.
  store.WritePackage(release, ResourceService::kCurrent, ContentStore::Install::Full, "", package);
  const std::string shipped = Files::ReadText(package / text.name);
  fs::create_directories(fs::path(CachePath(text)).parent_path());
  Files::WriteAtomically(CachePath(text), shipped.substr(0, shipped.size() / 2));
  ASSERT_EQ(Start(), none);

  // This load is refused though the package has a good copy. It only drops the cached file, and
  // the start after it turns to the package.
  EXPECT_EQ(Load("Text").error, read_ab_failed);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The cached bundle text is damaged")));
  ASSERT_EQ(Start(), none);
  const Loaded loaded = Load("Text");
  ASSERT_EQ(loaded.error, none);
  EXPECT_EQ(Cast<TextAsset>(loaded.result.obj)->text, kLongText);
}

TEST_F(Downloads, ABundleOfTheFirstPackageThatIsNotItsDigestIsFetchedAgain) {
  const std::string contents = "first package " + kLongText;
  const ab_infile wanted = Put("Wanted.txt", contents);
  release.list.files.Last().prority = 5;
  Install(ContentStore::Install::Minimum);
  ASSERT_EQ(CheckVersion(), none);
  ASSERT_EQ(FetchFirstPackage(), none);
  const std::string md5 = ResLocations::ncf_read_line(ncf_line_type::nlt_firstres_pkg, Bundles().r_ncf)->substr(0, 32);
  const std::string archive = ResLocations::ramdir() + "/kelmfirst__pkgs/" + md5 + "_pk.zip";
  std::string bytes = Files::ReadText(archive);
  // The text stands in the archive as plain bytes, so it can be found and one bit in its middle
  // changed without disturbing the archive's layout.
  const size_t at = bytes.find(contents);
  ASSERT_NE(at, std::string::npos);
  bytes[at + contents.size() / 2] ^= 1;
  Files::WriteAtomically(archive, bytes);
  ASSERT_EQ(Start(), none);
  TakeDownloads();

  EXPECT_EQ(LoadText("Wanted"), contents);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("bundle wanted is damaged")));
  // Only the one bundle is fetched, not the whole package again.
  EXPECT_THAT(TakeDownloads(), ElementsAre(wanted.md5 + ".zip"));
}

// A package that can only be read through an address, as a phone's is, is checked all the same.
TEST_F(Downloads, ABundleOfAPackageReadThroughAnAddressIsChecked) {
  Application::SetPackageFolder("file://" + package.string());
  ASSERT_TRUE(ResLocations::romdir().starts_with("file://"));
  const std::string contents = "addressed " + kLongText;
  const ab_infile text = Put("Text.txt", contents);
  Install();
  const std::string file = (package / text.name).string();
  // The bundle's file is longer than the text inside it, so cutting it to the length of the text
  // takes off its end.
  Files::WriteAtomically(file, Files::ReadText(file).substr(0, contents.size()));
  ASSERT_EQ(Start(), none);
  EXPECT_EQ(LoadText("Text"), contents);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The shipped bundle text is damaged")));
}

// What was checked as it came is not read again for its digest in that run: a change that keeps the file's size and
// time would take a second reading to notice, and none is made.
TEST_F(Downloads, ABundleCheckedAsItCameIsNotCheckedAgainWhenItIsRead) {
  Install();
  const ab_infile wanted = Put("Wanted.txt", kLongText);
  Publish();
  ASSERT_EQ(Start(), none);
  TakeDownloads();
  const fs::path file = CachePath(wanted);
  const auto time = fs::last_write_time(file);
  std::string bytes = Files::ReadText(file);
  // Near the end but still within the text: the file can be read as before and gives a text of the
  // same length with one letter changed. Getting that letter back is the proof that no second
  // check was made.
  bytes[bytes.size() - 2] = 'y';
  Files::WriteAtomically(file, bytes);
  fs::last_write_time(file, time);
  const std::string read = LoadText("Wanted");
  EXPECT_EQ(read.size(), kLongText.size());
  EXPECT_NE(read, kLongText);
  EXPECT_THAT(TakeDownloads(), IsEmpty());
}

TEST_F(Downloads, AVersionListThatCannotBeUsedEndsTheUpdate) {
  Put("Text.txt", "old");
  Install();
  Put("Text.txt", "new");
  Publish();
  // One that does not come is told apart from one that comes damaged.
  for (const auto [fault, end] : {std::pair(HttpFault::NotFound, load_version_file_failed),
                                  std::pair(HttpFault::WrongBytes, md5_verify_failed)}) {
    http.Inject("r.vlist", fault, 1);
    EXPECT_EQ(Start(), end);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("the version list")));
  }

  fs::remove(ResLocations::vlist_rampath());
  // A folder in place of the file makes saving the list fail, though the list itself arrived
  // whole.
  fs::create_directories(ResLocations::vlist_rampath());
  EXPECT_EQ(Start(), save_file_failed);
  fs::remove(ResLocations::vlist_rampath());

  Files::WriteAtomically(ResLocations::vlist_rampath(), "not a list");
  // The answer gives the true digest of the bad file, so the digest lets it pass and it is the
  // reading of the list that must refuse it.
  Answer("", Md5("not a list") + "\n1\n1.0\n\n2");
  EXPECT_EQ(Start(), md5_verify_failed);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("is damaged or cut short")));
  EXPECT_TRUE(fs::exists(ResLocations::vlist_rampath()));

  ResourceService::Serve(http, service);
  // A bundle's digest becomes its file name in the cache, so one that holds a path makes the whole
  // list unusable.
  release.list.files.Last().md5 = "../../escape";
  Publish();
  EXPECT_EQ(Start(), md5_verify_failed);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("is damaged or cut short")));

  // A list that is older than the package's is passed over.
  Put("Text.txt", "older");
  --release.list.version;
  Publish();
  EXPECT_EQ(Start(), none);
  EXPECT_EQ(LoadText("Text"), "old");
}

// A version list that arrives cut short, empty, altered or too long ends the update with one line in the log, and the
// list in use stays as it was until a sound one comes.
TEST_F(Downloads, ADamagedVersionListIsRefusedAndTheListInUseKept) {
  Install();
  Put("Text.txt", "first");
  Publish();
  ASSERT_EQ(Start(), none);
  // Kept to compare byte for byte after each fault, as a refused list must not replace any part of
  // the one in use.
  const std::string inUse = Files::ReadText(ResLocations::vlist_rampath());
  Put("Text.txt", "second");
  Publish();
  for (const HttpFault fault : {HttpFault::Cut, HttpFault::Empty, HttpFault::WrongBytes, HttpFault::TooLong}) {
    SCOPED_TRACE(static_cast<int>(fault));
    http.Inject("r.vlist", fault);
    // A transfer that breaks off is a failure to load. The other three arrive as complete answers
    // and fail by their digest.
    EXPECT_EQ(Start(), fault == HttpFault::Cut ? load_version_file_failed : md5_verify_failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("version list")));
    EXPECT_EQ(Files::ReadText(ResLocations::vlist_rampath()), inUse);
    http.ClearFaults();
  }
  EXPECT_EQ(Start(), none);
  EXPECT_EQ(LoadText("Text"), "second");
}

TEST_F(Downloads, TheVersionCheckChoosesALine) {
  struct Case {
    std::string own;
    List<std::string> lines;  // The global version that each line's service answers with.
    errcode result;
    std::string gameVersion;
  };
  // The package's own version is compared with what the lines answer. With 5 against 5 the first
  // line is taken, even if another offers 9. A first line at 4 is too old and later ones are
  // asked: 4, 5 ends at line1 and 4, 5, 6, 7 at line2, while 4, 4 falls back to the package's own.
  // A package at 1 facing 5 needs a new installation, and text that is no number fails the check.
  const Case cases[] = {
      {"5", {"5", "9"}, none, "line0"},
      {"5", {"4"}, none, "own"},
      {"5", {"4", "5"}, none, "line1"},
      {"5", {"4", "5", "6", "7"}, none, "line2"},
      {"5", {"4", "4"}, none, "own"},
      {"1", {"5"}, pkg_need_update, ""},
      {"five", {"5"}, load_version_file_failed, ""},
      {"5", {""}, load_version_file_failed, ""},
      {"5", {"4", "five"}, load_version_file_failed, ""},
      {"5", {}, none, ""},
  };
  const auto prepare = [&](const Case& test) {
    std::string urls;
    for (int i = 0; i < test.lines.Count(); ++i) {
      // The answer mixes the three kinds of line end on purpose; all must be read as one line
      // break each.
      Answer(fmt::format("/{}", i), fmt::format("md5\r\n2\rline{}\n\n{}", i, test.lines[i]));
      urls += fmt::format("{0}{1}/res|{1}/{2}|more", i > 0 ? "\n" : "", http.Url(), i);
    }
    Files::WriteAtomically(package / ResLocations::kUrlListName, urls);
    Files::WriteAtomically(package / ResLocations::kVersionCheckName, "md5\n1\nown\n\n" + test.own);
    // Cleared so that a case expecting no game version does not see the one from the case before.
    Bundles().gamever_url.clear();
  };
  for (const Case& test : cases) {
    prepare(test);
    EXPECT_EQ(CheckVersion(), test.result) << &test - cases;
    EXPECT_EQ(Bundles().gamever_url, test.gameVersion) << &test - cases;
  }

  // A line chosen by hand is used although its 3 is older than the package's 5. On the iOS
  // platform the same answer asks for a new installation instead, and a choice past the last line
  // leaves no version check at all.
  prepare({"5", {"5", "3"}});
  EXPECT_FALSE(Bundles().shift_res_url(1));
  EXPECT_EQ(CheckVersion(), none);
  EXPECT_EQ(Bundles().gamever_url, "line1");
  ScriptedPhone::Install(PlatformKind::Ios);
  EXPECT_EQ(CheckVersion(), pkg_need_update);
  Bundles().shift_res_url(2);
  EXPECT_EQ(CheckVersion(), load_version_file_failed);
  EXPECT_FALSE(Bundles().r_ncf);
}

TEST_F(Downloads, ALaterCheckNamesTheTimeAndSeesANewVersion) {
  const auto check = [&] {
    std::optional<std::pair<bool, errcode>> answer;
    Bundles().StartRoutine(Bundles().has_updates([&](bool has, errcode error) { answer = {has, error}; }));
    EXPECT_TRUE(RunUntilReally([&] { return answer.has_value(); }));
    return answer;
  };
  EXPECT_EQ(check(), std::pair(false, none));
  Install();
  ASSERT_EQ(Start(), none);
  http.TakeRequests();
  Clock::Simulate(DateTime(2018, 5, 7, 11, 21, 0).AddSeconds(1030));
  EXPECT_EQ(check(), std::pair(false, none));
  // The length is given because the body starts with four bytes of which three are zero, and a
  // plain literal would end at the first of them.
  EXPECT_EQ(http.TakeRequests().at(0).body, std::string("\x34\0\0\0", 4) + "sandbox.a.r.vlist.ncf");
  Put("New.txt", "new");
  Publish();
  EXPECT_EQ(check(), std::pair(true, none));
  // A check that fails answers "no update" together with the code, so a caller has to look at
  // both.
  http.Inject("/ncf", HttpFault::NotFound);
  EXPECT_EQ(check(), std::pair(false, load_version_file_failed));
}

TEST_F(Downloads, AnUpdateWithNothingToFetchAsksForNoDownload) {
  struct Listener : download_listener {
    void on_need_download(std::string&, int64_t total) override { asked.Add(total); }
    List<int64_t> asked;
  };
  Install();
  ASSERT_EQ(Start(), none);
  const auto listener = New<Listener>();
  // This listener leaves its schedule alone, so an update that did ask would stay paused and not
  // end with none.
  ASSERT_EQ(Update(ABResMgr::kFullPriority, listener), none);
  EXPECT_THAT(listener->asked, IsEmpty());
}

TEST_F(Downloads, TheMinimumInstallDeclaresItsPriorities) {
  // File text, then the priority present and the one aimed at. "p7" gives 7 for both and "p7.3"
  // means 3 on the way to 7. What does not fit the form counts as 10, the same as no minimum
  // install.
  const std::tuple<const char*, int, int> cases[] = {{"y", 7, 7},      {"no", 10, 10},   {"", 10, 10},
                                                     {"p7", 7, 7},     {"p7.3\n", 3, 7}, {"p", 10, 10},
                                                     {"p7.x", 10, 10}, {"n7", 10, 10}};
  for (const auto& [text, current, target] : cases) {
    Files::WriteAtomically(package / ResLocations::kMinimumInstallName, text);
    // Put back before each case, so that none starts with the level found by the one before.
    ABResMgr::minpkg_lvl_f = -1;
    std::pair<int, int> answer;
    Bundles().StartRoutine(Bundles().is_minpkg([&](int first, int second) { answer = {first, second}; }));
    RunFrames(2);
    EXPECT_EQ(answer, std::pair(current, target)) << text;
  }
}

TEST_F(Downloads, AFirstPackageIsTrustedOnlyAfterItsDigest) {
  Install(ContentStore::Install::Minimum);
  const std::string victim = ResLocations::ramdir() + "/victim.zip";
  Files::WriteAtomically(victim, "mine");
  ByteWriter archive;
  // Seen from a folder beside it, this entry's name leads out to the victim file, which must still
  // be there when the package has been taken in.
  archive.WriteText("../victim.zip");
  archive.Write<int32_t>(0);
  const std::string md5 = Md5(archive.View());
  Files::WriteAtomically(store.Files() / (md5 + "_pk.zip"), archive.View());
  const auto offer = [&](const std::string& line) {
    Answer("", "md5\n1\n1.0\n\n2\n" + line);
    EXPECT_EQ(CheckVersion(), none);
  };
  // A digest that is a path, a missing size and a size that is no number each count as no first
  // package: the fetch ends well and asks the service for nothing.
  for (const std::string& malformed : {"../../escape|18"s, md5, md5 + "|many"}) {
    offer(malformed);
    EXPECT_EQ(FetchFirstPackage(), none);
    EXPECT_THAT(TakeDownloads(), IsEmpty());
  }

  offer(fmt::format("{}|{}", md5, archive.Size()));
  EXPECT_EQ(FetchFirstPackage(false), usr_abort_download);
  const std::string folder = ResLocations::ramdir() + "/kelmfirst__pkgs/";
  // The draft already has the full length but holds only zeros, so nothing is left to download and
  // the digest decides. It is then removed together with the draft of an older package.
  Files::WriteAtomically(folder + md5 + "_pk.zip.tmp", std::string(archive.Size(), 0));
  Files::WriteAtomically(folder + "older_pk.zip.tmp", "part");
  bytesAskedFor = -1;
  EXPECT_EQ(FetchFirstPackage(), md5_verify_failed);
  EXPECT_EQ(bytesAskedFor, -1) << "with the whole file at hand, the player is asked nothing";
  EXPECT_THAT(ResFiles::FileNamesIn(folder), IsEmpty());

  // Eleven empty answers in a row do not end the fetch of a first package, whereas a single bundle
  // is given up after three attempts.
  http.Inject(md5, HttpFault::Empty, 11);
  EXPECT_EQ(FetchFirstPackage(), none);
  EXPECT_THAT(ResFiles::FileNamesIn(folder), ElementsAre(md5 + "_pk.zip", md5 + "_pk.zip.abs"));
  EXPECT_TRUE(fs::exists(victim));
}

TEST_F(Downloads, DestroyingTheManagerEndsStalledTransfers) {
  Put("Wanted.txt", kLongText).prority = 5;
  Install(ContentStore::Install::Minimum);
  ASSERT_EQ(CheckVersion(), none);
  http.Inject("/nn/", HttpFault::Stalled);
  Bundles().try_dl_first_pkgres(nullptr, nullptr, [](int64_t, auto ok, auto) { ok(); });
  Bundles().updates(nullptr, ABResMgr::kFullPriority);
  size_t transfers = 0;
  // Each look empties the list, so the counts are added up until both the first package and the
  // update have a transfer hanging.
  ASSERT_TRUE(RunUntilReally([&] { return (transfers += TakeDownloads().size()) == 2; }));
  // Both transfers are stalled with a long timeout, so two frames are enough only if destroying
  // the node cancels them and clears away their drafts.
  Bundles().GetNode()->Destroy();
  RunFrames(2);
  EXPECT_THAT(ResFiles::FileNamesIn(ResLocations::abdir_inram()), IsEmpty());
}

}  // namespace
}  // namespace kelm
