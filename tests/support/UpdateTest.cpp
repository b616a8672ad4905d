/*
 * Drives ABResMgr through its update against a resource service on the test's own HTTP server, and
 * turns its callbacks into returned error codes. Put fills the release, and Publish or Install
 * writes it out for the client to find. Each step collects its final errors in a list, and Await
 * runs frames until one is there. Start goes through the steps in order, from version check to
 * first package to update, and stops at the first error.
 */
#include "tests/support/UpdateTest.h"

#include "engine/platform/Application.h"
#include "resources/download/AbFirstPkgDownload.h"

namespace kelm {

UpdateTest::UpdateTest() {
  AbFirstPkgDownload::reconnectPause = std::chrono::milliseconds(1);
  Application::SetPackageFolder(package);
  http.RecordRequests();
  ResourceService::Serve(http, service);
  ABResMgr::init();
}

UpdateTest::~UpdateTest() {
  if (ABResMgr::inst) Bundles().GetNode()->Destroy();
}

ab_infile& UpdateTest::Put(const std::string& path, const std::string& contents, const List<std::string>& needs) {
  ab_infile bundle = store.AddBundle(Assets::KeyOfFile(path), {{path, needs.View(), contents}});
  bundle.deps = needs;
  if (path.ends_with(".scene")) bundle.restype = ab_restype::scene;
  // Putting a bundle of the same name again replaces its entry, so the list never holds two. The
  // returned reference is to the entry in the list, and changes made through it go out with the
  // next Publish.
  release.list.files.RemoveIf([&](const ab_infile& old) { return old.name == bundle.name; });
  return release.list.files.Add(bundle);
}

void UpdateTest::Publish() { store.Publish(release, ResourceService::kCurrent); }

void UpdateTest::Install(ContentStore::Install install) {
  Publish();
  store.WritePackage(release, ResourceService::kCurrent, install, ResourceService::UrlList(http.Url()), package);
}

errcode UpdateTest::Await(const List<errcode>& ends) {
  if (!RunUntilReally([&] { return !ends.IsEmpty(); })) Fail("the end was never reported");
  // The extra frames give a second final report time to come, which the count then catches. A
  // wrong count fails the test but does not stop it.
  RunFrames(3);
  EXPECT_EQ(ends.Count(), 1);
  return ends.First();
}

errcode UpdateTest::CheckVersion() {
  List<errcode> ends;
  Bundles().StartRoutine(Bundles().read_res_urls([&](errcode error) { ends.Add(error); }));
  return Await(ends);
}

errcode UpdateTest::FetchFirstPackage(bool agree) {
  List<errcode> ends;
  const auto report = [&](float, bool complete, errcode error, int) {
    if (complete) ends.Add(error);
  };
  Bundles().try_dl_first_pkgres(report, nullptr, [&](int64_t bytes, auto ok, auto cancel) {
    // Set only if the question is asked; otherwise the earlier value stays.
    bytesAskedFor = bytes;
    (agree ? ok : cancel)();
  });
  return Await(ends);
}

errcode UpdateTest::Update(int priority, const Ptr<download_listener>& listener) {
  List<errcode> ends;
  const auto report = [&](float, bool complete, errcode error) {
    if (complete) ends.Add(error);
  };
  Bundles().updates(report, priority, listener);
  return Await(ends);
}

errcode UpdateTest::Start(int priority) {
  // Begins again with a new manager, as a restart of the program would, so nothing the old one
  // held in memory carries over.
  Bundles().GetNode()->Destroy();
  ABResMgr::init();
  errcode error = CheckVersion();
  if (error == errcode::none) error = FetchFirstPackage();
  return error == errcode::none ? Update(priority) : error;
}

UpdateTest::Loaded UpdateTest::Load(const std::string& path, bool scene) {
  Loaded loaded;
  List<errcode> ends;
  Bundles().load_async(path, scene, [&](float progress, bool complete, const hres& result, errcode error) {
    loaded.progress.Add(progress);
    // Each report overwrites the result, so the last one stands, while every progress value is
    // kept in order.
    loaded.result = result;
    if (complete) ends.Add(error);
  });
  loaded.error = Await(ends);
  return loaded;
}

std::string UpdateTest::LoadText(const std::string& path) { return Cast<TextAsset>(Load(path).result.obj)->text; }

std::vector<std::string> UpdateTest::TakeDownloads() {
  std::vector<std::string> names;
  for (const HttpRequest& request : http.TakeRequests()) {
    // Requests of other methods are dropped, and only the last part of the path is kept:
    // "/a/b.bin" gives "b.bin".
    if (request.method == "GET") names.push_back(std::filesystem::path(request.path).filename());
  }
  return names;
}

}  // namespace kelm
