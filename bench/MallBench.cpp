// Building the mall's pages from the tables, and taking in the page data of the world entry, by how many offers the
// tables hold. Both should grow with the offers, not with their square.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/tables/Mall.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Trade.h"

namespace kelm {
namespace {

constexpr int kFirstPage = 7690001;
constexpr int kPages = 20;
constexpr int kFirstOffer = 7691001;

// The tables hold the sandbox's own rows and at least `offers` more, spread over pages of their own.
void HoldOffers(int offers) {
  for (int page = 0; page < kPages; ++page) {
    ConfigMgr::Inst().MallMalltype.Put({.id = kFirstPage + page, .priority = 100 + page % 7, .groupType = 2});
  }
  for (int offer = 0; offer < offers; ++offer) {
    ConfigMgr::Inst().MallMall.Put({.id = kFirstOffer + offer,
                                    .itemID = 180102001,
                                    .mallType = kFirstPage + offer % kPages,
                                    .priority = offer % 13,
                                    .moneyType = 3,
                                    .price = 10});
  }
}

void BuildPages(benchmark::State& state) {
  BenchClient::Get();
  HoldOffers(static_cast<int>(state.range(0)));
  for (auto _ : state) UIMallMgr::Inst().ReadMallTypeConfig();
}
BENCHMARK(BuildPages)->Name("Mall/BuildPages")->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

void ReceiveMallData(benchmark::State& state) {
  BenchClient::Get();
  const int offers = static_cast<int>(state.range(0));
  HoldOffers(offers);
  UIMallMgr::Inst().ReadMallTypeConfig();
  ProtoBuf::Mall_AskDataRsp reply;
  reply.set_mall_type(0);
  for (int offer = 0; offer < offers; ++offer) {
    ProtoBuf::MallProtoInfo entry;
    entry.set_mall_id(static_cast<uint32_t>(kFirstOffer + offer));
    entry.set_amount(static_cast<uint32_t>(offer % 5));
    reply.data().Add(entry);
  }
  for (auto _ : state) UIMallMgr::Inst().ReceiveMallData(reply);
}
BENCHMARK(ReceiveMallData)->Name("Mall/ReceiveMallData")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
