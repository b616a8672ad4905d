// The requests about tasks.
#pragma once

#include <cstdint>

#include "base/Ptr.h"

namespace kelm {

class ChoiceDataItem;

class TaskNet {
 public:
  static void TryNPC(int dynamicId, uint64_t npcId, int type);
  static void RequestSubmitGoods(int index, int number, int taskId);
  // The answer of an NPC's question.
  static bool SendTaskAnswer(const Ptr<ChoiceDataItem>& choice);
  // The branch chosen in a choice task.
  static bool SendTaskSelect(const Ptr<ChoiceDataItem>& choice);
  // Shows where the item comes from, once per tracking run that the player started.
  static void ShowItemTracker(int itemId, int count);
  static void movePlaneAction();
  static void id2Server0(int64_t id);

  // The task whose request has not been answered yet.
  static inline uint64_t id2Server = 0;
  // Silences the task prompts.
  static inline bool noTips = false;
};

}  // namespace kelm
