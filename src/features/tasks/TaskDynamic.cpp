/*
 * Owns the player's held tasks and one object per task category, and turns server records into
 * task records. init creates the categories; until then lookups by type find none and the calls
 * that depend on them do nothing or log an error. GetTaskItemData is the central path: it takes
 * the quest row if there is one, else assembles a row from the dynamic and text tables, then
 * attaches requirements, status and conditions. The static reply handlers pass camp and bounty
 * data on to their category objects.
 */
#include "features/tasks/TaskDynamic.h"

#include "base/Text.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Taskcontent.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktype.h"
#include "core/Log.h"
#include "features/activities/ChoiceData.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/categories/TaskDynamic_102_Bounty.h"
#include "features/tasks/categories/TaskDynamic_103_Camp.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskUI_102_UIMgr.h"
#include "net/Refusal.h"
#include "protocol/Missions.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {

namespace {

// The order in which init creates the categories. A declared category whose key is not listed here
// is not created.
constexpr int kKeys[] = {1, 2, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
constexpr int kLoop = 101;
constexpr int kUnion = 104;
constexpr int kLoopHandIn = 240150101;
constexpr int kUnionHandIn = 240189901;
constexpr int kAttributeReward = 2;
constexpr int kItemReward = 1;

// Packs a reward into the first three fields of a TaskComplex, so that it can stand in m_sub
// beside others: type, id, amount.
Ptr<TaskComplex> Reward(int type, int id, int amount) {
  auto reward = New<TaskComplex>();
  reward->type_0 = type;
  reward->id_1 = id;
  reward->finValue_2 = amount;
  return reward;
}

}  // namespace

TaskDynamic::TaskDynamic() : choice(New<ChoiceData>()) {}
TaskDynamic::~TaskDynamic() = default;

void TaskDynamic::init() {
  const List<TaskDynamicByType::Declared>& declared = TaskDynamicByType::DeclaredCategories();
  for (int key : kKeys) {
    const int at = declared.FindIndex([&](const TaskDynamicByType::Declared& d) { return d.key == key; });
    if (at >= 0) addTaskDynamic(key, declared[at].make());
  }
  for (const auto& row : ConfigMgr::Inst().TaskdynamicTask.configs()) {
    // Rewrites the table row itself, so "{Daily}" is stored as "[Daily]" and task records built
    // later copy the finished title. A second run finds no braces and changes nothing.
    row->showType = ReplaceAll(ReplaceAll(row->showType, "{", "["), "}", "]");
  }
}

void TaskDynamic::addTaskDynamic(int key, const Ptr<TaskDynamicByType>& category) {
  if (datas.Contains(key)) return;
  // The key and the entry in datas are set before the two init calls, so a category can already
  // rely on both there. The first object registered under a key stays.
  category->taskType = key;
  datas.Set(key, category);
  category->baseInit();
  category->initData();
}

void TaskDynamic::clear() {
  // The categories are reset but stay in datas, so init need not run again after a clear.
  for (const Ptr<TaskDynamicByType>& category : datas.Values()) category->reset();
  m_get.Clear(true);
  choice->reset();
}

void TaskDynamic::DataFresh(int freshType) {
  for (const Ptr<TaskDynamicByType>& category : datas.Values()) category->DataFresh(freshType);
}

void TaskDynamic::LevelUp() {
  for (const Ptr<TaskDynamicByType>& category : datas.Values()) category->LevelUp();
}

Ptr<TaskDynamicByType> TaskDynamic::getDynamicType(enumTaskDynamic t) const {
  return datas.GetOr(static_cast<int>(t), nullptr);
}

bool TaskDynamic::CanGetTask(const TaskDynamicByType& task) const {
  // A negative max means no limit. With max 3, a current of 2 passes and 3 does not; after that
  // the category itself decides, given the number of its tasks now held.
  return (task.max < 0 || task.current < task.max) && task.CanGetTask(GetTaskCount(task.taskType));
}

bool TaskDynamic::CanGetTask(enumTaskDynamic t) const {
  const Ptr<TaskDynamicByType> category = getDynamicType(t);
  return category && CanGetTask(*category);
}

bool TaskDynamic::selectNPC(enumTaskDynamic t) {
  const Ptr<TaskDynamicByType> category = getDynamicType(t);
  if (!category || !category->selectNPC() || !CanGetTask(*category)) return false;
  // True tells the caller that a request was sent, not that the task was granted.
  TaskNet::TryGetDynamic(static_cast<int>(t), 0, NpcLogic::Inst().configId(), 0);
  return true;
}

int TaskDynamic::GetTaskCount(int taskType) const {
  int count = 0;
  for (const Ptr<TaskItemData>& task : getList()) count += task->taskType() == taskType ? 1 : 0;
  return count;
}

int TaskDynamic::GetTaskCount(int taskType, int showtype) const {
  int count = 0;
  for (const Ptr<TaskItemData>& task : getList()) {
    // A task without a config row has no showtype to compare and is left out of the count.
    count += task->taskType() == taskType && task->config && task->config->showtype == showtype ? 1 : 0;
  }
  return count;
}

Ptr<TaskItemData> TaskDynamic::GetTaskByType(int taskType, int showtype) const {
  for (const Ptr<TaskItemData>& task : getList()) {
    // With several matches the one that came first wins, as the list keeps the order of arrival.
    if (task->taskType() == taskType && task->config && task->config->showtype == showtype) return task;
  }
  return nullptr;
}

void TaskDynamic::setCurrent(int type, const ProtoBuf::DyMissionCntProto& proto) {
  const Ptr<TaskDynamicByType> category = datas.GetOr(type, nullptr);
  // Stored ahead of the check below, so the skip count is updated even for a category whose type
  // row is absent.
  if (category) category->skipCompleteTimes = proto.skip_num();
  if (!category || !category->tasktypeConfig) {
    Log::Error("{0} (taskDynamic) is not init", type);
    return;
  }
  // The type row says which server number is measured against max: 1 takes the accepted count, 2
  // the plain count. With another countType, current keeps its value.
  switch (category->tasktypeConfig->countType) {
    case 1:
      category->current = proto.accept_num();
      break;
    case 2:
      category->current = proto.count();
      break;
    default:
      break;
  }
}

void TaskDynamic::setCurrent(enumTaskDynamic type, int current) {
  if (const Ptr<TaskDynamicByType> category = getDynamicType(type)) category->current = current;
}

void TaskDynamic::_add(const Ptr<TaskItemData>& task, bool tryget) {
  m_get.Add(task, true);
  if (tryget) task->TryGet();
  MainTrackerMgr::Inst().SetUpdateState(2);
}

Ptr<TaskItemData> TaskDynamic::_removeTask(int id) { return m_get.RemoveID(id, false); }
Ptr<TaskItemData> TaskDynamic::Get(int id) const { return m_get.Get(id); }
const List<Ptr<TaskItemData>>& TaskDynamic::getList() const { return m_get.GetData().list(); }

Ptr<TaskItemData> TaskDynamic::GetTaskItemData(int taskid, int dynamicid, int textid,
                                               const List<ProtoBuf::CItemInfo>* conds, enumTaskStatus status,
                                               const ProtoBuf::MissionAllAttrProto* award, Ptr<TaskItemData> task) {
  // A record passed in is refilled in place, so whoever already holds it sees the new contents.
  if (!task) task = New<TaskItemData>();
  // The dynamic id identifies this task in the held list; taskid serves to find its config rows.
  task->SetId(dynamicid);
  task->dynamicId = dynamicid;

  const TaskConfigTable& quests = ConfigMgr::Inst().Task;
  if (const Row<TaskDataConfig> row = quests.GetData(taskid)) {
    task->config = row;
    // The record may be a reused one that belonged to a category before. Left in place, the old
    // dynamic row would still decide taskType() and fly().
    task->progressData = nullptr;
    task->dynamic = nullptr;
    Row<TaskchapterConfig> chapter = quests.taskChapter.GetData(row->chapter);
    // An empty chapter stands in for an absent one, because checkConfig dereferences
    // configChapter.
    task->configChapter = chapter ? chapter : Row<TaskchapterConfig>(New<TaskchapterConfig>());
    checkConfig(*task);
  } else {
    Row<TaskdynamicTaskConfig> category = ConfigMgr::GetTaskdynamicTaskCfg(taskid);
    if (!category) {
      Log::Error("Task {0}: no dynamic task row {1}; was the task taken out of the table?", taskid, dynamicid);
      category = initDynamic(taskid);
    }
    Row<TaskcontentTextConfig> text = ConfigMgr::GetTaskcontentTextCfg(textid);
    if (!text) {
      Log::Error("No task text row {0} for task {1}", textid, category->taskID);
      text = initTextConfig(textid);
    }
    task->progressData = TaskMgr::Inst().dynamic.datas.GetOr(category->taskType, nullptr);
    if (!task->progressData) Log::Error("No task kind {0}", category->taskType);
    task->dynamic = category;
    // This row is made new for the one task, so the rewards added below do not leak into a shared
    // table row. Its hand-in NPC is 0, which makes TaskItemData::subnpcId ask the category.
    task->config = initConfig(taskid, category->taskType, *text, category->showType, 0);
    task->configChapter = initChapter(*category, text->chapter);
    if (award) {
      for (const ProtoBuf::MissionAttrProto& attr : award->attr()) {
        task->config->m_sub.Add(Reward(kAttributeReward, attr.attrid(), attr.attrval()));
      }
      // Without a server award no rewards are filled in, not even these item ones. "1001=5&1002=3"
      // adds item 1001 five times and item 1002 three times; a missing or unreadable number
      // becomes 0.
      for (const std::string& piece : Split(category->itemRewardshow, '&', EmptyPieces::Drop)) {
        const std::vector<std::string> pair = Split(piece, '=');
        const int item = pair.size() > 0 ? ParseInt(pair[0]).value_or(0) : 0;
        const int count = pair.size() > 1 ? ParseInt(pair[1]).value_or(0) : 0;
        task->config->m_sub.Add(Reward(kItemReward, item, count));
      }
    }
    // Has to follow the filling of m_sub, since it orders what is there.
    if (task->progressData) task->progressData->SortRewards(task);
  }
  task->_updateReceCond();
  task->status(status);
  // Needs the config set above: with no conditions from the server, SetConds falls back on those
  // of the config row.
  task->SetConds(conds);
  return task;
}

Row<TaskdynamicTaskConfig> TaskDynamic::initDynamic(int dynamicId) {
  auto row = New<TaskdynamicTaskConfig>();
  row->taskID = dynamicId;
  // With no table row to tell the type, the id serves as the type too. GetTaskItemData then looks
  // for a category under that number and logs an error if there is none.
  row->taskType = dynamicId;
  row->completeCount = 1;
  row->minlv = 1;
  row->maxlv = 999;
  return row;
}

Row<TaskcontentTextConfig> TaskDynamic::initTextConfig(int textID) {
  auto row = New<TaskcontentTextConfig>();
  row->textID = textID;
  row->taskName = "taskName";
  row->taskDescribe = "taskDescribe";
  row->chapter = "chapter";
  return row;
}

Row<TaskDataConfig> TaskDynamic::initConfig(int id, int type, const TaskcontentTextConfig& ttc,
                                            const std::string& maintypeName, int subnpc) {
  auto row = New<TaskDataConfig>();
  row->id = id;
  row->type = type;
  row->name = ttc.taskName;
  row->desc = ttc.taskDescribe;
  row->condmsg = ttc.condMsg;
  row->submsg = ttc.subMsg;
  row->maintypeName = maintypeName;
  row->subnpc = subnpc;
  row->showtype = 0;
  row->chapter = 999;
  row->recetype = 1;
  row->subtype = 1;
  row->nexttask = -1;
  row->parseComplete();
  return row;
}

Row<TaskchapterConfig> TaskDynamic::initChapter(const TaskdynamicTaskConfig& dynamic, const std::string& name) {
  auto row = New<TaskchapterConfig>();
  row->award = dynamic.itemRewardshow;
  row->name = name;
  row->parseComplete();
  return row;
}

// Copies onto a quest row what its chapter says about accepting it. Only the chapter's first task
// carries the chapter's NPC, message and requirements; the later ones get recetype 2 and none of
// these.
void TaskDynamic::checkConfig(TaskItemData& task) {
  TaskDataConfig& row = *task.config;
  if (!row.iscsv) return;
  const TaskchapterConfig& chapter = *task.configChapter;
  // The row is shared and passes through here each time a record is built from it. Without
  // clearing, the parsed requirements and messages would pile up.
  row.m_rece.Clear();
  row.m_receMsg.Clear();
  row.showtype = chapter.showtype;
  row.type = chapter.type;
  if (row.id == chapter.begin) {
    row.recenpc = chapter.recenpc;
    row.recetype = chapter.recetype;
    row.recemsg = chapter.recemsg;
    TaskDataConfig::parseMsg(chapter.recemsg, row.m_receMsg, chapter.id);
    TaskDataConfig::parseComplex(chapter.rececond, row.m_rece, chapter.id);
  } else {
    row.recetype = 2;
    row.recenpc = 0;
    row.recemsg.clear();
  }
}

void TaskDynamic::getCampList(const ProtoBuf::GCGetCampMissionInfoRsp& rsp) {
  const auto camp = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_103_Camp>(enumTaskDynamic::Camp);
  // The handlers are static and look the category up on each reply; if it was not created, the
  // reply is dropped.
  if (!camp) return;
  camp->currentBoxes = static_cast<int>(rsp.boxPorgress());
  camp->pbPool(rsp.missionInfoList());
}

void TaskDynamic::getCampDiceTask(const ProtoBuf::CGDiceCampMissionRsp& rsp) {
  if (Refused(rsp.ret())) return;
  const auto camp = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_103_Camp>(enumTaskDynamic::Camp);
  if (!camp) return;
  // Set before the callback, so that the callback can already read which task was chosen.
  camp->selectedDynamicId = static_cast<int>(rsp.dynamicid());
  camp->getCampTaskCallBack();
}

void TaskDynamic::getBountyTaskList(const ProtoBuf::GCGetBountyMissionInfoRsp& rsp) {
  const auto bounty = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_102_Bounty>(enumTaskDynamic::Bounty);
  if (!bounty) return;
  bounty->refreshTime = static_cast<int>(rsp.freshTime());
  bounty->refreshTimes = static_cast<int>(rsp.freshTimes());
  bounty->diamondCost = static_cast<int>(rsp.diamondCost());
  bounty->pbPool(rsp.missionInfoList());
  // Comes last so that the window draws the new times, cost and pool together.
  TaskUI_102_UIMgr::UpdateUI();
}

int TaskDynamic::getStaticNPC(const TaskItemData& task) {
  switch (task.taskType()) {
    case kLoop:
      return kLoopHandIn;
    case kUnion:
      return kUnionHandIn;
    default:
      return 0;
  }
}

// Accepts either kind of id: a chapter id becomes the id of the chapter's first task, and an id
// that names no chapter is returned unchanged.
int TaskDynamic::getTaskId(int id) {
  const auto chapter = ConfigMgr::Inst().Task.taskChapter.GetData(id);
  return chapter ? chapter->begin : id;
}

}  // namespace kelm
