// Every task request that leaves the client, the mark of the task whose request awaits its answer, the plane that a
// task opens once the player has reached its area, and the task update event.
#pragma once

#include <cstdint>
#include <functional>

#include "base/Delegate.h"
#include "base/Ptr.h"

namespace kelm {

class ChoiceDataItem;
class TaskItemData;

class TaskNet {
 public:
  static void GetAllTask();
  static void TryGiveUp(int dynamicId);
  // Sent only when the bag can take the awards; `index` is the optional award picked, else the submit NPC or 0.
  static void TrySubmit(int dynamicId, int index);
  static void TryNPC(int dynamicId, uint64_t npcId, int type);
  static void GetCampTaskListFromServer();
  static void SubmitDiceCampTask(bool isNormal, int taskId);
  static void GetCampBox();
  static void RefreshUnionTask();
  static void RequestSubmitGoods(int index, int number, int taskId);
  static void TryGetDynamic(int category, int taskId, int npcId, int rewardType);
  // Accepts a task that is not accepted yet.
  static void TryGet(const Ptr<TaskItemData>& task);
  // The answer of an NPC's question; to the guild activity when the NPC has one running.
  static bool SendTaskAnswer(const Ptr<ChoiceDataItem>& choice);
  // The branch chosen in a choice task.
  static bool SendTaskSelect(const Ptr<ChoiceDataItem>& choice);
  // Asks before giving the task up when its category says so; `confirm` gets the dynamic id, TryGiveUp by default.
  static void TryGiveUpTips(const Ptr<TaskItemData>& task, Delegate<void(int)> confirm = {});
  // Shows where the item comes from, once per tracking run that the player started.
  static void ShowItemTracker(int itemId, int count);
  static void DispatchEvent();
  static void showEffect(int status);
  // Leaves the plane when the player is in it.
  static bool TryClosePlane(uint32_t planeId);
  // Opens the plane, or walks to its area first; true while the walk is on.
  static bool OpenPlane(uint32_t planeId, int duplicateMsgId);
  // The route to the pending plane's area has ended.
  static void movePlaneAction();

  // The task whose request awaits its answer, 0 for none. Only the automatically run task is marked: a write of any
  // other id leaves the mark as it is.
  static int id2Server() { return _id2Server; }
  static void id2Server(int id);
  // Clears the mark for -1 or for the marked id.
  static void id2Server0(int id);

  // True while the task list is being applied.
  static inline bool isListcb = false;
  static inline uint32_t toPlaneId = 0;  // opened once the route to its area ends
  // Keeps item tips shut, except in a tracking run that the player started from the main screen.
  static inline bool noTips = true;

 private:
  static inline int _id2Server = 0;
};

}  // namespace kelm
