// Steers the downloads that a minimum install makes during play: the rest of the package in the background, and single
// bundles as they are needed. They run on wifi, and wait for the player's consent on carrier data.
#pragma once

#include <optional>

#include "base/List.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"
#include "update/subpackage/SubPackageDownloadLsn.h"

namespace kelm {

class BagItem;
class SubPackageUI;

// Hears whether the player goes on with the download.
using SubPackageLsn = Delegate<void(bool isContinue)>;

class SubPackageParam : public IWinParam {
 public:
  enum class Type { Offer, Reward, Retry };

  Type type = Type::Offer;
  bool isSceneLoad = false;
  SubPackageLsn subPackageLsn;
};

class SubPackageMgr : public ISingleton<SubPackageMgr>, public IModule {
 public:
  enum class SubPackageRetnType { Cmpt, RecvedReward, UpdateState };
  // The argument of enumGameEvent::SubPackage.
  struct SubPackageRetnObj : Object {
    SubPackageRetnType type = SubPackageRetnType::Cmpt;
  };

  // For the start-up: the first before the update, the second after it.
  void InitLsn();
  void InitData();

  void Update() override;
  void PlayerFirstEnterScene();
  void LevelUp(uint32_t level, bool firstEnter);
  void SceneLoadFinish();
  void Clear();

  // Before a scene change that needs a download. Answers at once if there is nothing to ask.
  void Check3G(SubPackageLsn sysLsn);
  void OpenPackageUI(const Ptr<IWinParam>& winParam);
  bool IsOpenPackage() const;
  bool isShowDownOnMain();

  bool isDownLoaded();
  void SetDownLoaded(bool downloaded);
  bool isPause() const;
  void PauseDownload(bool pause);
  void AbortCur();
  // The player has stopped a download that the scene still waits for.
  bool IsSceneLoadAborted() const;

  const List<Ptr<BagItem>>& RewardList();
  void SendRecvReward();
  void RecvRewardRsp();

  const Ptr<SubPackageDownloadLsn> allPackageDLLsn = New<SubPackageDownloadLsn>();
  const Ptr<SubPackageDownloadLsn> onePackageDLLsn = New<SubPackageDownloadLsn>();
  bool isMiniPackage = false;
  bool isRecvReward = false;

  // The background download, in bytes and bytes a second.
  float CurPrg = 0;
  float CurSpeed = 0;
  int64_t CurLeftDownloadSize = 0;
  int64_t allDownloadSize = 0;
  Delegate<void(float prg, float speed, int64_t left, int64_t all)> dlProgressLsn;

 private:
  void FollowNetwork();
  void ScheduleBoth(download_listener::e_schedule schedule);
  void Ask(SubPackageParam::Type type, bool isSceneLoad, SubPackageLsn answer = nullptr);
  static void Announce(SubPackageRetnType type);

  void OneDlBegin(int64_t size);
  void DownloadRetry();
  void AllDLBegin(int64_t size);
  void AllDLProgress(float prg);
  void AllDLCmpt(errcode err);

  Ref<SubPackageUI> packageUI;
  List<Ptr<BagItem>> rewardList;
  std::optional<int> downloadValue;
  bool isInit = false;  // The player has entered a scene.
  bool isLast3G = false;
  bool isSelfStop = false;
  bool isLoadSceneAbort = false;
  bool isLevel30 = false;      // A level check is pending.
  bool isLevel30Tips = false;  // The offer has been made in this login.
  bool m_levelCheckIsFirstEnter = false;
  int64_t lastLeftDownloadSize = 0;
  double lastTime = 0;
};

}  // namespace kelm
