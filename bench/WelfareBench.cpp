// The level gifts' claim list, the busiest reply of the Gifts window's pages, by how many gifts it holds: the reply is
// kept, its gifts sorted (those to take first, those taken last), and the open page binds a row to each.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/windows/UIWelfare.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

// The sandbox's level gifts, at levels 2, 10 and 20.
constexpr std::array<uint32_t, 3> kGifts{690204003, 690204001, 690204002};

ProtoBuf::PlayerGetLevelGiftInfoRep Claims(int count) {
  ProtoBuf::PlayerGetLevelGiftInfoRep reply;
  reply.mutable_act_info().mutable_act_info().set_act_id(static_cast<uint32_t>(WelfareData::Instance().LevelGiftId));
  for (int i = 0; i < count; ++i) {
    ProtoBuf::WelfareItemInfo& gift = reply.mutable_act_info().item_info().Emplace();
    gift.set_item_id(kGifts[static_cast<size_t>(i) % kGifts.size()]);
    gift.set_is_finish(i % 3 != 0);
    gift.set_is_receive_reward(i % 3 == 1);
  }
  return reply;
}

void LevelGiftClaims(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  WelfareData& welfare = WelfareData::Instance();
  UIMgr::Inst().Open(WinID::Welfare);
  client.Await("the Gifts window", [] { return UIMgr::Inst().GetWinShow(WinID::Welfare); });
  // The page is chosen, and each reply shows it; no frame runs, so the sandbox's own answer waits.
  const Ref<UIWelfare> window = UIMgr::Inst().GetWin<UIWelfare>(WinID::Welfare);
  window->ListEvent(0, Any(welfare.LevelGiftId));
  const ProtoBuf::PlayerGetLevelGiftInfoRep reply = Claims(static_cast<int>(state.range(0)));
  for (auto _ : state) welfare.LevelGiftInfoRsp(reply);
  UIMgr::Inst().Close(WinID::Welfare);
  client.Await("the Gifts window to close", [] { return !UIMgr::Inst().GetWinShow(WinID::Welfare); });
}
BENCHMARK(LevelGiftClaims)
    ->Name("Welfare/LevelGifts/Claims")
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
