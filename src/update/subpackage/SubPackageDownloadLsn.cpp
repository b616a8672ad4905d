/*
 * Tracks whether a download is pending and forwards each event to the delegate bound to it.
 */
#include "update/subpackage/SubPackageDownloadLsn.h"

#include "core/Log.h"
#include "update/SubPackageMgr.h"

namespace kelm {

void SubPackageDownloadLsn::on_progress(float progress) {
  download_listener::on_progress(progress);
  prgLsn(progress);
}

void SubPackageDownloadLsn::on_cmpt(errcode result) {
  // Set for a failed download too: it means that nothing is pending, not that the bundle has
  // arrived.
  iscmpt = true;
  download_listener::on_cmpt(result);
  cmptLsn(result);
}

void SubPackageDownloadLsn::on_need_download(std::string& assetname, int64_t total) {
  iscmpt = false;
  Log::Info(">>>>>on_need_download={0}size={1}", assetname, total);
  beginLsn(total);
}

void SubPackageDownloadLsn::on_download_err_check_if_retry() {
  // Paused before the delegate runs, so the download stays put until an answer changes the
  // schedule.
  schedule = e_schedule::pause;
  downloadRetryLsn();
}

void SubPackageDownloadLsn::reset() {
  download_listener::reset();
  if (schedule == e_schedule::abort && !SubPackageMgr::Inst().IsSceneLoadAborted()) schedule = e_schedule::pause;
}

void SubPackageDownloadLsn::OutBegin(int64_t total) { beginLsn(total); }

}  // namespace kelm
