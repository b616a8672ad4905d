// The update at start-up: fetches the first package and the changed bundles behind the loading screen, asks before it
// spends carrier data, and turns failures into alerts. It stays for the whole run, with the start-up's texts.
#pragma once

#include <string>

#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "update/DLAlertUI.h"
#include "update/subpackage/SubPackageDownloadLsn.h"

namespace kelm {

// Each has its text in DynUpdate::UpdateContents.
enum class UpdateState {
  Begin,
  Copy,
  Loading,
  Decompress,
  LoadFinish,
  Finish,
  UpdateError,
  InitConfig,
  LoadingFirst,
  Checking,
};

class DynUpdate : public Component {
 public:
  // The places in errorContent.
  static constexpr int kPlatformFailed = 0;
  static constexpr int kDownloadFailed = 1;
  static constexpr int kReplacePackage = 2;

  static inline Ref<DynUpdate> msInst;

  // Ends in FinishRetn, or in an alert. With false it only finishes.
  void CheckVersion(bool check);

  // Looks at the network: every five seconds at most, unless `donow`.
  void ob_netstat(bool donow);
  bool isInWifi() const;
  bool isIn3G() const;

  const std::string& StateText(UpdateState state) const;
  const std::string& ErrorText(errcode err) const;
  // A DLError alert whose first button retries, and whose other quits.
  void OfferRetry(const std::string& text, Delegate<void()> retry);
  // The same for a login file that could not be fetched.
  void OfferFetchRetry(Delegate<void()> retry);
  // Says that a download has failed, and offers to quit.
  void DownloadRetry();

  // The line of the URL list to use.
  static int msWebURL();
  // "1.50K", "312.5b/s" and "5.00m".
  static std::string GetFileSize(int64_t bytes);
  static std::string GetSpeed(float bytesPerSecond);
  static std::string GetDLSizeDesc(int64_t bytes);
  // Hands a downloaded application package to Android's installer.
  static bool InstallAPK(const std::string& path);
  static std::string GetStreamingVersionPath();

  Ref<DLAlertUI> dlAlertUI;
  const Ptr<SubPackageDownloadLsn> firstPackageDLLsn = New<SubPackageDownloadLsn>();
  List<std::string> UpdateContents;
  List<std::string> resErrorContent;  // By errcode.
  List<std::string> wwwLoadErrorContent;
  List<std::string> errorContent;
  Delegate<void()> FinishRetn;

  // For developers: with outTest, the next two stand in for the network.
  bool outTest = false;
  bool wifi = true;
  bool is3G = false;
  bool isResPauseTest = false;  // Holds the background download until the player is in a scene.

 private:
  void OnCreated() override;
  void Update() override;

  void AskForFirstPackage(int64_t total, Delegate<void()> ok, Delegate<void()> cancel);
  void OnFirstPackageStage(int stat);
  void OnFirstPackageProgress(float prg, bool complete, errcode err, int speed);
  void StartRegularUpdate(int currentPriority, int targetPriority);
  void OnUpdateProgress(float prg, bool complete, errcode err);
  Routine Finish();
  void UptError(errcode err);

  void BeginDownload(int64_t size);
  void DownLoadAlert(int64_t size);
  void DownLoadNormalAlert(int64_t size);
  void AskConsent(DLAlertUI::DLAlertType type, int64_t size, Delegate<void()> agreed);
  void Resume();

  void ShowState(UpdateState state, float progress) const;
  void MeasureDownload(int64_t size);
  void Progress(float prg);

  Reachability curNR = Reachability::ReachableViaLocalAreaNetwork;
  double preGetNetStat = -1000;
  int64_t firstdownsize = 0;  // Of the download in the foreground.
  float firstPrg = 0;
  bool isDlShow = false;   // The player is being asked.
  bool isSet3G = false;    // Carrier data has been decided on for this download.
  bool isBegin = false;    // The first package is in.
  double fLoadTime = 0;    // When the size text was last written,
  int64_t lastLoaded = 0;  // and how much had come by then.
  UpdateState m_firstPackageState = UpdateState::LoadingFirst;
  float m_firstPackageProgress = 0;
};

}  // namespace kelm
