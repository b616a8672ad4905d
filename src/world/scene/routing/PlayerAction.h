// The hub of what the main player does by itself: following a route, and working on a quest. It knows which of the two
// is running, and moves them on from the quest manager's tick.
#pragma once

#include <cstdint>

#include "base/Delegate.h"
#include "base/Ptr.h"

namespace kelm {

class TaskAutoLogic;
class TaskItemData;

// What is reported to the server.
enum class enumPlayerAction { none = 0, areain = 1, areaout = 2, npctalk = 11, itemuse = 111 };

class PlayerAction {
 public:
  // The activities, as bits. The route goes first when both are set.
  static constexpr uint64_t enum_mapfind = 1;
  static constexpr uint64_t enum_task = 2;

  static TaskAutoLogic& state_task();
  static bool Has(uint64_t bits);
  static uint64_t getState();

  static void Start_mapfind();
  // The quest ends too if a route was running and both flags are set.
  static void Stop_mapfind(bool stopMove, bool clearTask);
  static void Start_task();
  static void Stop_task(bool stopMove, bool clear);
  // For whenever the player takes control or the context changes.
  static void Reset(bool stopMove);

  static void SetAutoTask(const Ptr<TaskItemData>& task, bool autoDo);
  static void tryStoptask(int taskid);
  static Ptr<TaskItemData> getTrackTask();
  static void setAutoActiveCall(Delegate<void()> tc, float time);
  static void setAutoActiveNull(const Delegate<void()>& tc);
  static void setAutoAciveStatus(bool pause, float time);
  // The server has teleported the player.
  static void chuansongResult();

  static bool CanSceneLogic(bool chkGuide);
  static bool isNewGuideForcible();
  static bool CanCollect();
  // Closes the windows during which nothing automatic runs.
  static void exitUI();

  // The first reports only what some quest encounter waits for.
  static void action(enumPlayerAction actType, int param1, int param2 = 0, int param3 = 0);
  static void actionsend(enumPlayerAction actType, int param1);

  // At most ten times a second, unless `donow`. True if the player is idle or busy with a window.
  static bool Update(bool showmsg, bool donow);

  static inline bool taskAutoAll = false;  // What Update answers during a forced guide.
  // Set while the random scroll moves the player; cleared on arrival and by a new scene.
  static inline bool pause = false;

 private:
  static bool _stopmove(uint64_t bits, bool stopMove);
  static bool AdvanceTask();
};

}  // namespace kelm
