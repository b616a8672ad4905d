// What every task category shares: the count of the period and its limit, the category rows and the one for the
// player's level, the tasks on offer, and the hooks that a task calls on its category. A category announces itself in
// its own file, and the container makes it once:
//
//   TASK_CATEGORY(TaskDynamic_102_Bounty, 102);
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "config/Row.h"

namespace ProtoBuf {
class CMissionTrack;
}

namespace kelm {

struct TaskComplex;
struct TaskdynamicTaskConfig;
struct TasktypeTasktypeConfig;
class TaskItemData;

class TaskDynamicByType : public Object {
 public:
  using MakeCategory = Ptr<TaskDynamicByType> (*)();
  struct Declared {
    int key;
    MakeCategory make;
  };
  static List<Declared>& DeclaredCategories();
  static bool DeclareCategory(int key, MakeCategory make);

  virtual bool CanDoTracker();
  virtual void SortRewards(const Ptr<TaskItemData>& task);
  virtual void DataFresh(int freshType);
  // The rewards of an offered task before it is taken.
  virtual List<Ptr<TaskComplex>> CalculateRewardsBeforeGet(int quality, int dynamicId, int index, int state);
  // Selects the row for the player's level.
  virtual void LevelUp();
  virtual void initData();
  virtual void onGet(const Ptr<TaskItemData>& task);
  virtual void onSubmit(const Ptr<TaskItemData>& task);
  virtual void onGiveUp(const Ptr<TaskItemData>& task);
  virtual void onFailed(const Ptr<TaskItemData>& task);
  virtual void reset();
  // Rebuilds the tasks on offer from the server's list; the held ones go in front.
  virtual void pbPool(const List<ProtoBuf::CMissionTrack>& list);
  virtual int getSubNPC(const TaskItemData& task);
  // True when the NPC asks the server for the category's task; false when it opens a window instead.
  virtual bool selectNPC();
  // Shown after the task's name in the tracker; empty for none.
  virtual std::string progress();
  virtual bool canShowButton(int npcid);

  void baseInit();
  // A level row is selected and fewer tasks of the type are held than may be.
  bool CanGetTask(int thisCount) const;
  bool canGiveUp() const;
  void GetReward(List<Ptr<TaskComplex>>& list, int rewardType, const std::string& rewardInfo,
                 const std::string& rewardRatio, int quality, int dynamicId, int index, int state);
  void updateUI(int state);
  void requestFirst(int npcid);

  int current = 0;  // taken in the current period
  int max = 1;      // the period's limit; below 0 for none
  int diamondCost = 50;
  int refreshTimes = 0;
  List<Ptr<TaskItemData>> pools;
  Row<TaskdynamicTaskConfig> dynamic;  // the row for the player's level
  Row<TasktypeTasktypeConfig> tasktypeConfig;
  int skipCompleteTimes = 0;
  Delegate<void(int)> updateUICallBack;
  List<Row<TaskdynamicTaskConfig>> _types;
  int taskType = 0;  // the category's key

  // The category whose paid skip was asked last.
  static inline int lastSkipDynamicTaskType = 0;
};

#define TASK_CATEGORY(Category, key)                                                                           \
  [[maybe_unused]] static const bool Category##_##key##_declared = ::kelm::TaskDynamicByType::DeclareCategory( \
      key, []() -> ::kelm::Ptr<::kelm::TaskDynamicByType> { return ::kelm::New<Category>(); })

}  // namespace kelm
