// Download/Ours against Download/Curl: 200 bundles of 256 KiB over loopback, verified and stored.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <fstream>
#include <thread>

#include "base/Digest.h"
#include "resources/ABResMgr.h"
#include "sandbox/server/HttpServer.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

constexpr int kBundles = 200;
constexpr int kBundleBytes = 256 * 1024;

struct Service {
  Service() {
    for (int i = 0; i < kBundles; ++i) {
      const std::string bytes(kBundleBytes, static_cast<char>(i));
      bundles.Add({.md5 = Md5(bytes)});
      http.Route("/nn/" + bundles.Last().md5, [bytes](const HttpRequest&) { return HttpReply{bytes}; });
    }
    ResLocations::resurl = http.Url();
  }
  // The client of the other benchmarks goes on fetching from its own address.
  ~Service() { ResLocations::resurl = m_urlBefore; }
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  HttpServer http;
  List<ab_infile> bundles;

 private:
  const std::string m_urlBefore = ResLocations::resurl;
};

void EmptyCache(benchmark::State& state) {
  state.PauseTiming();
  std::filesystem::remove_all(ResLocations::abdir_inram());
  std::filesystem::create_directories(ResLocations::abdir_inram());
  state.ResumeTiming();
}

// The frames are not paced: at 60 a second, two connections finish no more than 120 bundles in that time.
void Ours(benchmark::State& state) {
  SimulateEngine();
  const Service service;
  // A client started by an earlier benchmark has its manager already, which the benchmarks after this one still use.
  const bool ownManager = !ABResMgr::inst;
  const Ref<ABResMgr> manager = ABResMgr::init();
  for (auto _ : state) {
    EmptyCache(state);
    BundleRecords records;
    for (const ab_infile& bundle : service.bundles) {
      records.Add(New<ab_rt>(ab_rt{.dt = dirtype::url, .size = kBundleBytes, .md5 = bundle.md5}));
    }
    for (const auto download = manager->StartRoutine(ABResMgr::download_abs(records, ABResMgr::null_dl, "", 2));
         download;) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      RunFrames();
    }
    if (ab_rt::BytesToDownload(records) != 0) state.SkipWithError("a bundle is missing");
  }
  if (ownManager) manager->GetNode()->Destroy();
}
BENCHMARK(Ours)->Name("Download/Ours")->UseRealTime()->Unit(benchmark::kMillisecond);

size_t Append(char* data, size_t, size_t size, void* body) {
  static_cast<std::string*>(body)->append(data, size);
  return size;
}

void Curl(benchmark::State& state) {
  const Service service;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  for (auto _ : state) {
    EmptyCache(state);
    for (const ab_infile& bundle : service.bundles) {
      body.clear();
      curl_easy_setopt(curl.get(), CURLOPT_URL, ResLocations::aburl(bundle).c_str());
      if (curl_easy_perform(curl.get()) != CURLE_OK || Md5(body) != bundle.md5)
        state.SkipWithError("a bundle is wrong");
      std::ofstream(ResLocations::abfpath_inram(bundle), std::ios::binary) << body;
    }
  }
}
BENCHMARK(Curl)->Name("Download/Curl")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
