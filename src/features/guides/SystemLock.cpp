/*
 * Turns a function's unlock row into a cached sys_item and answers from it whether the function is
 * open. `get` finds or builds the item, `init` splits the row's task text into slots, and `isOpen`
 * compares the player's level, picks the slot by race or camp and asks GameData for the unlocked
 * state. Only the row is cached; level, race, camp and unlocked state are read at each question,
 * so an answer can change without a new item.
 */
#include "features/guides/SystemLock.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Functionunlock.h"
#include "core/Log.h"
#include "features/tasks/kinds/TaskType.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNeedsLevel = 100210;  // "Opens at level {0}"
constexpr int kMsgNeedsCamp = 100812;   // join a camp first
constexpr int kMsgNeedsTask = 100905;   // finish task {1} in {0}
constexpr int kSlotCount = 3;

// Without a player each attribute reads as 0, so a row that asks for level 1 or more stays closed.
int Attribute(PlayerAttr attribute) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  return me ? static_cast<int>(me->GetAttr(attribute)) : 0;
}

// Text that is no number is logged and gives 0, which is not the -1 that marks a slot without a
// task.
int TaskIdOf(const std::string& text, int functionId) {
  const auto id = ParseInt(Trim(text));
  if (!id) Log::Error("the unlock row {0} names the task {1}, which is no number", functionId, text);
  return id.value_or(0);
}

}  // namespace

void SystemLock::sys_item::init(int functionId) {
  // An item is filled once; a second call for a filled item changes nothing, which is why `get`
  // makes a new one for a changed row.
  if (sysid != 0) return;
  sysid = functionId;
  level = 0;
  task_type = kNoTask;
  config = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(functionId);
  if (!config) {
    // Open at every level. Many functions have no row, so this is no fault of its own.
    Log::Info("Function {0} has no unlock row, so it is open at every level", functionId);
    return;
  }
  level = config->unlockLevel;
  if (config->taskid.empty()) return;
  const std::vector<std::string> parts = Split(config->taskid, '|');
  // Three parts are a kind and two tasks: "1|501|502" picks by race, 501 for race 1 and 502 for
  // race 2, and slot 0 stays unused. With any other number of parts only the first counts, as the
  // one task for everybody in slot 0.
  if (parts.size() == 3) {
    task_type = TaskIdOf(parts[0], functionId);
    for (int slot = 1; slot <= 2; ++slot) {
      taskid[slot] = TaskIdOf(parts[slot], functionId);
      taskname[slot] = taskName(taskid[slot]);
    }
  } else {
    task_type = kOneTask;
    taskid[0] = TaskIdOf(parts[0], functionId);
    taskname[0] = taskName(taskid[0]);
  }
}

std::string SystemLock::sys_item::taskName(int taskId) {
  const auto task = ConfigMgr::Inst().Task.GetData(taskId);
  return task ? task->name : std::string();
}

bool SystemLock::sys_item::isOpen(bool isShowMsg) const {
  const bool levelReached = Attribute(PlayerAttr::P_LEVEL) >= level;
  if (task_type == kNoTask) {
    if (!levelReached && isShowMsg) AlertMgr::Inst().ShowMsg(kMsgNeedsLevel, config ? config->unlockLevel : level);
    return levelReached;
  }
  const int camp = Attribute(PlayerAttr::P_CAMP_ID);
  // Camp 0 means that no camp is joined, so there is no slot to pick yet and the player is told
  // that before any task.
  if (task_type == kByCamp && camp == 0) {
    if (isShowMsg) AlertMgr::Inst().ShowMsg(kMsgNeedsCamp);
    return false;
  }
  int slot = 0;
  switch (task_type) {
    case kOneTask:
      slot = 0;
      break;
    case kByRace:
      slot = Attribute(PlayerAttr::P_RACE);
      break;
    case kByCamp:
      slot = camp;
      break;
    default:
      // An unknown kind in the row is logged and falls back to the level alone.
      Log::Error("{0} error {1}", sysid, task_type);
      return levelReached;
  }
  // A race or camp beyond the row's slots has no task to wait for: the level alone decides.
  if (slot < 0 || slot >= kSlotCount || taskid[slot] == -1) return levelReached;
  const auto task = ConfigMgr::Inst().Task.GetData(taskid[slot]);
  // A task id without a task row keeps the function closed and shows no message, even if the
  // server lists the function as unlocked.
  if (!task) return false;
  if (levelReached && GameData::Inst().IsUnlocked(sysid)) return true;
  // This message also appears when only the level is too low, since a row with a task has no level
  // message of its own.
  if (isShowMsg) AlertMgr::Inst().ShowMsg(kMsgNeedsTask, kelm::TaskType::_mapbynpc(task->subnpc), task->name);
  return false;
}

// An item is read once; only a row that was put in place of its own makes it read again.
Ptr<SystemLock::sys_item> SystemLock::get(int functionId) {
  if (const auto* item = datas.Find(functionId)) {
    // For a function with no row both sides are empty and equal, so its item is reused too.
    if ((*item)->config == ConfigMgr::GetFunctionunlockFunctionUnlockCfg(functionId)) return *item;
  }
  const auto item = New<sys_item>();
  datas.Set(functionId, item);
  item->init(functionId);
  return item;
}

bool SystemLock::isOpen(int functionId, bool isShowMsg) { return get(functionId)->isOpen(isShowMsg); }

}  // namespace kelm
