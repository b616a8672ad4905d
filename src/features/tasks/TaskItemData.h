// One task as the client holds it: an accepted one built from the server's record, or one the client found it can
// offer. It joins the task's rows, its conditions with their progress, its entry in the main screen's tracker and, for
// a task of a category, the category. Its id as a DataItem is its dynamic id.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/collections/DataItem.h"
#include "features/tasks/enumTaskStatus.h"

namespace ProtoBuf {
class CItemInfo;
}

namespace kelm {

struct TaskComplex;
struct TaskDataConfig;
struct TaskchapterConfig;
struct TaskdynamicTaskConfig;
class MainTrackerData;
class SceneSprite;
class TaskDynamicByType;

// The accept and submit modes of a row (`recetype`, `subtype`).
enum class enumTask_recetype { auto_ = 1, panel = 2, npc = 3 };
enum class enumTaskSubmitType { auto_ = 1, panel = 2, npc = 3 };
enum class enumTaskType { main = 1, branch = 2, loop = 3, everyday = 4 };
enum class enumTaskUIShow { None, TaskRece, TaskCond, TaskCom, IdleDlg, MultDlg };
enum class enumTaskCommitType { auto_ = 1, npc = 2, plane = 3 };
enum class enumTaskDefaultAwardType {
  exp = 1,
  gold = 2,
  diamond = 3,
  credit = 4,
  contribution = 5,
  military = 6,
  integral = 7
};
enum class enumTaskOptionalAwardType { item = 1, equip = 2, pet = 3, still = 4, function = 5, constant = 6, task = 7 };

class TaskItemData : public DataItem {
 public:
  TaskItemData();

  Row<TaskDataConfig> config;
  Row<TaskchapterConfig> configChapter;  // an empty row when the chapter is missing
  uint64_t accepttime = 0;
  float awardRatio = 1;  // multiplies the attribute rewards shown
  int quality = 1;
  List<Ptr<TaskComplex>> needConds;  // the conditions, with their progress
  Ptr<MainTrackerData> mainTracker;
  Ptr<TaskDynamicByType> progressData;  // the category; none for a task of the quest file
  List<Ref<SceneSprite>> m_maps;        // per condition, the object it made on the map
  Row<TaskdynamicTaskConfig> dynamic;   // the category row; none for a task of the quest file
  int dynamicId = -1;                   // the server's id of the task, also its DataItem id

  enumTaskStatus status() const { return _status; }
  // Also sets the tracker entry's state text.
  void status(enumTaskStatus value);
  bool isget() const { return _status != enumTaskStatus::CanGet; }
  // The category of a dynamic task, else the row's type: 1 main, 2 branch, 101..111 the categories.
  int taskType() const;
  int fly() const;
  // The NPC at which the task is handed in, or 0.
  int subnpcId() const;
  bool campchangeRemove() const;
  // Blocked while the player's level is below the task's.
  bool CanNot() const;
  std::string GetTaskName() const;
  std::string ToString() const;
  bool canShowInTaskUI() const { return false; }

  // Building.
  void _updateReceCond();
  void SetConfig(const Row<TaskDataConfig>& row);
  void execCondCount(int count);
  // A null list takes the conditions from the row.
  void SetConds(const List<ProtoBuf::CItemInfo>* conds);
  void SetCondsDef();

  // Tracker texts.
  static void trackerSet(TaskComplex& condition, const std::string* text);
  static void trackerSet(std::string& text, TaskComplex& condition);
  void execCondTracker();
  void UpdateMainTracker();
  void UpdateCondTracker();
  void execMaintracker();
  void LevelUp();

  // Reactions to the server's records; first is true when the status changed.
  void onChange(bool first, bool none);
  void onGet(bool first);
  void onComplete(bool first);
  void onFailed(bool first, bool isremove);
  void onSubmit();
  void onGiveUp();

  bool relationID(int configId) const;
  bool MoveUpdate();
  int getIconSign(int npcId);
  int getIconSign(int npcId, int& signLevel);
  void checkMapCreat();
  static std::string __s(const std::string& text);

  // Actions. A request leaves through TaskNet; the status changes only when the server's record comes.
  Ptr<TaskComplex> GetNeedTrackLogic() const;
  // The first requirement that fails, or none.
  Ptr<TaskComplex> CanGet() const;
  Ptr<TaskComplex> GetReceCond(int receType) const;
  bool CanChange(int id);
  bool CanPutRewardsIntoBag(bool showMsg);
  bool _canGiveUp();
  bool TryGet();
  bool TrySubmit(int index, bool checkBag, bool fromTaskUI);
  bool TryGiveUp();
  // The condition that took the change, or none.
  Ptr<TaskComplex> TryChange(int id);
  void ToPlane();
  // The tracker entry's selection: starts the task action, which comes back to DoTracker.
  void DoTrackerQueue(const Ptr<MainTrackerData>& entry);
  // Follows the condition of that index; -1 for the next unfinished one.
  void DoTracker(int index);
  void autoTracker();
  void tryAutoSubmit();
  void TryFailed();
  void AfterCondDlg(int id);

 private:
  enumTaskStatus _status = enumTaskStatus::None;
};

}  // namespace kelm
