// The first package: one archive with the bundles of the first hours of play, which a minimum install fetches before
// its update. An instance is one download of it; the static side reads bundles out of it in place, on any thread.
//
// The archive is a run of entries: text name ("digest.zip"), i32 size, the bundle. Its index lies beside it.
#pragma once

#include <atomic>
#include <thread>

#include "base/Bytes.h"
#include "base/List.h"
#include "resources/ResError.h"
#include "resources/download/HttpStream.h"

namespace kelm {

class AbFirstPkgDownload {
 public:
  enum class Stage { Transferring, Verifying, Indexing, Done };

  struct ab_in_fpkg {
    std::string md5name;
    int64_t pos = 0;
  };

  static constexpr char kPackageSuffix[] = "_pk.zip";
  static constexpr char kDownloadSuffix[] = ".tmp";
  static constexpr char kIndexSuffix[] = ".abs";

  // The pause before a response that ended early is asked for again.
  static inline std::atomic<std::chrono::milliseconds> reconnectPause{std::chrono::milliseconds(500)};

  // Only the first call has an effect.
  static void load_first_pkg_ablist(const std::string& pkgpath);
  static bool exist(const std::string& md5name);
  // Throws if the package does not hold it.
  static std::vector<uint8_t> ReadBundle(const std::string& md5name, int size);
  static void destroy();
  // Stores consecutive slices of the buffer, each given by its file name and length, in the cache.
  static errcode writefiles(ByteSpan readbuff, const List<std::pair<std::string, int>>& rb_files);

  // Begins at once. `dl_total` of the package's `pkglength` bytes are still missing.
  AbFirstPkgDownload(std::string pkgpath, std::string pkgmd5, int64_t pkglength, int64_t dl_total);
  ~AbFirstPkgDownload();

  std::atomic<float> prg = 0;
  std::atomic<errcode> berror = errcode::none;
  std::atomic<Stage> stat = Stage::Transferring;

 private:
  void loop(const std::stop_token& stop);
  errcode Transfer(const std::stop_token& stop);
  void Receive(const std::stop_token& stop, const HttpStream::Sink& sink);
  errcode Verify();
  errcode Install();
  List<ab_in_fpkg> ListEntries();

  const std::string firstpkg_local_fpath;
  const std::string firstpkg_local_fpath_tem;
  const std::string m_url;
  const std::string pkgmd5;
  const int64_t pkglength;
  const int64_t dl_total;
  int64_t m_received = 0;
  HttpPump m_pump;
  std::jthread thread;
};

}  // namespace kelm
