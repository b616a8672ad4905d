// What the task rules cost by how many tasks or chapters there are: rebuilding the NPC head signs after a change of
// the lists, and finding the chapters to offer after a level change, with as many chapters taken as there are to
// offer.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/quests/TaskMsg.h"
#include "core/collections/DataDict.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/uintc.h"

namespace kelm {
namespace {

constexpr int kFirstTask = 929000000;
constexpr int kFirstNpc = 929100000;
constexpr int kFirstChapter = 929200000;
constexpr int kTakenChapters = 929300000;
constexpr int kFirstChapterTask = 929400000;

// The tasks on offer when a benchmark starts, which it puts back when it ends.
class [[nodiscard]] KeptOffers {
 public:
  KeptOffers() : m_offered(Offered().GetData().list()), m_updating(Offered().UpdateList()) {}
  KeptOffers(const KeptOffers&) = delete;
  KeptOffers& operator=(const KeptOffers&) = delete;
  ~KeptOffers() {
    DataDict<TaskItemData>& offered = Offered();
    offered.Clear(true);
    for (const Ptr<TaskItemData>& task : m_offered) offered.Add(task, m_updating.Contains(task));
    TaskMgr::Inst()._nsign.needupdate = true;
  }

 private:
  static DataDict<TaskItemData>& Offered() { return TaskMgr::Inst().GetDataDict(true); }

  List<Ptr<TaskItemData>> m_offered;
  List<Ptr<TaskItemData>> m_updating;
};

// Acceptable tasks, each given at an NPC of its own, with two speakers in its accept dialogue.
void OfferTasks(int count) {
  DataDict<TaskItemData>& offered = TaskMgr::Inst().GetDataDict(true);
  offered.Clear(true);
  for (int i = 0; i < count; ++i) {
    auto row = New<TaskDataConfig>();
    row->id = kFirstTask + i;
    row->recenpc = kFirstNpc + i;
    for (const int speaker : {kFirstNpc + i, kFirstNpc + count + i}) {
      auto line = New<TaskMsg>();
      line->id = speaker;
      row->m_receMsg.Add(line);
    }
    auto task = New<TaskItemData>();
    task->config = row;
    task->dynamicId = row->id;
    task->SetId(row->id);
    task->status(enumTaskStatus::CanGet);
    offered.Add(task);
  }
}

void NpcSigns(benchmark::State& state) {
  BenchClient::Get();
  const KeptOffers kept;
  OfferTasks(static_cast<int>(state.range(0)));
  TaskNPCsign& signs = TaskMgr::Inst()._nsign;
  for (auto _ : state) {
    signs.needupdate = true;
    signs.update();
  }
}
BENCHMARK(NpcSigns)->Name("Task/NpcSigns")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The chapters on offer and the chapters taken when a benchmark starts, which it puts back when it ends. Its own
// chapters stay in the table, out of the offer.
class [[nodiscard]] KeptChapters {
 public:
  KeptChapters() : m_levels(Chapters().levels), m_ids(Chapters().id), m_taken(Chapters().taken()) {}
  KeptChapters(const KeptChapters&) = delete;
  KeptChapters& operator=(const KeptChapters&) = delete;
  ~KeptChapters() {
    TaskCanGet& chapters = Chapters();
    chapters.levels = m_levels;
    chapters.id = m_ids;
    List<uint32_t> compact;
    uintc::encode(m_taken, compact);
    chapters.initFinish(compact);
  }

 private:
  static TaskCanGet& Chapters() { return TaskCanGet::Inst(); }

  Dict<int, List<Row<TaskchapterConfig>>> m_levels;
  Dict<int, Row<TaskchapterConfig>> m_ids;
  List<uint32_t> m_taken;
};

// Chapters at level 1, each asking for five of the taken ones to be finished, and each beginning with a task that
// an NPC of its own gives.
void ChaptersToOffer(int count) {
  auto& quests = ConfigMgr::Inst().Task;
  auto& chapters = quests.taskChapter;
  for (int i = 0; i < count; ++i) {
    TaskchapterConfig chapter;
    chapter.id = kFirstChapter + i;
    chapter.lv = 1;
    chapter.begin = kFirstChapterTask + i;
    const auto row = chapters.Put(chapter);
    auto requirement = New<TaskComplex>();
    requirement->type_0 = 7;
    requirement->id_1 = kTakenChapters + i % count;
    requirement->finValue_2 = kTakenChapters + (i + 1) % count;
    requirement->param1_3 = kTakenChapters + (i + 2) % count;
    requirement->param2_4 = kTakenChapters + (i + 3) % count;
    requirement->param3_5 = kTakenChapters + (i + 4) % count;
    row->m_rece.Clear();
    row->m_rece.Add(requirement);

    TaskDataConfig first;
    first.id = chapter.begin;
    first.name = "Errand";
    first.chapter = chapter.id;
    first.recenpc = kFirstNpc + i;
    quests.Put(first)->parseComplete();
  }
  List<uint32_t> taken;
  for (int i = 0; i < count; ++i) taken.Add(static_cast<uint32_t>(kTakenChapters + i));
  List<uint32_t> compact;
  uintc::encode(taken, compact);
  TaskCanGet& canGet = TaskCanGet::Inst();
  canGet.levels.Clear();
  canGet.id.Clear();
  canGet.init();
  canGet.initFinish(compact);
}

void CanGet(benchmark::State& state) {
  BenchClient::Get();
  const KeptOffers offers;
  const KeptChapters chapters;
  ChaptersToOffer(static_cast<int>(state.range(0)));
  const int before = TaskMgr::reqStatus;
  TaskMgr::reqStatus = 2;
  for (auto _ : state) TaskCanGet::Inst().updateCanGet();
  TaskMgr::reqStatus = before;
}
BENCHMARK(CanGet)->Name("Task/CanGet")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
