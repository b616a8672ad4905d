// The entries of the main screen's tracker, in the panel's order, and which of them is selected: one per task, the
// dungeon's pursuit, and the step trackers of activities. Writers raise a pending update; the list is rebuilt at most
// once a frame, from the task manager's tick.
#pragma once

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class MainTrackerData;

enum class TrackState { None, CanSumbit };

class MainTrackerMgr : public ISingleton<MainTrackerMgr>, public IModule {
 public:
  bool Reset() override;

  // The running automatic task, else the entry the player selected; 0 for none.
  static int selectId();
  static void selectId(int id);
  // Selects the entry, stops the automatic fight and hands a task to the automatic run.
  static void SetSelectData(const Ptr<MainTrackerData>& entry);
  // Clears the selection and ends the task action, but not the current move.
  static void clearSelectData(bool cleartask);
  // The place of the last entry with that id, or -1.
  static int indexOf(const List<Ptr<MainTrackerData>>& entries, int64_t id);

  // 1 refreshes the shown rows, 2 rebuilds the list; a lower level never replaces a higher one.
  void SetUpdateState(int level);
  // The frame's step: true when an update was delivered.
  bool _Update();
  void UpdateData();

  // Activity entries, by the row of the tracker table.
  void InitTracker(int trackerid, int stageIndex, const List<int>* progress, const List<int>* targetList,
                   const List<int>* targetCount, Delegate<void()> clickDel, TrackState state, int totalTime,
                   uint32_t beginTime);
  void UpdateTracker(int trackerid, int stageIndex, int targetIndex, int num, int targetcount, TrackState state);
  void RemoveTracker(int trackerid);
  int GetCurStage(int trackerid) const;
  Ptr<MainTrackerData> GetTaskTrackerID(int trackerid);
  Ptr<MainTrackerData> getThird(int id);
  void RemoveThird(int id);
  void RemoveData(const Ptr<MainTrackerData>& entry);
  void Clear();
  void ClearTracker();
  static std::string GetStringFromState(TrackState state);

  int updateState = 0;
  List<Ptr<MainTrackerData>> data;     // the activity entries
  List<Ptr<MainTrackerData>> resData;  // what the panel binds, in order
  Dict<int, int> trackerDict;          // tracker row to entry id

  static inline int i = 1;  // the next activity entry's id
  // 1 while the player's last selection was a task, 2 for another kind, 0 once consumed.
  static inline int selectType = 0;

 private:
  friend class ISingleton<MainTrackerMgr>;
  MainTrackerMgr() = default;

  void updateAllTracker();

  static inline int _selectId = 0;
  List<Ptr<MainTrackerData>> _temp;
};

}  // namespace kelm
