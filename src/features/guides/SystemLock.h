// Whether a function is open for the player: the function's row gives the level and, where it names a task, asks
// the server's list of unlocked functions too; the task only decides what the player is told.
#pragma once

#include <array>
#include <string>

#include "base/Dict.h"
#include "base/Ptr.h"
#include "config/Row.h"

namespace kelm {

struct FunctionunlockFunctionUnlockConfig;

class SystemLock {
 public:
  // What one function's row says, read once.
  struct sys_item : Object {
    // How the row picks its task: none, one for everybody, by race or by camp.
    enum TaskType { kNoTask = -1, kOneTask = 0, kByRace = 1, kByCamp = 2 };

    void init(int functionId);
    bool isOpen(bool isShowMsg) const;
    static std::string taskName(int taskId);

    int sysid = 0;
    int level = 999999;
    int task_type = kNoTask;
    std::array<int, 3> taskid{};
    std::array<std::string, 3> taskname;
    Row<FunctionunlockFunctionUnlockConfig> config;
  };

  // Also true for a function with no row. If it is locked, `isShowMsg` tells the player why.
  static bool isOpen(int functionId, bool isShowMsg);
  static Ptr<sys_item> get(int functionId);

 private:
  static inline Dict<int, Ptr<sys_item>> datas;
};

}  // namespace kelm
