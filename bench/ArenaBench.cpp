// The Arena window opened cold, as its key opens it: the frames until its three cards are there, then until no column
// stands empty (each rival has his body), then until each holds his weapon. The loads of the rivals' pieces take turns,
// so the ratio frames_per_load, the frames after the cards over the pieces still to load, is what each piece costs; a
// slow frame of a busy machine multiplies it. A process of its own, so that no earlier benchmark has loaded them.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "bench/Probe.h"
#include "bench/WorstFrame.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/arena/windows/ArenaItemUI.h"
#include "resources/Background.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

constexpr int kColumns = 3;
constexpr float kPatience = 10;

Ref<Actor> FigureOf(ItemContainer& cards, int column) {
  const Ref<ArenaItemUI> card = cards.CellAt<ArenaItemUI>(column);
  if (!card || card->ModelIndex() < 0) return nullptr;
  return As<Actor>(UIModelToTextureMgr::Inst().GetActorByIndex(card->ModelIndex()));
}

bool HasBody(const Ref<Actor>& figure) { return figure && figure->loadGameObject(); }

bool HoldsWeapon(const Ref<Actor>& figure) {
  if (figure->GetProperty()->resWeapon.empty()) return true;
  const Ptr<ActorRes>& parts = figure->GetRes();
  return parts->GetActorAsset(enumActorPos::WEAPON_R)->source() ||
         parts->GetActorAsset(enumActorPos::WEAPON_L)->source();
}

PROBE(ArenaRivals) {
  BackgroundThreads::onSimulatedClock = true;
  BenchClient::Get();
  ArenaMgr::Inst().ArenaInfoRequset();
  WorstFrame frames;
  Ref<ItemContainer> cards;
  const auto each = [&](const auto& holds) {
    for (int column = 0; column < kColumns; ++column) {
      if (!holds(FigureOf(*cards, column))) return false;
    }
    return true;
  };
  const auto dealt = [&] {
    const Ref<IWin> window = UIMgr::Inst().GetWin(WinID::Arena);
    if (!cards && window && UIMgr::Inst().GetWinShow(WinID::Arena)) {
      cards = window->GetNode()->FindInTree("container")->GetComponent<ItemContainer>();
    }
    return cards && each([](const Ref<Actor>& figure) { return bool(figure); });
  };
  if (!frames.RunUntil(dealt, kPatience)) return report.Label("the cards never came");
  const int cardsAt = frames.frames;
  int loads = 0;
  for (int column = 0; column < kColumns; ++column) {
    const Ref<Actor> figure = FigureOf(*cards, column);
    loads += !HasBody(figure) + !HoldsWeapon(figure);
  }
  if (!frames.RunUntil([&] { return each(HasBody); }, kPatience)) return report.Label("a column stayed empty");
  const int bodiesAt = frames.frames;
  if (!frames.RunUntil([&] { return each(HoldsWeapon); }, kPatience)) return report.Label("a rival stayed unarmed");
  const int armedAt = frames.frames;
  report.Add("frames_to_cards", cardsAt);
  report.Add("frames_a_column_empty", bodiesAt - cardsAt);
  report.Add("frames_to_armed", armedAt - cardsAt);
  report.Add("loads", loads);
  report.Add("frames_per_load", static_cast<double>(armedAt - cardsAt) / std::max(loads, 1));
}

void ArenaRivals(benchmark::State& state) {
  for (auto _ : state) Probe::Run("ArenaRivals", state);
}
BENCHMARK(ArenaRivals)->Name("Arena/Rivals")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
