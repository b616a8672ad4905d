// Building the achievement page's list of one kind, by how many achievements the kind holds. Each achievement asks
// whether the one before it is taken, so the list should grow with the achievements, not with their square.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/tables/Achievement.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/glory/achievements/BindAchievementData.h"
#include "protocol/Progress.h"

namespace kelm {
namespace {

constexpr int kKind = 7;
constexpr int kFirst = 3290001;

// A kind of `count` achievements, every other one waiting on the one before it, in every state.
void HoldAchievements(int count) {
  for (int i = 0; i < count; ++i) {
    ConfigMgr::Inst().AchievementAchievement.Put({.achievementId = kFirst + i,
                                                  .beforeAchievement = i % 2 == 1 ? kFirst + i - 1 : 0,
                                                  .achievementType = kKind,
                                                  .achievementObjectValue = 10,
                                                  .linkID = i % 3 == 0 ? 940100002 : 0,
                                                  .hiddenAchievement = i % 5 == 0 ? 0 : 1,
                                                  .google = 1});
  }
  UIAchievementMgr& achievements = UIAchievementMgr::Inst();
  achievements.Reset();
  ProtoBuf::GCGetAchievementInfoRsp reply;
  ProtoBuf::ClientAchievementSortInfo kind;
  kind.set_sortType(kKind);
  for (int i = 0; i < count; ++i) {
    ProtoBuf::ClientAchievementInfo entry;
    entry.set_id(static_cast<uint32_t>(kFirst + i));
    entry.set_status(static_cast<uint32_t>(1 + i % 3));
    entry.set_completeCount(static_cast<uint32_t>(i % 11));
    kind.achievementInfoList().Add(entry);
  }
  reply.achievementList().Add(kind);
  achievements.ReceiveAchievementData(reply);
}

void ListBuild(benchmark::State& state) {
  BenchClient::Get();
  HoldAchievements(static_cast<int>(state.range(0)));
  const auto group = UIAchievementMgr::Inst().AchievementAssembleLib().GetItemByType(AchievementModuleType(kKind));
  for (auto _ : state) benchmark::DoNotOptimize(BindAchievementData::Listed(*group));
}
BENCHMARK(ListBuild)->Name("Achievement/ListBuild")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
