// ABResMgr: choosing a resource service, and asking it for the current version.
#include "base/Checked.h"
#include "base/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/scene/Clock.h"
#include "resources/ABResMgr.h"

namespace kelm {
namespace {

using enum ncf_line_type;

constexpr int kOldestUsableVersion = 2;
constexpr size_t kShortestUrlList = 3;
// Where a package newer than its service looks next, if the list is that long.
constexpr int kPreviewLine = 2;
constexpr double kSecondsPerTimeStep = 20;

std::string LineOf(ncf_line_type line, const WebRequest& file) {
  return ResLocations::ncf_read_line(line, file).value_or("");
}

std::optional<int> NumberOf(ncf_line_type line, const WebRequest& file) { return ParseInt(LineOf(line, file)); }

}  // namespace

Routine ABResMgr::read_res_urls(read_res_urls_cmpt cb) {
  errcode result = errcode::none;
  co_await CheckVersion(result);
  cb(result);
}

// A package without a version-check file or a URL list runs without a service.
Routine ABResMgr::CheckVersion(errcode& result) {
  const int chosenLine = std::max(spec_res_url_idx, 0);
  const WebRequest own = ReadFromPackage(kVersionCheckName);
  co_await Finished(own);
  if (own.Failed()) co_return;
  gamever_rom = LineOf(nlt_game_ver, own);
  codever_rom = LineOf(nlt_cf_vlist_md5, own);
  globalver_rom = LineOf(nlt_global_ver, own);
  if (const auto version = ParseInt(globalver_rom); !version || *version < kOldestUsableVersion) {
    result = version ? errcode::pkg_need_update : errcode::load_version_file_failed;
    co_return;
  }

  const WebRequest urlList = ReadFromPackage(kUrlListName);
  co_await Finished(urlList);
  const std::string urls = www_text(urlList).value_or("");
  if (urls.size() < kShortestUrlList) co_return;
  co_await AskVersionService(SplitLines(urls), chosenLine);
  if (!r_ncf) {
    result = errcode::load_version_file_failed;
    co_return;
  }
  if (chosenLine == 0 && IsServiceOlder()) r_ncf = own;
  gamever_url = LineOf(nlt_game_ver, r_ncf);
  if (IsCodeOutdated()) result = errcode::pkg_need_update;
}

// Leaves the answer in r_ncf, or nothing if there is none that can be used.
Routine ABResMgr::AskVersionService(List<std::string> urls, int chosenLine) {
  for (int line = chosenLine;;) {
    set_res_url(urls, line);
    const WebRequest answer = new_ncf_www(ncf_fname);
    co_await Finished(answer);
    // A line that was asked for is taken without a look at its version.
    const bool usable = !answer.Failed() && (chosenLine != 0 || NumberOf(nlt_global_ver, answer));
    r_ncf = usable ? answer : WebRequest();
    if (!usable || line != 0 || urls.Count() == 1 || !IsServiceOlder()) co_return;
    line = std::min(urls.Count() - 1, kPreviewLine);
  }
}

bool ABResMgr::IsServiceOlder() const { return NumberOf(nlt_global_ver, r_ncf) < ParseInt(globalver_rom); }

bool ABResMgr::IsCodeOutdated() const {
  const auto own = ParseInt(codever_rom);
  const auto newest = NumberOf(nlt_cf_vlist_md5, r_ncf);
  return Application::Platform() == PlatformKind::Ios && own && newest && *own < *newest;
}

Routine ABResMgr::has_updates(t_has_updates_cb cb) {
  if (resurl.size() <= 1) co_return cb(false, errcode::none);
  const WebRequest answer = new_ncf_www(ncf_fname);
  co_await Finished(answer);
  if (answer.Failed()) co_return cb(false, errcode::load_version_file_failed);
  cb(CachedListDigest() != ncf_read_line(nlt_ab_vlist_md5, answer), errcode::none);
}

// A list that cannot be read is as good as none.
std::optional<std::string> ABResMgr::CachedListDigest() {
  std::optional<std::string> digest;
  Guarded("version list", [&] { digest = safe_calc_md5(vlist_rampath()); });
  return digest;
}

bool ABResMgr::shift_res_url(int idx) {
  spec_res_url_idx = idx;
  try {
    return NativeBridge::Call<int64_t>(NativeBridge::kActivity, "shift_res_url", {int64_t{idx}}) == 1;
  } catch (const NativeError&) {
    return false;
  }
}

WebRequest ABResMgr::new_ncf_www(const std::string& ncfname, const std::string& url) {
  const DateTime firstStep(2018, 5, 7, 11, 21, 0);
  ByteWriter body;
  body.Write<int32_t>(RoundToInt((Clock::Now() - firstStep).TotalSeconds() / kSecondsPerTimeStep));
  body.WriteBytes(AsBytes(ncfname));
  return WebRequest::Post((url.empty() ? cur_ncf_url : url) + "/ncf", std::string(AsText(body.View())));
}

std::optional<ByteSpan> ABResMgr::www_bytes(const WebRequest& tw) {
  if (!tw || tw.Failed()) return std::nullopt;
  return tw.Body();
}

std::optional<std::string> ABResMgr::www_text(const WebRequest& tw) {
  if (!tw || tw.Failed()) return std::nullopt;
  return tw.Text();
}

void ABResMgr::post(std::string datas, const std::string& url) { WebRequest::Post(url, std::move(datas)); }

int ABResMgr::get_res_time_stamp() { return RoundToInt((Clock::Now() - DateTime(2017, 1, 1, 8)).TotalSeconds()); }

void ABResMgr::ShowEngineView() {
  try {
    NativeBridge::Call(NativeBridge::kActivity, "showEngineView");
  } catch (const NativeError&) {
    // Only Android has a view that can be behind another.
  }
}

}  // namespace kelm
