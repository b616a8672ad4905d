#include "resources/download/BundleDownload.h"

#include "base/Checked.h"
#include "core/Log.h"
#include "resources/download/ABDownloadThread.h"
#include "resources/storage/ResLocations.h"

namespace kelm {
namespace {

using Schedule = download_listener::e_schedule;

constexpr int kAttempts = 3;
constexpr int64_t kLeastReportedBytes = 2;

// Another download that wants the same bundle shares its loader.
void EnsureLoader(ab_rt& record) {
  if (record.loader || record.dt != dirtype::url) return;
  record.loader = New<file_wwwloader>(record.getfullpath(), ResLocations::abfpath_inram(record), record.md5,
                                      record.size, kAttempts);
  record.loader->quiet = !record.damage.empty();
  ABDownloadThread::Add(record.loader);
}

// Nothing while the bundle is on its way. A finished loader is detached. A bundle that is fetched again because its
// bytes were damaged ends the line that says so, and its failure is then logged there alone.
std::optional<errcode> TakeResult(ab_rt& record, bool& told) {
  told = false;
  if (record.dt != dirtype::url) return errcode::none;
  if (!record.loader->isDone) return std::nullopt;
  const Ptr<file_wwwloader> loader = std::exchange(record.loader, nullptr);
  const errcode result = loader->berror;
  if (result == errcode::none) record.dt = dirtype::ram;
  if (!record.damage.empty()) {
    Log::Error("{0}; {1}", std::exchange(record.damage, {}),
               result == errcode::none ? "it was fetched again" : "it cannot be fetched again: " + loader->failure);
    told = true;
  }
  return result;
}

}  // namespace

BundleDownload::BundleDownload(BundleRecords abs, Ptr<download_listener> listener, int maxconnect)
    : m_records(std::move(abs)),
      m_listener(std::move(listener)),
      m_total(ab_rt::BytesToDownload(m_records)),
      loaders(BundleRecords::Filled(std::max(maxconnect, 1))) {}

BundleDownload::~BundleDownload() { CancelTransfers(); }

Routine BundleDownload::Run(std::string assetname) {
  m_listener->reset();
  if (m_total == 0) co_return;
  m_listener->ab_owner = assetname;
  m_listener->safe_on_begin(m_total);
  co_await WaitOutPause();
  if (IsAborted()) {
    error = errcode::usr_abort_download;
  } else {
    co_await Transfer();
  }
  CancelTransfers();
  if (error == errcode::none) {
    m_listener->safe_on_progress(1);
    if (m_skippedAny) error = errcode::load_file_failed;
  }
  m_listener->safe_on_cmpt(error);
}

Routine BundleDownload::Transfer() {
  for (;;) {
    for (Ptr<ab_rt>& slot : loaders) {
      // A slot that comes free is filled in the same frame.
      while (Fill(slot)) {
        bool told = false;
        const std::optional<errcode> result = TakeResult(*slot, told);
        if (!result) break;
        co_await Settle(std::exchange(slot, nullptr), *result, told);
        if (error != errcode::none) co_return;
      }
    }
    if (!loaders.Exists([](const Ptr<ab_rt>& slot) { return static_cast<bool>(slot); })) co_return;
    ReportProgress();
    co_await WaitFrame();
  }
}

// False if the slot is empty and no bundle is left for it.
bool BundleDownload::Fill(Ptr<ab_rt>& slot) {
  for (; !slot && idx < m_records.Count(); ++idx) {
    if (m_records[idx]->dt == dirtype::url) slot = m_records[idx];
  }
  if (slot) EnsureLoader(*slot);
  return static_cast<bool>(slot);
}

// Sets `error` if the download is to stop here. `told` if the bundle's failure has been logged already.
Routine BundleDownload::Settle(Ptr<ab_rt> record, errcode result, bool told) {
  if (result == errcode::none) {
    loaded_total += record->size;
    co_await WaitOutPause();
    if (IsAborted()) error = errcode::usr_abort_download;
    co_return;
  }
  if (result == errcode::load_file_failed) {
    Guarded("download listener", [&] { m_listener->on_download_err_check_if_retry(); });
    co_await WaitOutPause();
    if (!IsAborted()) {
      // Fetching it again here would never end with a listener that resumes by itself.
      m_skippedAny = true;
      co_return;
    }
  }
  error = result;
  if (!told) Log::Error("download ab failed:={0}", record->name);
}

Routine BundleDownload::WaitOutPause() {
  while (m_listener->schedule == Schedule::pause) co_await WaitFrame();
}

bool BundleDownload::IsAborted() const { return m_listener->schedule == Schedule::abort; }

void BundleDownload::ReportProgress() {
  int64_t current = loaded_total;
  for (const Ptr<ab_rt>& slot : loaders) {
    if (slot && slot->loader) current += TruncateToInt(static_cast<double>(slot->loader->progress) * slot->size);
  }
  if (current - pre_loaded < kLeastReportedBytes) return;
  pre_loaded = current;
  m_listener->safe_on_progress(static_cast<float>(static_cast<double>(current) / m_total));
}

void BundleDownload::CancelTransfers() {
  for (Ptr<ab_rt>& slot : loaders) {
    if (slot && slot->loader) std::exchange(slot->loader, nullptr)->Dispose();
    slot = nullptr;
  }
}

}  // namespace kelm
