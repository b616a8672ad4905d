// The player's tasks: the accepted ones in the category container, the ones the client can offer in a list of its
// own. Turns the server's records into tasks, runs the reactions of a change, asks for the list, ticks the periodic
// checks and answers what NPCs, monsters, guides and windows ask about tasks.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "base/Dict.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/collections/DataDict.h"
#include "core/collections/Dic.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/enumTaskStatus.h"
#include "features/tasks/npc/TaskNPCsign.h"

namespace ProtoBuf {
class CItemInfo;
class CMissionTrack;
class GCQueryMissionListRsp;
class GCSubmitMissionRsp;
class MissionAllAttrProto;
}  // namespace ProtoBuf

namespace kelm {

struct TaskDataConfig;
class NPCMultData;
class TaskItemData;

class TaskMgr : public ISingleton<TaskMgr>, public IModule {
 public:
  enum class TaskStateType { TaskGet, TaskComplete, TaskSunbmit, TaskFailure, TaskRemove };
  // What Task_Update carries when a submit is answered.
  class TaskRetnObj : public Object {
   public:
    TaskStateType type = TaskStateType::TaskGet;
    uint32_t obj = 0;
  };

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;
  void Update() override;

  // Asks the server for the list, unless it was asked already and mustSend is false.
  void GetAllTask(bool mustSend);
  Ptr<TaskItemData> pbExec(const ProtoBuf::CMissionTrack& track);
  static Ptr<TaskItemData> pbExec(int taskId, int dynamicId, int textId, const List<ProtoBuf::CItemInfo>* conds,
                                  enumTaskStatus status, const ProtoBuf::MissionAllAttrProto* award,
                                  uint64_t accepttime, int ration, int quality);
  // Offers a task of the quest file.
  static Ptr<TaskItemData> pbExecCan(int taskId);
  static Ptr<TaskItemData> pbRem(int dynamicId);
  static Ptr<TaskItemData> _getold(int dynamicId);
  enumTaskStatus GetTaskStatus(int dynamicId) const;
  void TaskSubmitCallBack(const ProtoBuf::GCSubmitMissionRsp& reply);
  void Clear();
  void ClearGetCanList();
  // The list reply: rebuilds every task from it.
  void ApplyList(const ProtoBuf::GCQueryMissionListRsp& reply);

  static void execEffect(const Row<TaskDataConfig>& row, enumTaskStatus status);
  static void removeAllEffect(const Row<TaskDataConfig>& row);

  // The accepted tasks; for the tracker (isbar) in exile, the exile's.
  const List<Ptr<TaskItemData>>& GetList(bool containdynamic, bool isbar);
  const List<Ptr<TaskItemData>>& GetListCan() const;
  Ptr<TaskItemData> GetTask(int dynamicId, bool getbyCan = false) const;
  Ptr<TaskItemData> GetTaskCan(int id) const;
  DataDict<TaskItemData>& GetDataDict(bool can);
  // Accepted and not blocked by level.
  bool HasTask(int id) const;
  // Whether an accepted task still needs that row.
  bool relationID(int configId) const;
  // True if a task reacted to the player's position.
  bool MoveUpdate();
  // How many of the item the bag holds. During MoveUpdate each item is counted once for all the tasks that ask.
  static int BagCount(int itemId);
  bool canGetTask_104(bool showmsg) const;
  // The developer's switch of the task window's acceptable tab between every map's tasks and the current map's. Gives
  // the new state.
  static bool FlipShowAllCanGetTask();

  // Head signs over NPCs.
  enumTaskStatus GetStatusWithNPC(int npcId, bool g) const;
  enumTaskStatus _GetStatusWithNPC(int npcId, bool g) const;
  void onTaskSign();
  // The highest sign level of the tasks at the NPC; with `first`, the first one found, where a task that only speaks
  // there counts 1.
  int getIconSign(const List<Ptr<TaskItemData>>& tasks, int npcId, bool first);
  // The accepted, then the acceptable tasks that have a sign at the NPC: what its dialogue lists.
  List<Ptr<TaskItemData>> getNPCTask(int npcId);

  void LevelUp(uint32_t level, uint32_t oldLevel);
  void campChange();
  void guildChange();
  void LoadSceneFinished();
  void tryChange(int condType, int npcId);

  // 0 not asked, 1 asked, 2 the list applied.
  static inline int reqStatus = 0;

  DataDict<TaskItemData> m_getcan;
  TaskDynamic dynamic;
  Dic<int, enumTaskStatus> m_npcsign;
  TaskNPCsign _nsign;
  Ptr<TaskRetnObj> retnObj = New<TaskRetnObj>();

 private:
  friend class ISingleton<TaskMgr>;
  TaskMgr() = default;

  void addMapCreat(const Ptr<TaskItemData>& task);

  double _mapCreatTime = 0;
  float _updateTime = 0;
  bool _canNext = false;
  List<Ptr<TaskItemData>> _mapCreat;
  std::unordered_set<const TaskItemData*> _inMapCreat;  // what _mapCreat holds, so that adding is not a search
  std::optional<Dict<int, int>> _bagCounts;             // by item, while MoveUpdate runs
};

}  // namespace kelm
