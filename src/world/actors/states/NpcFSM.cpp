/*
 * Gives NPCs a small table of states, in which standing has a class that times a random rest and
 * then asks for LEISURE.
 */
#include "world/actors/states/NpcFSM.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "world/actors/Actor.h"
#include "world/actors/states/AbstractState.h"

namespace kelm {
namespace {

using enum enumActorState;

constexpr int kShortestRest = 10;
constexpr int kLongestRest = 19;

// In the scene, an NPC that has stood for a while fidgets.
class NpcStateIdle : public AbstractState {
 public:
  using AbstractState::AbstractState;

  void Enter() override {
    AbstractState::Enter();
    // Drawn anew on each entry, so an NPC that comes back from another state waits its full rest
    // again.
    _time = Clock::RealTime() + Random::Range(kShortestRest, kLongestRest + 1);
  }

  void Execute() override {
    AbstractState::Execute();
    // Outside SceneMap the time is ignored, and the NPC keeps standing.
    if (CurrentActor.getShowType() == enumActorShowType::SceneMap && Clock::RealTime() > _time) ChangeTo(LEISURE);
  }

 private:
  double _time = 0;
};

// TASK, POWER and NEAR leave ToState at their own id, although their clip's end leads to IDLE.
constexpr StateRule kRules[] = {
    {.id = IDLE, .make = MakeState<NpcStateIdle>},
    {.id = TASK, .ends = StateEnd::ClipOver, .then = IDLE, .leaves = TASK},
    {.id = POWER, .ends = StateEnd::ClipOver, .then = IDLE, .leaves = POWER},
    {.id = NEAR, .ends = StateEnd::ClipOver, .then = IDLE, .leaves = NEAR},
};

}  // namespace

NpcFSM::NpcFSM(Actor& actor) : IFSM(actor, kRules) {}

}  // namespace kelm
