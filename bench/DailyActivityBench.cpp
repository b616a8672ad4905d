// The day's activities, by how many rows the list holds, each with an entry of progress: the scan that runs every
// second over all rows, and a progress notice that names every row. Each row reads its own entry, so both should grow
// with the rows, not with their square.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/ConfigMgr.h"
#include "config/tables/Huoyuedu.h"
#include "features/activities/GeneralActivityMgr.h"
#include "protocol/Welfare.h"

namespace kelm {
namespace {

constexpr int kFirstRow = 659100001;
constexpr int kLevelOutOfReach = 999;  // so that no row of the bench shows among the player's open ones
constexpr char kTimedActivity[] = "530200030";

// `count` rows, every other one timed, each with an entry of progress; the rows are out of the player's reach.
void HoldRows(int count) {
  for (int i = 0; i < count; ++i) {
    const bool timed = i % 2 == 1;
    ConfigMgr::Inst().HuoyueduActive.Put({.id = kFirstRow + i,
                                          .name = "Bench row",
                                          .type = timed ? 1 : 2,
                                          .args = timed ? kTimedActivity : "",
                                          .number = 5,
                                          .eachScore = 2,
                                          .activityNum = 5,
                                          .SingleNumber = 1,
                                          .minLv = kLevelOutOfReach});
  }
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  day.ReadGeneralActivityConfig();
  ProtoBuf::GCHuoYueDuInfoRsp reply;
  for (int i = 0; i < count; ++i) {
    ProtoBuf::HuoYueDuInfo& entry = reply.huoYueDuInfo().Emplace();
    entry.set_type(static_cast<uint32_t>(kFirstRow + i));
    entry.set_process(static_cast<uint32_t>(i % 7));
  }
  day.ActivityInfoRetn(reply);
}

// The rows go out of the list again, and the day's progress is the server's once more.
void LetGo() {
  GeneralActivityMgr::Inst().ReadGeneralActivityConfig();
  GeneralActivityMgr::Inst().RequestActivityInfo();
  BenchClient::Get().server.Settle();
}

void Scan(benchmark::State& state) {
  BenchClient::Get();
  HoldRows(static_cast<int>(state.range(0)));
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  for (auto _ : state) day.ActivityUpdate(false);
  LetGo();
}
BENCHMARK(Scan)->Name("DailyActivity/Scan")->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void Notify(benchmark::State& state) {
  BenchClient::Get();
  const int count = static_cast<int>(state.range(0));
  HoldRows(count);
  ProtoBuf::HuoYueDuUpdateNotify notice;
  for (int i = 0; i < count; ++i) {
    ProtoBuf::HuoYueDuInfo& entry = notice.huoYueDuInfo().Emplace();
    entry.set_type(static_cast<uint32_t>(kFirstRow + i));
    entry.set_process(static_cast<uint32_t>(i % 5));
  }
  GeneralActivityMgr& day = GeneralActivityMgr::Inst();
  for (auto _ : state) day.ActivityInfoNotify(notice);
  LetGo();
}
BENCHMARK(Notify)->Name("DailyActivity/Notify")->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
