// A festival's change notice, by how many entries its pages hold: the notice names every entry of the login,
// mission, exchange and rush-buy pages, and each is merged into the stored state. Entries are found by their ids, so
// the merge should grow with the entries, not with their square.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/welfare/FestivalMgr.h"
#include "protocol/Festivals.h"

namespace kelm {
namespace {

constexpr uint32_t kFestival = 709900001;
constexpr uint32_t kGoodsPerPeriod = 4;

ProtoBuf::FestivalInfo Pages(int count, uint32_t progress) {
  ProtoBuf::FestivalInfo info;
  info.set_festival_id(kFestival);
  for (int i = 0; i < count; ++i) {
    const auto id = static_cast<uint32_t>(i + 1);
    auto& day = info.mutable_festival_login().login_list().Emplace();
    day.set_operate_id(id);
    day.set_finish(progress % 2 == 1);
    auto& mission = info.mutable_festival_mission().mission_list().Emplace();
    mission.set_operate_id(id);
    mission.set_count(progress);
    auto& exchange = info.mutable_festival_exchange().exchange_list().Emplace();
    exchange.set_operate_id(id);
    exchange.set_count(progress);
    auto& period = info.mutable_festival_snatch().snatch_list().Emplace();
    period.set_operate_id(id);
    for (uint32_t goods = 1; goods <= kGoodsPerPeriod; ++goods) {
      auto& good = period.good_list().Emplace();
      good.set_goods_id(goods);
      good.set_buy_num(progress);
    }
  }
  return info;
}

void Notify(benchmark::State& state) {
  BenchClient::Get();
  const int count = static_cast<int>(state.range(0));
  FestivalMgr& festivals = FestivalMgr::Inst();
  const Ptr<ProtoBuf::FestivalInfoRsp> kept = festivals.CurFestivalInfo;
  festivals.CurFestivalInfo = New<ProtoBuf::FestivalInfoRsp>();
  festivals.CurFestivalInfo->mutable_festival() = Pages(count, 0);
  ProtoBuf::FestivalNotify notice;
  notice.mutable_data() = Pages(count, 1);
  for (auto _ : state) festivals.OnFestivalNotify(notice);
  festivals.CurFestivalInfo = kept;
  festivals.RedPointDict.Remove(static_cast<int>(kFestival));
}
BENCHMARK(Notify)->Name("Festival/Notify")->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
