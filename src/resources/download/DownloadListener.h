// Follows a download of bundles, and steers it through `schedule`.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "resources/ResError.h"

namespace kelm {

class download_listener : public Object {
 public:
  // Looked at before the first transfer, after each bundle and after a network failure.
  enum class e_schedule { download, pause, abort };

  virtual void reset();
  virtual void on_progress(float prg);
  virtual void on_begin(int64_t need_down_bytes);
  virtual void on_cmpt(errcode err);
  // The network failed for one bundle. Going on skips that bundle, and the download then ends as a failure.
  virtual void on_download_err_check_if_retry();
  // Comes before the download begins. A load goes on under the name that this leaves.
  virtual void on_need_download(std::string& assetname, int64_t total);

  // A listener that throws never stops a download.
  void safe_on_begin(int64_t need_down_bytes);
  void safe_on_progress(float prg);
  void safe_on_cmpt(errcode err);
  void safe_on_need_download(std::string& assetname, int64_t total);

  int64_t need_down_bytes = 0;
  float prg = 0;
  errcode err = errcode::none;
  e_schedule schedule = e_schedule::pause;
  bool continue_if_error = false;  // Set for the background load.
  std::string ab_owner;            // The asset whose load needs the bundles; empty for an update.
  bool is_scene = false;
};

// Lets every download begin.
class default_dl : public download_listener {
 public:
  void on_begin(int64_t need_down_bytes) override;
};

}  // namespace kelm
