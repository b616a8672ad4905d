/*
 * Runs the start-up update as a chain of callbacks: CheckVersion requests the first package, its
 * completion leads to StartRegularUpdate, and the end of that download to Finish, which calls
 * FinishRetn. Errors leave the chain through UptError and an alert, whose retry enters
 * CheckVersion again. Once the first package is in, Update watches the network and pauses or
 * resumes firstPackageDLLsn through its schedule. MeasureDownload sets the size and the starting
 * point from which Progress works out the size text, so it has to come first for each download.
 */
#include "update/DynUpdate.h"

#include "app/Game.h"
#include "base/Checked.h"
#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LoginMgr.h"
#include "resources/ABResMgr.h"
#include "update/SubPackageMgr.h"

namespace kelm {
namespace {

using AlertKind = DLAlertUI::DLAlertType;
using Schedule = download_listener::e_schedule;

constexpr double kKibibyte = 1024;
constexpr double kMebibyte = 1024 * 1024;
// Less than this is downloaded without a question.
constexpr int64_t kLargeDownload = 5 * 1024 * 1024;
constexpr int kLeastIosMegabytes = 1945;
constexpr int kVerifyingStage = 1;
// The transfer's share of the first package's progress.
constexpr float kTransferShare = 0.7f;
constexpr double kNetworkSampleSeconds = 5;
constexpr double kSizeTextSeconds = 0.5;
constexpr float kFinishDelaySeconds = 0.1f;

// A device that reports 0 or 1 does not know.
bool LacksMemory() {
  const int megabytes = Device::Facts().memoryMegabytes;
  // Only iOS is held to the limit: 1944 is refused, 1945 goes on.
  return Application::Platform() == PlatformKind::Ios && megabytes > 1 && megabytes < kLeastIosMegabytes;
}

std::string TwoDecimals(double value, std::string_view unit) {
  return fmt::format("{:.2f}{}", RoundHalfEven(value * 100) / 100, unit);
}

void QuitOnFirstButton(AlertKind, int button) {
  if (button == DLAlertUI::kFirstButton) Game::ExitApplication(true);
}

DLAlertUI::DLAlertCallback GoOnOrQuit(Delegate<void()> goOn) {
  // Any answer but the first button quits, and that includes kNoButton.
  return [goOn](AlertKind, int button) { button == DLAlertUI::kFirstButton ? goOn() : Game::ExitApplication(true); };
}

}  // namespace

COMPONENT(DynUpdate, Component,
          FIELDS(dlAlertUI, UpdateContents, resErrorContent, wwwLoadErrorContent, errorContent, outTest, wifi, is3G,
                 isResPauseTest));

void DynUpdate::OnCreated() {
  msInst = this;
  // These handlers serve the listener that StartRegularUpdate hands to ABResMgr; the first package
  // reports through callbacks of its own.
  firstPackageDLLsn->beginLsn = {this, &DynUpdate::BeginDownload};
  firstPackageDLLsn->prgLsn = {this, &DynUpdate::Progress};
  firstPackageDLLsn->downloadRetryLsn = {this, &DynUpdate::DownloadRetry};
}

// The update, step by step.

void DynUpdate::CheckVersion(bool check) {
  Log::Info("CheckVersion check={0}", check);
  LoadingMgr::Inst().SetLoadFileProgressParams();
  ShowState(UpdateState::Begin, 0);
  if (!check) {
    StartRoutine(Finish());
    return;
  }
  if (LacksMemory()) return dlAlertUI->Show(AlertKind::MemoryExit, &QuitOnFirstButton);

  // A retry passes here as well, so the size, stage and progress of the failed attempt are
  // cleared.
  MeasureDownload(0);
  m_firstPackageState = UpdateState::LoadingFirst;
  m_firstPackageProgress = 0;
  ABResMgr::inst->try_dl_first_pkgres({this, &DynUpdate::OnFirstPackageProgress},
                                      {this, &DynUpdate::OnFirstPackageStage}, {this, &DynUpdate::AskForFirstPackage});
}

void DynUpdate::AskForFirstPackage(int64_t total, Delegate<void()> ok, Delegate<void()> /*cancel*/) {
  ShowState(m_firstPackageState, 0);
  // The lambda holds copies of the size and of ok, because it may run only when the player
  // answers, long after this method has returned.
  const auto begin = [this, total, ok] {
    MeasureDownload(total);
    ok();
  };
  if (total < kLargeDownload) return begin();
  AskConsent(AlertKind::DLFirst, total, begin);
}

void DynUpdate::OnFirstPackageStage(int stat) {
  m_firstPackageState = stat == kVerifyingStage ? UpdateState::Checking : UpdateState::Decompress;
  ShowState(m_firstPackageState, m_firstPackageProgress);
}

void DynUpdate::OnFirstPackageProgress(float prg, bool complete, errcode err, int /*speed*/) {
  // The package's progress also covers the stages after the transfer, which ends at 0.7. An
  // overall 0.35 therefore means 0.35 / 0.7, half of the bytes; in later stages the size text
  // counts as full, while the bar goes on with the overall value.
  Progress(m_firstPackageState == UpdateState::LoadingFirst ? std::min(prg / kTransferShare, 1.0f) : 1);
  m_firstPackageProgress = prg;
  ShowState(m_firstPackageState, prg);
  // An error ends the chain here even if the call also says complete.
  if (err != errcode::none) return UptError(err);
  if (!complete) return;
  // From now on Update watches the network.
  isBegin = true;
  StartRoutine(ABResMgr::inst->is_minpkg({this, &DynUpdate::StartRegularUpdate}));
}

void DynUpdate::StartRegularUpdate(int /*currentPriority*/, int targetPriority) {
  SubPackageMgr& rest = SubPackageMgr::Inst();
  rest.isMiniPackage = targetPriority < ABResMgr::kFullPriority;
  // The flag and the priority can differ: a mini package whose rest was already downloaded is
  // still marked as mini, but is updated at full priority.
  const int priority = rest.isDownLoaded() ? ABResMgr::kFullPriority : targetPriority;
  ABResMgr::inst->updates({this, &DynUpdate::OnUpdateProgress}, priority, firstPackageDLLsn, rest.allPackageDLLsn);
}

void DynUpdate::OnUpdateProgress(float prg, bool complete, errcode err) {
  if (err != errcode::none) return UptError(err);
  ShowState(UpdateState::Loading, complete ? 1 : prg);
  if (complete) StartRoutine(Finish());
}

Routine DynUpdate::Finish() {
  co_await WaitRealSeconds(kFinishDelaySeconds);
  // Play may have fetched the last bundles one by one, and then no background download is left to report the end.
  SubPackageMgr& rest = SubPackageMgr::Inst();
  // Completion alone is not enough: with an error the rest must not be marked as downloaded.
  const bool nothingLeft = rest.allPackageDLLsn->iscmpt && rest.allPackageDLLsn->err == errcode::none;
  if (rest.isMiniPackage && nothingLeft) rest.SetDownLoaded(true);
  FinishRetn();
}

// Failures.

void DynUpdate::UptError(errcode err) {
  // A cancelled update ends without an alert, and FinishRetn is not called.
  if (err == errcode::update_cancelled) return;
  if (err != errcode::cdn_res_version_err) return OfferRetry(ErrorText(err), [this] { CheckVersion(true); });

  // This service is of no use, so the next start takes the other.
  LoginMgr::Inst().SetSrvChg(true);
  // msWebURL reads this flag when the alert is answered, so shift_res_url is then given 1.
  // Whatever the button, the game quits afterwards.
  GlobalSettings::resIsLocal = true;
  const auto switchAndQuit = [](AlertKind, int) {
    ABResMgr::inst->shift_res_url(msWebURL());
    Game::ExitApplication(true);
  };
  dlAlertUI->Show(AlertKind::DLError, switchAndQuit, {ErrorText(err)});
}

void DynUpdate::OfferRetry(const std::string& text, Delegate<void()> retry) {
  dlAlertUI->Show(AlertKind::DLError, GoOnOrQuit(std::move(retry)), {text});
}

void DynUpdate::OfferFetchRetry(Delegate<void()> retry) { OfferRetry(wwwLoadErrorContent.First(), std::move(retry)); }

void DynUpdate::DownloadRetry() {
  dlAlertUI->Show(AlertKind::Error, &QuitOnFirstButton, {errorContent[kDownloadFailed]});
}

const std::string& DynUpdate::ErrorText(errcode err) const {
  const int index = static_cast<int>(err);
  // A code without a text of its own falls back to the first entry, so the list needs at least
  // one.
  return resErrorContent[resErrorContent.HasIndex(index) ? index : 0];
}

// The network, and carrier data.

void DynUpdate::ob_netstat(bool donow) {
  if (!Application::IsMobile()) {
    // Other platforms count as a local network, so outside of outTest they are not asked about
    // carrier data.
    curNR = Reachability::ReachableViaLocalAreaNetwork;
  } else if (donow || Clock::RealTime() - preGetNetStat > kNetworkSampleSeconds) {
    // The time starts at -1000, so the first look does not have to wait out the five seconds.
    preGetNetStat = Clock::RealTime();
    curNR = Device::Network();
  }
}

bool DynUpdate::isInWifi() const { return outTest ? wifi : curNR == Reachability::ReachableViaLocalAreaNetwork; }

bool DynUpdate::isIn3G() const { return outTest ? is3G : curNR == Reachability::ReachableViaCarrierDataNetwork; }

void DynUpdate::Update() {
  if (!isBegin) return;
  ob_netstat(false);
  if (firstdownsize == 0) return;
  // DownLoadAlert sets isSet3G, which keeps this from asking again in every frame.
  if (isIn3G() && !isSet3G) {
    firstPackageDLLsn->schedule = Schedule::pause;
    // Only what is left counts: 20 MiB at 0.75 leaves 5 MiB and asks, while at 0.8 about 4 MiB are
    // left and the download resumes without a question.
    DownLoadAlert(TruncateTo<int64_t>(firstdownsize * (1.0 - firstPrg)));
  }
  // An open question is not overruled by Wi-Fi. Clearing isSet3G makes a later fall back to
  // carrier data count as a new decision.
  if (!isDlShow && isInWifi() && firstPackageDLLsn->IsPaused()) {
    isSet3G = false;
    Resume();
  }
}

void DynUpdate::BeginDownload(int64_t size) {
  // A sample up to five seconds old could miss a change to carrier data, so the network is looked
  // at afresh.
  ob_netstat(true);
  MeasureDownload(size);
  isIn3G() ? DownLoadAlert(size) : Resume();
}

void DynUpdate::DownLoadAlert(int64_t size) {
  isSet3G = true;
  size < kLargeDownload ? Resume() : DownLoadNormalAlert(size);
}

// An earlier download may have left the listener running.
void DynUpdate::DownLoadNormalAlert(int64_t size) {
  firstPackageDLLsn->schedule = Schedule::pause;
  AskConsent(AlertKind::DLWifi, size, {this, &DynUpdate::Resume});
}

void DynUpdate::AskConsent(AlertKind type, int64_t size, Delegate<void()> agreed) {
  // While this is set, Update does not resume the download behind the alert. It is cleared before
  // agreed runs.
  isDlShow = true;
  const auto goOn = [this, agreed] {
    isDlShow = false;
    agreed();
  };
  dlAlertUI->Show(type, GoOnOrQuit(goOn), {GetDLSizeDesc(size)});
}

void DynUpdate::Resume() { firstPackageDLLsn->schedule = Schedule::download; }

// What the loading screen says.

const std::string& DynUpdate::StateText(UpdateState state) const { return UpdateContents[static_cast<int>(state)]; }

void DynUpdate::ShowState(UpdateState state, float progress) const {
  LoadingMgr::Inst().SetProgress(progress);
  LoadingMgr::Inst().SetDesc(StateText(state));
}

void DynUpdate::MeasureDownload(int64_t size) {
  firstdownsize = size;
  firstPrg = 0;
  lastLoaded = 0;
  fLoadTime = Clock::RealTime();
}

void DynUpdate::Progress(float prg) {
  // Kept on every call, even when the text is not rewritten, because Update works out the
  // remaining bytes from it.
  firstPrg = prg;
  if (firstdownsize < 1) return LoadingMgr::Inst().SetFileSizeDesc("");
  const double seconds = Clock::RealTime() - fLoadTime;
  // Returning without touching fLoadTime lets the interval grow, so the speed covers the whole
  // time since the last text.
  if (seconds < kSizeTextSeconds) return;

  const auto loaded = TruncateTo<int64_t>(static_cast<double>(firstdownsize) * prg);
  // If 10 MiB go from 0.25 to 0.5 in one second, 2.5 MiB have come, and the text reads
  // "5.00M/10.00M(2.50M/S)". Progress that falls back shows a speed of 0, not a negative one.
  const auto speed = static_cast<float>(std::max<int64_t>(loaded - lastLoaded, 0) / seconds);
  lastLoaded = loaded;
  fLoadTime = Clock::RealTime();
  LoadingMgr::Inst().SetFileSizeDesc(
      fmt::format("{}/{}({})", GetFileSize(loaded), GetFileSize(firstdownsize), GetSpeed(speed)));
}

std::string DynUpdate::GetFileSize(int64_t bytes) {
  // Below 1024 the number stands without a unit: 1023 gives "1023", 1024 gives "1.00K".
  if (bytes < kKibibyte) return std::to_string(bytes);
  return bytes < kMebibyte ? TwoDecimals(bytes / kKibibyte, "K") : TwoDecimals(bytes / kMebibyte, "M");
}

std::string DynUpdate::GetSpeed(float bytesPerSecond) {
  const double speed = bytesPerSecond;
  if (speed < kKibibyte) return fmt::format("{:.1f}b/s", speed);
  return speed < kMebibyte ? TwoDecimals(speed / kKibibyte, "K/S") : TwoDecimals(speed / kMebibyte, "M/S");
}

std::string DynUpdate::GetDLSizeDesc(int64_t bytes) {
  // There is no step for plain bytes here: 512 gives "0.50k".
  return bytes < kMebibyte ? TwoDecimals(bytes / kKibibyte, "k") : TwoDecimals(bytes / kMebibyte, "m");
}

// The host.

int DynUpdate::msWebURL() { return GlobalSettings::resIsLocal ? 1 : 0; }

bool DynUpdate::InstallAPK(const std::string& path) {
  constexpr char kIntent[] = "android.content.Intent";
  try {
    const NativeValue file = NativeBridge::Call("android.net.Uri", "fromFile", {path});
    // The action, the data and its type, the flags, and the package and class of the component to start.
    NativeBridge::Call(NativeBridge::kActivity, "startActivity",
                       {NativeBridge::Call(kIntent, "ACTION_VIEW"), file, "application/vnd.android.package-archive",
                        NativeBridge::Call(kIntent, "FLAG_ACTIVITY_NEW_TASK"), "com.android.packageinstaller",
                        "com.android.packageinstaller.PackageInstallerActivity"});
    // True means that the installer was started, not that the package was installed.
    return true;
  } catch (const NativeError& error) {
    Log::Error("Error:{0} -- DynUpdate::InstallAPK", error.what());
    return false;
  }
}

// The part after the exclamation mark is a path inside the package archive, not a folder on the
// device.
std::string DynUpdate::GetStreamingVersionPath() { return "jar:file://" + Application::PackageFolder() + "!/assets"; }

}  // namespace kelm
