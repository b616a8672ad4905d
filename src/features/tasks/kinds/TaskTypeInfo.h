// How the kinds and states of tasks are shown: category names and colours, reward icons, status texts and head signs,
// map names and progress counts, and the bag checks made before a task is handed in.
#pragma once

#include <string>

#include "base/Color.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

enum class CurrencyType;
struct TaskComplex;
class BaseItemUi;
class IconAndText;
class TaskItemData;

class TaskTypeInfo {
 public:
  // Reward kinds of TaskComplex::type_0.
  static constexpr int Task_item = 1;
  static constexpr int Task_value = 2;
  static constexpr int Task_profItem = 3;

  int type = 0;
  std::string typeName;
  Color32 typeColor;

  // Fills the category table and the reward icons, once.
  static void initAll();
  static const Dict<int, TaskTypeInfo>& typeInfo() { return m_typeInfo; }

  // The sprite of a value reward; empty for none, as for the texts below.
  static std::string GetAwardType(int awardType);
  static CurrencyType GetCurrencyType(int awardType);
  static std::string getStatusIcon(enumTaskStatus status);
  // The sprite above an NPC's head. Empty for none.
  static std::string GetTaskSign(enumTaskStatus status);
  // The words for a task's state; `tracker` asks for the main screen's form, which is mostly none.
  static std::string getStatus(enumTaskStatus status, bool tracker, const Ptr<TaskItemData>& task);
  // Binds the item rewards that the player can get to the slots and answers them; isOptional tells whether they are
  // a choice. The chapter's rewards in place of the task's with `chapter`.
  static List<Ptr<TaskComplex>> renderItem(const TaskItemData& task, const List<Ref<BaseItemUi>>& slots,
                                           bool& isOptional, int prof, bool chapter);
  static std::string getMapName(const TaskItemData& task);
  // "(progress ...)" for the side panel, or empty.
  static std::string getCount(const TaskItemData& task);
  // Fills the value reward slots the same way, moved to height y with `move`, and answers the rewards shown.
  static List<Ptr<TaskComplex>> renderValue(const TaskItemData& task, const List<Ref<IconAndText>>& slots, float y,
                                            bool move, bool chapter);
  static bool NeedAttack(const TaskComplex& reward);
  // An item for everyone, or for the player's profession.
  static bool IsSelfItemOrEquip(const TaskComplex& reward);

  // With `option` each item must fit by itself (one will be picked); else all of them together.
  static bool CanGetTaskRewards(const List<Ptr<TaskComplex>>& rewards, bool option, bool showMsg);
  // Whether the bag takes the rewards of the task of that row, and what its successor gives on accepting.
  static bool canSubmitWithBag(int taskId, bool showMsg);
  // The chat lines of a handed-in task's guild fund rewards.
  static void RewardShowInChatSystemChannel(const TaskItemData& task);
  static void _addChoiceTaskBagItem(int choiceId);
  // Fills the slots with the rewards in order, and hides the slots left over.
  static void RenderAllReward(const List<Ref<BaseItemUi>>& slots, const List<Ptr<TaskComplex>>& rewards);

 private:
  static void AddSelfItems(const List<Ptr<TaskComplex>>& rewards);

  static inline Dict<int, TaskTypeInfo> m_typeInfo;
  static inline Dict<int, std::string> m_awardTypeIcon;
  static inline List<Ptr<TaskComplex>> _tmp;
};

}  // namespace kelm
