/*
 * Supplies the default listener, whose callbacks do no more than store the size, progress and
 * result in public fields for whoever polls them. The safe_ forms run the virtual callbacks under
 * Guarded, so overrides are covered too.
 */
#include "resources/download/DownloadListener.h"

#include "base/Fault.h"

namespace kelm {

// Leaves schedule and the descriptive fields alone, so a paused listener stays paused.
void download_listener::reset() {
  need_down_bytes = 0;
  prg = 0;
  err = errcode::none;
}

void download_listener::on_progress(float progress) { prg = progress; }

void download_listener::on_begin(int64_t bytes) { need_down_bytes = bytes; }

void download_listener::on_cmpt(errcode result) { err = result; }

void download_listener::on_download_err_check_if_retry() {}

void download_listener::on_need_download(std::string&, int64_t) {}

void download_listener::safe_on_begin(int64_t bytes) {
  Guarded("download listener", [&] { on_begin(bytes); });
}

void download_listener::safe_on_progress(float progress) {
  Guarded("download listener", [&] { on_progress(progress); });
}

void download_listener::safe_on_cmpt(errcode result) {
  Guarded("download listener", [&] { on_cmpt(result); });
}

void download_listener::safe_on_need_download(std::string& assetname, int64_t total) {
  Guarded("download listener", [&] { on_need_download(assetname, total); });
}

// Without this override, schedule would stay at its initial pause.
void default_dl::on_begin(int64_t bytes) {
  download_listener::on_begin(bytes);
  schedule = e_schedule::download;
}

}  // namespace kelm
