// A client and a resource service with content that the test makes up.
#pragma once

#include "resources/ABResMgr.h"
#include "sandbox/server/ResourceService.h"
#include "tests/support/EngineTest.h"
#include "tools/pack/package/ContentStore.h"

namespace kelm {

class UpdateTest : public EngineTest {
 protected:
  UpdateTest();
  ~UpdateTest() override;

  // Puts a bundle with one asset into `release`, in place of the one of that name. Its name is the asset's key.
  ab_infile& Put(const std::string& path, const std::string& contents, const List<std::string>& needs = {});
  // The service offers `release` from now on.
  void Publish();
  // Publishes `release`, and makes it the client's package.
  void Install(ContentStore::Install install = ContentStore::Install::Full);

  // Each runs one step of a start to its end, and fails the test unless that reports its end exactly once.
  errcode CheckVersion();
  errcode FetchFirstPackage(bool agree = true);
  errcode Update(int priority = ABResMgr::kFullPriority, const Ptr<download_listener>& listener = nullptr);
  // A whole start of a new bundle manager. It stops at the first failure.
  errcode Start(int priority = ABResMgr::kFullPriority);

  struct Loaded {
    errcode error = errcode::none;
    hres result;
    List<float> progress;
  };
  Loaded Load(const std::string& path, bool scene = false);
  std::string LoadText(const std::string& path);

  // The file names that have been asked of the service since the last call.
  std::vector<std::string> TakeDownloads();
  static std::string CachePath(const ab_infile& bundle) { return ResLocations::abfpath_inram(bundle); }
  static ABResMgr& Bundles() { return *ABResMgr::inst; }

  const std::filesystem::path service = ScratchFolder() / "service";
  const std::filesystem::path package = ScratchFolder() / "package";
  HttpServer http;
  ContentStore store{service};
  Release release;
  int64_t bytesAskedFor = 0;  // By the last question about a first package.

 private:
  static errcode Await(const List<errcode>& ends);
};

}  // namespace kelm
