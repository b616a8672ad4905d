// A move of a slider in the attribute point window, by how many rows the conversion table holds. Each move reads the
// conversion of every base attribute and shows the list anew, so it should not grow much with rows of other callings.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "config/tables/Attribute.h"
#include "features/bag/sheet/BagUI.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "tests/support/EngineTest.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr int kStrayCalling = 9;  // a profession of no role, whose rows only fill the table
constexpr int kFirstStrayRow = 1000;

// The table holds at least `rows` rows; the sandbox's own come first, as its file has them.
void HoldConvertRows(int rows) {
  auto& table = ConfigMgr::Inst().AttributeConvert;
  for (int row = table.configs().Count(); row < rows; ++row) {
    table.Put({.constantID = kFirstStrayRow + row,
               .professionID = kStrayCalling,
               .attribute_Id = 1 + row % 6,
               .attribute = {{.Type = 9, .Value = 2500}, {.Type = 13, .Value = 5000}}});
  }
}

Ref<AttributePointsUI> PointWindow() {
  const auto bag = UIMgr::Inst().GetWin<BagUI>(WinID::Bag);
  return bag ? bag->GetNode()->GetComponentInChildren<AttributePointsUI>() : nullptr;
}

void Preview(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  HoldConvertRows(static_cast<int>(state.range(0)));
  const auto param = New<WinBagParam>();
  param->isOpenPoint = true;
  UIMgr::Inst().Open(WinID::Bag, param);
  client.Await("the point window", [] { return PointWindow() && PointWindow()->GetNode()->IsActiveInHierarchy(); });
  const Ref<AttributePointsUI> window = PointWindow();
  uint32_t planned = 0;
  for (auto _ : state) {
    // A drag frame: one attribute's plan changes and the gains are shown anew.
    window->ChangeAttriVal(1 + static_cast<int>(planned % 6), planned % 7);
    ++planned;
  }
  UIMgr::Inst().Close(WinID::Bag);
  RunFrames(2);
}
BENCHMARK(Preview)->Name("AttributePoint/Preview")->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
