// ABResMgr: bringing the cache in line with the newest version list.
#include "core/Log.h"
#include "engine/platform/Application.h"
#include "resources/ABResMgr.h"
#include "resources/Background.h"
#include "resources/download/ABDownloadThread.h"
#include "resources/download/BundleDownload.h"
#include "resources/storage/FileLock.h"

namespace kelm {
namespace {

constexpr char kUpdateLockName[] = "_ABResMgr.yield_updates.sync3";
constexpr int kUpdateConnections = 2;

// Where the stages of an update lie in its progress.
constexpr float kListBegins = 0.1f;
constexpr float kBundlesBegin = 0.2f;

using ListReading = Background<Ptr<ab_vlist>>;

bool TryWrite(const std::string& path, ByteSpan bytes) {
  try {
    ResFiles::fsave_write(path, bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void ABResMgr::updates(t_updates_prg prg, int update_prority, Ptr<download_listener> dl, Ptr<download_listener> bg_dl) {
  if (!dl) {
    dl = null_dl;
    dl->schedule = download_listener::e_schedule::download;
  }
  clean();
  StartRoutine(yield_updates(std::move(prg), update_prority, std::move(dl), std::move(bg_dl)));
}

// Two clients on one desktop share a cache, so they update one after the other.
Routine ABResMgr::yield_updates(t_updates_prg pprg, int update_prority, Ptr<download_listener> dl,
                                Ptr<download_listener> bg_dl) {
  std::optional<FileLock> lock;
  if (!Application::IsMobile()) lock.emplace(ramdir() + "/" + kUpdateLockName);
  while (lock && !lock->TryTake()) co_await WaitFrame();
  const t_updates_prg report = [&](float prg, bool cmpt, errcode ec) {
    if (cmpt) lock.reset();
    Guarded("update progress", [&] { pprg(prg, cmpt, ec); });
  };
  co_await _yield_updates(report, update_prority, dl, bg_dl);
}

Routine ABResMgr::_yield_updates(t_updates_prg prg, int update_prority, Ptr<download_listener> dl,
                                 Ptr<download_listener> bg_dl) {
  const WebRequest own = ReadFromPackage(ab_vlist::name);
  co_await Finished(own);
  ListReading reading(true, [own] { return own.Failed() ? nullptr : ab_vlist::read(own.Body()); });
  Ptr<ab_vlist> remote;
  if (r_ncf) {
    co_await CopyPackageList();
    co_await get_newnest_vlist(r_ncf, prg, [&](Ptr<ab_vlist> newest) { remote = std::move(newest); });
    if (!remote) co_return;
  }
  co_await reading.Finish();
  const Ptr<ab_vlist> rom = reading.Take();
  if (rom && remote && remote->version < rom->version) remote = nullptr;

  BundleRecords update_list;
  const BundlesByName abs = gen_rt_abs(rom, remote, update_list, update_prority);
  try_free_disk_space(update_list, abs);
  co_await DownloadUpdate(update_list, dl, prg);

  // A failed update is tried again from the start. Until then nothing may run behind the alert that offers it.
  const bool succeeded = update_list.IsEmpty() || dl->err == errcode::none;
  if (succeeded && update_prority < kFullPriority) {
    const auto rest = abs.Values().Where([](const Ptr<ab_rt>& record) { return record->dt == dirtype::url; });
    if (!rest.IsEmpty()) StartRoutine(start_bg_load(rest, bg_dl, ab_rt::BytesToDownload(rest)));
  }
  if (useGC) TrimHeap();
}

// Spares a fresh install the download of the list that it came with. A cache that cannot be written shows later.
Routine ABResMgr::CopyPackageList() {
  if (Exists(vlist_rampath())) co_return;
  const WebRequest zipped = ReadFromPackage(kZippedListName);
  co_await Finished(zipped);
  if (const auto bytes = www_bytes(zipped)) TryWrite(vlist_rampath(), *bytes);
}

// Either calls back with a list, or reports the failure.
Routine ABResMgr::get_newnest_vlist(WebRequest ncf, t_updates_prg prg, Delegate<void(Ptr<ab_vlist>)> cb) {
  const std::optional<std::string> wanted = ncf_read_line(ncf_line_type::nlt_ab_vlist_md5, ncf);
  const bool isCached = CachedListDigest() == wanted;
  const WebRequest source =
      WebRequest::Get(isCached ? to_www_path(vlist_rampath()) : vlist_urlpath(wanted.value_or("")));
  if (!isCached) ticker = [=] { prg(std::lerp(kListBegins, kBundlesBegin, source.Progress()), false, errcode::none); };
  co_await Finished(source);
  ticker = nullptr;

  ListReading reading(true, [=] {
    const bool genuine = !source.Failed() && calc_md5(source.Body()) == wanted;
    return genuine ? ab_vlist::read_from_zip(source.Body()) : nullptr;
  });
  co_await reading.Finish();
  const Ptr<ab_vlist> list = reading.Take();
  if (!list) {
    // The list on disk is replaced only below, so a bad one never takes the place of the list in use. One that came,
    // but damaged, is no fault of the connection, and is told apart from one that did not come.
    if (source.Failed()) {
      Log::Error("the version list did not arrive: {0}", source.Error());
      co_return prg(0, true, errcode::load_version_file_failed);
    }
    Log::Error("the version list {0} is damaged or cut short", wanted.value_or("(unnamed)"));
    co_return prg(0, true, errcode::md5_verify_failed);
  }
  if (!isCached && !TryWrite(vlist_rampath(), source.Body())) co_return prg(0, true, errcode::save_file_failed);
  cb(list);
}

Routine ABResMgr::DownloadUpdate(BundleRecords update_list, Ptr<download_listener> dl, t_updates_prg prg) {
  if (update_list.IsEmpty()) co_return prg(1, true, errcode::none);
  std::string name = "firstload";
  dl->safe_on_need_download(name, ab_rt::BytesToDownload(update_list));
  for (const auto download = StartRoutine(download_abs(update_list, dl, "", kUpdateConnections)); download;) {
    prg(std::lerp(kBundlesBegin, 1.0f, dl->prg), false, errcode::none);
    co_await WaitFrame();
  }
  prg(1, true, dl->err);
}

Routine ABResMgr::download_abs(BundleRecords abs, Ptr<download_listener> prgcb, std::string assetname, int maxconnect) {
  BundleDownload download(std::move(abs), std::move(prgcb), maxconnect);
  co_await download.Run(std::move(assetname));
}

Routine ABResMgr::start_bg_load(BundleRecords loadqueue, Ptr<download_listener> dl, int64_t total) {
  if (!dl) dl = null_dl;
  dl->continue_if_error = true;
  ABDownloadThread::limit_load = true;
  std::string name = "bgload";
  dl->safe_on_need_download(name, total);
  co_await download_abs(std::move(loadqueue), dl, "", 1);
}

}  // namespace kelm
