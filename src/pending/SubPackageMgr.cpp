/*
 * Reports no open package and ignores download events, so a reported error starts no retry here.
 */
#include "update/SubPackageMgr.h"

namespace kelm {

void SubPackageMgr::Update() {}
bool SubPackageMgr::IsOpenPackage() const { return false; }
void SubPackageDownloadLsn::OutBegin(int64_t) {}
void SubPackageDownloadLsn::on_progress(float) {}
void SubPackageDownloadLsn::on_cmpt(errcode) {}
// The string reference is left as the caller passed it.
void SubPackageDownloadLsn::on_need_download(std::string&, int64_t) {}
void SubPackageDownloadLsn::on_download_err_check_if_retry() {}
void SubPackageDownloadLsn::reset() {}

}  // namespace kelm
