// What showing the instance window costs by the size of the duplicate table: the group list, and the chosen group's
// instance with its information panel, read the instance records derived from the table.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/windows/InstanceGroupMultiUI.h"
#include "features/instances/windows/InstanceUI.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"
#include "tests/support/InstanceRows.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kFirstExtraRow = 7390001;
constexpr int kExtraGroups = 50;

// The table's own rows stay; the rest belong to groups that the player has not been told of. They stay for the
// benchmarks after this one, as a larger table.
void FillDuplicateTable(int rows) {
  auto& table = ConfigMgr::Inst().DuplicateDuplicate;
  for (int i = 0; i < rows; ++i) {
    table.Put({.duplicateID = kFirstExtraRow + i,
               .duplicateName = "Extra " + std::to_string(i),
               .groupID = 7391000 + i % kExtraGroups,
               .levelLimit = 1});
  }
}

void GroupWindow(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  KnowInstanceGroups();
  FillDuplicateTable(static_cast<int>(state.range(0)));
  const auto param = New<InstanceParam>();
  param->showType = 0;
  param->groupID = kMineGroup;
  UIMgr::Inst().Open(WinID::Instance, param);
  // The instance window shows its group list in a window of its own, whose template comes in a later frame.
  client.Await("the instance window and its group list", [] {
    return UIMgr::Inst().GetWin<InstanceUI>(WinID::Instance) && UIMgr::Inst().GetWinShow(WinID::InstanceGroup);
  });
  const Ref<InstanceUI> window = UIMgr::Inst().GetWin<InstanceUI>(WinID::Instance);
  const auto mine = InstanceMgr::Inst().InstanceGroupLibrary()->getGroupItemByID(kMineGroup);
  // Each time: the list again, and the chosen group's instance with its information panel.
  for (auto _ : state) {
    window->Open(param);
    window->multiUI->SelGroupRetn(mine);
  }
  // Closing the instance window leaves the group list open.
  UIMgr::Inst().Close(WinID::InstanceGroup);
  UIMgr::Inst().Close(WinID::Instance);
  // The loads still queued as it closes: a few, however many times it was opened.
  state.counters["loads_left"] = ABResMgr::inst->downloadcount();
}
BENCHMARK(GroupWindow)->Name("Instance/GroupWindow")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
