// The seven-day goals, by how many targets the tables hold, each with one goal: the info reply that names every goal
// and is told to the main screen's badge. Each goal finds its target at once and each day its targets, so the reply
// should grow with the targets, not with their square.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/ConfigMgr.h"
#include "config/tables/Target.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "protocol/Welfare.h"

namespace kelm {
namespace {

constexpr int kFirstTarget = 669100001;
constexpr int kFirstGoal = 669200001;
constexpr int kNormal = 3;

void Info(benchmark::State& state) {
  BenchClient::Get();
  const int count = static_cast<int>(state.range(0));
  ConfigMgr& tables = ConfigMgr::Inst();
  for (int i = 0; i < count; ++i) {
    tables.TargetTarget.Put(
        {.id = kFirstTarget + i, .targetName = "Bench target", .time = i % 7 + 1, .showType = kNormal});
    tables.TargetNormal.Put({.id = kFirstGoal + i, .conditionName = "Bench goal", .targetID = kFirstTarget + i});
  }
  SevenDaysActivityMgr& goals = SevenDaysActivityMgr::Inst();
  goals.AnalysisConfig();
  ProtoBuf::GCQueryGoals7DaysInfoRsp reply;
  reply.set_cur_day(3);
  reply.set_tol_progress(100);
  for (int i = 0; i < count; ++i) {
    ProtoBuf::Goals7DaysInfo& info = reply.goals_list().Emplace();
    info.set_target_id(static_cast<uint32_t>(kFirstTarget + i));
    info.set_goal_id(static_cast<uint32_t>(kFirstGoal + i));
    info.set_status(static_cast<uint32_t>(i % 3 + 1));
    info.set_complete_value(static_cast<uint32_t>(i));
  }
  for (auto _ : state) goals.ResponseDaysInfo(reply);
}
BENCHMARK(Info)->Name("SevenDays/Info")->Arg(70)->Arg(700)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
