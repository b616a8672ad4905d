// What the held tasks cost by how many there are: the check that runs after each step of the player, with every task
// waiting for goods from a bag of 200 stacks, applying the whole task list as the server sends it after entry, and
// the task window's list shown again after a change.
#include <benchmark/benchmark.h>

#include "base/Format.h"
#include "bench/BenchClient.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "config/quests/TaskchapterConfig.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskListUI.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "protocol/Bag.h"
#include "protocol/Missions.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kFirstTask = 919000000;
constexpr int kChapter = 919900;
constexpr int kOre = 180102001;
constexpr int kBoar = 150100001;
constexpr int kHandIn = 502;
constexpr int kKill = 101;
constexpr int kStacks = 200;
constexpr int kMaterials = 2;  // the package label

void FillBag() {
  BagMgr& bag = BagMgr::Inst();
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(kStacks + 40);
  grids.set_expand_grid(0);
  bag.BagLabelInfoRetn(grids);
  ProtoBuf::PackageInfoRet package;
  package.set_package_label(kMaterials);
  for (int place = 1; place <= kStacks; ++place) {
    ProtoBuf::ItemProtoInfo stack;
    stack.set_item_id(kOre);
    stack.set_item_num(1);
    stack.set_index(place);
    package.item_list().Add(stack);
  }
  bag.GetBagDataRet(package);
}

// Quest rows, each with one condition, and the server's list that holds all of them half done.
ProtoBuf::GCQueryMissionListRsp HeldTasks(int count, int type, int id, uint32_t target, int showtype = 0) {
  auto& quests = ConfigMgr::Inst().Task;
  // The task takes its kind from its chapter.
  TaskchapterConfig chapter;
  chapter.id = kChapter;
  chapter.name = "Errands";
  chapter.showtype = showtype;
  chapter.type = 2;
  quests.taskChapter.Put(chapter);
  ProtoBuf::GCQueryMissionListRsp list;
  for (int i = 0; i < count; ++i) {
    TaskDataConfig row;
    row.id = kFirstTask + i;
    row.name = Format("Errand {0}", i);
    row.comcond = Format("{0}={1}={2}", type, id, target);
    row.subtype = 3;
    row.chapter = kChapter;
    row.showtype = showtype;
    quests.Put(row)->parseComplete();

    ProtoBuf::CMissionTrack record;
    record.set_missionId(static_cast<uint32_t>(row.id));
    record.set_dynamicid(static_cast<uint32_t>(row.id));
    record.set_status(static_cast<uint32_t>(enumTaskStatus::HasGet));
    record.set_accepttime(1767225600u + static_cast<uint64_t>(i));
    ProtoBuf::CItemInfo condition;
    condition.set_type(static_cast<uint32_t>(type));
    condition.set_id(static_cast<uint64_t>(id));
    condition.set_curValue(target / 2);
    condition.set_finValue(target);
    record.itemInfo().Add(condition);
    list.acceptedList().Add(record);
  }
  return list;
}

void Apply(const ProtoBuf::GCQueryMissionListRsp& list) {
  TaskMgr& tasks = TaskMgr::Inst();
  tasks.Clear();
  tasks.ApplyList(list);
}

// The role's own tasks again, as the sandbox sends them.
void Forget() {
  TaskNet::GetAllTask();
  BenchClient::Get().server.Settle();
  MainTrackerMgr::Inst()._Update();
}

void MoveUpdate(benchmark::State& state) {
  BenchClient::Get();
  FillBag();
  Apply(HeldTasks(static_cast<int>(state.range(0)), kHandIn, kOre, kStacks * 2));
  for (auto _ : state) benchmark::DoNotOptimize(TaskMgr::Inst().MoveUpdate());
  Forget();
  BagMgr::Inst().RequestBagData();
  BenchClient::Get().server.Settle();
}
BENCHMARK(MoveUpdate)->Name("Task/MoveUpdate")->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void ListReply(benchmark::State& state) {
  BenchClient::Get();
  const ProtoBuf::GCQueryMissionListRsp list = HeldTasks(static_cast<int>(state.range(0)), kKill, kBoar, 10);
  for (auto _ : state) Apply(list);
  Forget();
}
BENCHMARK(ListReply)->Name("Task/ListReply")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The frame that takes the list: the reply, then the tracker's rebuild and the main screen's new rows.
void ListFrame(benchmark::State& state) {
  BenchClient::Get();
  const ProtoBuf::GCQueryMissionListRsp list = HeldTasks(static_cast<int>(state.range(0)), kKill, kBoar, 10);
  for (auto _ : state) {
    Apply(list);
    MainTrackerMgr::Inst()._Update();
  }
  Forget();
}
BENCHMARK(ListFrame)->Name("Task/ListFrame")->Arg(1000)->Unit(benchmark::kMillisecond);

// The task window open on the accepted tab while the tasks change: each change rebuilds, sorts and shows its list,
// here with every task in the group that is open.
void WindowShow(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  constexpr int kStory = 1;
  Apply(HeldTasks(static_cast<int>(state.range(0)), kKill, kBoar, 10, kStory));
  UIMgr::Inst().Open(WinID::Task);
  client.Await("the task window", [] { return UIMgr::Inst().GetWinShow(WinID::Task) && TaskUIMgr::script; });
  const Ref<TaskUIMgr> window = TaskUIMgr::script;
  for (auto _ : state) window->UpdateTaskInfo({});
  state.counters["rows"] = static_cast<double>(window->taskList()->FilterList(window->taskList()->needList).Count());
  UIMgr::Inst().Close(WinID::Task);
  Forget();
}
BENCHMARK(WindowShow)->Name("TaskList/Show")->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
