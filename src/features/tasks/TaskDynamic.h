// The player's held tasks, and the task categories: one object per category key that a category file declared. It
// builds task records from the server's, also those of categories that have no row in the quest file.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/collections/DataDict.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/enumTaskStatus.h"

namespace ProtoBuf {
class CItemInfo;
class DyMissionCntProto;
class GCGetBountyMissionInfoRsp;
class GCGetCampMissionInfoRsp;
class CGDiceCampMissionRsp;
class MissionAllAttrProto;
}  // namespace ProtoBuf

namespace kelm {

struct TaskDataConfig;
struct TaskchapterConfig;
struct TaskcontentTextConfig;
struct TaskdynamicTaskConfig;
class ChoiceData;
class TaskItemData;

enum class enumTaskDynamic {
  Main = 1,
  Bran = 2,
  Loop = 101,
  Bounty = 102,
  Camp = 103,
  Union = 104,
  treasure = 105,
  unionday = 106,
  deputy = 107,
  collect = 108,
  day = 109,
  qingbao = 110,
  dianfu = 111,
};

class TaskDynamic {
 public:
  TaskDynamic();
  ~TaskDynamic();

  // Makes the declared categories in key order, and turns the braces of the category rows' titles into brackets.
  void init();
  void clear();
  void DataFresh(int freshType);
  void LevelUp();

  Ptr<TaskDynamicByType> getDynamicType(enumTaskDynamic t) const;
  template <class T>
  Ptr<T> getDynamicType(enumTaskDynamic t) const {
    return As<T>(getDynamicType(t));
  }
  bool selectNPC(enumTaskDynamic t);
  bool CanGetTask(enumTaskDynamic t) const;
  bool CanGetTask(const TaskDynamicByType& task) const;

  int GetTaskCount(int taskType) const;
  int GetTaskCount(enumTaskDynamic t) const { return GetTaskCount(static_cast<int>(t)); }
  int GetTaskCount(int taskType, int showtype) const;
  Ptr<TaskItemData> GetTaskByType(int taskType, int showtype) const;

  void setCurrent(int type, const ProtoBuf::DyMissionCntProto& proto);
  void setCurrent(enumTaskDynamic type, int current);

  void _add(const Ptr<TaskItemData>& task, bool tryget);
  Ptr<TaskItemData> _removeTask(int id);
  Ptr<TaskItemData> Get(int id) const;
  // In the order they came; the list itself, not a copy.
  const List<Ptr<TaskItemData>>& getList() const;
  DataDict<TaskItemData>& GetDataDict() { return m_get; }

  // Fills the record given, or a new one. Never none.
  static Ptr<TaskItemData> GetTaskItemData(int taskid, int dynamicid, int textid,
                                           const List<ProtoBuf::CItemInfo>* conds, enumTaskStatus status,
                                           const ProtoBuf::MissionAllAttrProto* award, Ptr<TaskItemData> task);
  static Row<TaskdynamicTaskConfig> initDynamic(int dynamicId);
  static Row<TaskcontentTextConfig> initTextConfig(int textID);
  static Row<TaskDataConfig> initConfig(int id, int type, const TaskcontentTextConfig& ttc,
                                        const std::string& maintypeName, int subnpc);
  static Row<TaskchapterConfig> initChapter(const TaskdynamicTaskConfig& dynamic, const std::string& name);
  static void checkConfig(TaskItemData& task);
  static void getCampList(const ProtoBuf::GCGetCampMissionInfoRsp& rsp);
  static void getCampDiceTask(const ProtoBuf::CGDiceCampMissionRsp& rsp);
  static void getBountyTaskList(const ProtoBuf::GCGetBountyMissionInfoRsp& rsp);
  // The fixed hand-in NPC of loop and union tasks, else 0.
  static int getStaticNPC(const TaskItemData& task);
  static int getTaskId(int id);

  Dict<int, Ptr<TaskDynamicByType>> datas;
  Ptr<ChoiceData> choice;

 private:
  void addTaskDynamic(int key, const Ptr<TaskDynamicByType>& category);

  DataDict<TaskItemData> m_get;
};

}  // namespace kelm
