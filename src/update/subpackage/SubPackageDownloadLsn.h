// A download listener that passes what it hears on to delegates, and pauses when the network fails.
#pragma once

#include "base/Delegate.h"
#include "resources/download/DownloadListener.h"

namespace kelm {

class SubPackageDownloadLsn : public download_listener {
 public:
  void on_progress(float progress) override;
  void on_cmpt(errcode result) override;
  void on_need_download(std::string& assetname, int64_t total) override;
  void on_download_err_check_if_retry() override;
  // An abort holds for one download only, or for the whole of a scene load that the player has stopped.
  void reset() override;

  // Announces a download that is waiting already once more.
  void OutBegin(int64_t total);

  bool IsPaused() const { return schedule == e_schedule::pause; }

  Delegate<void(float)> prgLsn;
  Delegate<void(int64_t bytes)> beginLsn;
  Delegate<void(errcode)> cmptLsn;
  Delegate<void()> downloadRetryLsn;
  bool iscmpt = true;  // No download is pending.
};

}  // namespace kelm
