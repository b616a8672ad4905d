// A whole frame of the real client, without drawing, among other players who all run about and show their models.
#include <benchmark/benchmark.h>

#include "features/settings/SettingData.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"

namespace kelm {
namespace {

constexpr auto kOthers = enumSceneSpriteType::REMOTEPLAYER;

class Town : public InWorld {
 public:
  void Populate(int size) {
    SettingData::Inst().sameScreenNumber = size;
    SandboxWorld& world = SandboxWorld::Of(server);
    world.Clear();
    for (int i = 0; i < size; ++i) world.AddPlayer("Runner", 1 + i % 5, 1 + i % 2, world.PlayerPosition());
    const auto allShown = [size] {
      const auto players = ActorMgr::Inst().GetActorList(kOthers);
      return players.Count() == size && !players.Exists([](const Ref<Actor>& actor) { return !actor->GetAnimator(); });
    };
    // Bodies come through the load queue, one after another.
    if (!RunUntil(allShown, size)) Fail("the crowd has no models");
    m_centre = world.PlayerPosition();
  }

  // Sends whoever has arrived on to another point of a ring.
  void KeepEverybodyRunning() {
    constexpr float kRadius = 10;
    constexpr float kGoldenAngle = 137.5f;
    for (const Ref<Actor>& actor : ActorMgr::Inst().GetActorList(kOthers)) {
      if (actor->IsMove()) continue;
      m_heading += kGoldenAngle;
      ActorMoveMgr::Inst().Map_SetMoveData({actor->GetPosition(), m_centre + HeadingDirection(m_heading) * kRadius},
                                           actor);
    }
  }

 private:
  void TestBody() override {}

  Vec3 m_centre{0};
  float m_heading = 0;
};

void Crowd(benchmark::State& state) {
  // A process can start the client only once.
  static Town& town = *new Town;
  town.Populate(state.range(0));
  for (auto _ : state) {
    town.KeepEverybodyRunning();
    RunFrames();
  }
}
BENCHMARK(Crowd)->Arg(30)->Arg(300)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelm
