#include <benchmark/benchmark.h>

#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/text/TextMesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace kelm {
namespace {

constexpr const char* kCell = R"(
<node layer="UI">
  <SlicedSprite sprite="icon_blueBG" dimensions="60"/>
  <node at="0 0 -1"><PlainSprite sprite="icon_que" dimensions="48"/></node>
  <node at="26 -26 -2"><TextMesh fontSize="16" anchor="LowerRight" effect="Outline"/></node>
</node>)";

// Each cell is wholly in front of the one before, so the order of depth alternates between sprites and text.
Ref<Node> ShowCells() {
  constexpr int kColumns = 20;
  constexpr int kRows = 10;

  const Ref<Node> grid = Node::Create("grid");
  grid->AddComponent<InterfaceCamera>();
  const auto cell = Template::Parse(kCell, "cell.xml");
  for (int i = 0; i < kColumns * kRows; ++i) {
    const Ref<Node> node = cell->Instantiate(grid);
    node->SetLocalPosition({i % kColumns * 63 - 598, i / kColumns * 63 - 284, -3 * i});
    node->GetComponentInChildren<TextMesh>()->SetText(std::to_string(i + 1));
  }
  return grid;
}

void DrawCells(benchmark::State& state) {
  MountSandboxAssets();
  const OffScreen screen;
  const Ref<Node> grid = ShowCells();
  Graphics::DrawFrame();
  for (auto _ : state) Graphics::DrawFrame();
  state.counters["draws"] = Graphics::FrameStatistics().draws;
  grid->Destroy();
}
BENCHMARK(DrawCells)->Name("Draw/Cells")->Unit(benchmark::kMillisecond);

void ChangeText(benchmark::State& state) {
  MountSandboxAssets();
  const auto text = Node::Create("text")->AddComponent<TextMesh>();
  text->SetWrapWidth(300);
  const std::string lines[] = {"A [6cc47a]well-worn[-] blade that any traveller of level 12 may carry.",
                               "这是一把[e8bf66]锋利的长剑[-]，曾属于一位无名的旅人。Sells for 120 gold."};
  size_t turn = 0;
  for (auto _ : state) {
    text->SetText(lines[++turn % 2]);
    benchmark::DoNotOptimize(text->LocalBounds());
  }
  text->GetNode()->Destroy();
}
BENCHMARK(ChangeText)->Name("Text/Change")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
