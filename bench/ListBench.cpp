#include <benchmark/benchmark.h>

#include "engine/scene/Registration.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ShortElements.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

class NumberCell : public BaseItem {
  void BindData(const Any& /*data*/) override { m_Text->SetText(std::to_string(Data<int>())); }

  Ref<sp2dUILabel> m_Text;
};
COMPONENT(NumberCell, BaseItem, FIELDS(m_Text));

namespace {

// One frame of a fast swipe that runs from end to end and back. Nothing is drawn, so that the list's own cost shows.
void ScrollList(benchmark::State& state) {
  constexpr float kStep = 40;

  SimulateEngine();
  MountSandboxAssets();
  const Ref<Node> root = InstantiateElements(
      R"(<list size="400 600"><cell size="* 56" with="NumberCell"><label id="m_Text"/></cell></list>)");
  List<int> rows;
  for (int i = 0; i < state.range(); ++i) rows.Add(100000 + i);
  const auto list = root->GetComponent<ListItemContainer>();
  list->ShowNewItems(rows);

  const Ref<sp2dUIGridView> view = list->gridView();
  const float range = view->ScrollRange();
  float travelled = 0;
  for (auto _ : state) {
    travelled = Repeat(travelled + kStep, 2 * range);
    view->SetValue(PingPong(travelled, range) / range);
    RunFrames();
  }
  root->Destroy();
}
BENCHMARK(ScrollList)->Name("List")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
