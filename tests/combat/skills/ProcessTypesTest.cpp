// Every process type runs to its end, whatever befalls the cast, and leaves nothing behind.
#include "combat/skills/SkillMgr.h"
#include "core/time/GameTimer.h"
#include "tests/combat/skills/CastTest.h"
#include "world/presentation/EffectMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

struct Process {
  int type;
  int reports;  // Of the main player's cast on two targets.
};

// Types 4, 6, 8, 12, 14, 16, 20, 21 and 23 share the stage of type 0, yet each is run: a type could still be routed
// to another stage by mistake.
constexpr Process kProcesses[] = {{0, 1},  {1, 1},  {2, 2},  {3, 2},  {4, 1},  {5, 1},  {6, 1},  {7, 2},  {8, 1},
                                  {9, 1},  {10, 5}, {11, 3}, {12, 1}, {13, 1}, {14, 1}, {15, 0}, {16, 1}, {17, 0},
                                  {18, 0}, {19, 0}, {20, 1}, {21, 1}, {22, 0}, {23, 1}, {24, 1}};

// Past the wind-up, with the first missiles in the air.
constexpr float kMidCast = 0.33f;

class ProcessTypes : public CastTest {
 protected:
  // Casts the sample of that type, lets `mishap` happen, and answers how many hits were reported.
  int Run(int type, const Ref<Actor>& caster, const std::function<void()>& mishap = [] {}) {
    SCOPED_TRACE(testing::Message() << "process type " << type);
    targets.RemoveIf([](const Ref<Actor>& target) { return !target; });
    while (targets.Count() < 2) targets.Add(AddBoar({targets.Count(), 0, 5}));
    PutBack(caster);
    const int effectsBefore = SkillEffects();
    const int timersBefore = GameTimer::Inst().PendingCount();

    const Ref<ISkill> skill = CastAt(kSamples + type, caster, targets);
    EXPECT_EQ(skill->GetSkillState(), enumSkillState::ST_Busy);
    RunSeconds(kMidCast);
    mishap();
    Finish(skill);

    EXPECT_EQ(SkillEffects(), effectsBefore);
    // A dead caster is brought back first: death has timers of its own, which the relive ends.
    if (caster && caster->IsDead()) {
      caster->ToReLive();
      RunFrames(2);
    }
    EXPECT_EQ(GameTimer::Inst().PendingCount(), timersBefore) << "a timer is left over";
    EXPECT_TRUE(!caster || (caster->CanSkill() && !caster->IsMove() && !caster->SBall));
    return Reports().Count();
  }

  static int SkillEffects() {
    const auto isOfSkill = [](const Ref<Effect>& effect) {
      return effect->loadPath().starts_with("Effect/Skill/") || effect->loadPath().starts_with("Effect/Common/");
    };
    return EffectMgr::Inst().GetListUI<Effect>().Where(isOfSkill).Count();
  }

  List<Ref<Actor>> targets;
};

TEST_F(ProcessTypes, RunToTheirEnd) {
  for (const auto [type, reports] : kProcesses) EXPECT_EQ(Run(type, Me()), reports) << type;
}

TEST_F(ProcessTypes, ReportNothingForAnotherCaster) {
  const Ref<Actor> other = AddPlayer(kLeft);
  for (const Process& process : kProcesses) EXPECT_EQ(Run(process.type, other), 0) << process.type;
}

TEST_F(ProcessTypes, EndWhenTheTargetsGo) {
  for (const Process& process : kProcesses) {
    Run(process.type, Me(), [&] {
      for (const Ref<Actor>& target : targets) Remove(target);
    });
  }
}

TEST_F(ProcessTypes, EndWhenTheCasterDies) {
  for (const Process& process : kProcesses) Run(process.type, Me(), [] { Me()->ToDead(); });
}

TEST_F(ProcessTypes, EndWhenTheCasterLeaves) {
  for (const Process& process : kProcesses) {
    const Ref<Actor> other = AddPlayer(kLeft);
    Run(process.type, other, [&] { Remove(other); });
  }
}

TEST_F(ProcessTypes, EndWhenTheMapChanges) {
  SceneMgr& scene = SceneMgr::Inst();
  int here = 100001;
  int there = 100002;
  for (const auto [type, reports] : kProcesses) {
    const int reportsAfterwards = Run(type, Me(), [&] {
      std::swap(here, there);
      world.Transfer(here, start);
      Await("the load", [&] { return scene.IsLoading(); });
      EXPECT_FALSE(SkillMgr::Inst().FindSkillPtr(Me()->GetActorId(), kSamples + type));
      Reports();
      Await("the map", [&] { return world.IsShown() && scene.isTranSceneCompleteAndNotSendCmd(); });
      world.Clear();
    });
    EXPECT_EQ(reportsAfterwards, 0) << type;
  }
}

}  // namespace

}  // namespace kelm
