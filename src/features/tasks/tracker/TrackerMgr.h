// The step trackers of activities that the main screen's tracker shows beside the tasks: which stage each is at, the
// trade road's stage kept on the server across logins, and the two scheduled group activities while they run.
#pragma once

#include <cstdint>

#include "base/Dict.h"
#include "base/List.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace ProtoBuf {
class CGOperateLimitStageInfoRsp;
}

namespace kelm {

struct TrackerTrackerConfig;

// Each value is also the tracker table's row.
enum class TrackerType : int32_t {
  Runbusiness = 610100001,
  DuplicateMulti1 = 610110001,
  KillingActivity = 610110003,
  Plague = 610110004,
  EscortPerson = 610120001,
  EscortTeam = 610120002,
  Goblin = 610120003,
  Spirit = 610120004,
  Cloud = 610120005,
  LostCity = 610120006,
  TrackDuplicate = 610120007,
};

class TrackerMgr : public ISingleton<TrackerMgr>, public IModule {
 public:
  static constexpr int kRunbusinessLimitType = 7;  // the operate-limit type of the trade road's stage
  static constexpr int kPlagueActivity = 650201001;
  static constexpr int kDuplicateMulti1Activity = 650201002;
  static constexpr int kKillingMap = 530200001;

  bool Init() override { return true; }
  bool Reset() override { return true; }
  bool UnInit() override { return true; }

  Row<TrackerTrackerConfig> GetCurrentTrackerConfig(TrackerType type) const;
  // 0 when the tracker has no stage.
  int GetCurrentTrackerIndex(TrackerType type) const;
  void StartTracker(TrackerType type);
  void NextStepTracker(TrackerType type);
  void SetCurrentTracker(TrackerType type);
  bool IsLastTracker(TrackerType type) const;
  bool NextIsLastTracker(TrackerType type) const;
  void SetLastTracker(TrackerType type);
  void CompleteTracker(TrackerType type);
  void RequestOperate(TrackerType type, int index);
  void RequestAllOperate();
  void ResponseOperate(const ProtoBuf::CGOperateLimitStageInfoRsp& rsp);
  void ActivityStateUpdate(int id, bool isOpen, bool isFinished, int progress);
  void LoadSceneFinished();
  void LevelUp();
  void KillingActivityRetn();

  const Dict<TrackerType, int>& TrackerData() const { return trackerData; }

 private:
  friend class ISingleton<TrackerMgr>;
  TrackerMgr() = default;

  // The index of the last stage whose target is not empty, or -1.
  int LastStage(TrackerType type) const;
  void Show(TrackerType type, int stageIndex, const List<int>* progress = nullptr);

  Dict<TrackerType, int> trackerData;
  List<int> progressList;
};

}  // namespace kelm
