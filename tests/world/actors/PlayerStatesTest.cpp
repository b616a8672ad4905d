// The player's states, on the sandbox's figures and their controller.
#include <functional>

#include "combat/autofight/FightHelper.h"
#include "config/tables/Role.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "protocol/Combat.h"
#include "tests/support/BagRows.h"
#include "tests/world/actors/StatesTest.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/actors/RoleProperty.h"
#include "world/actors/sync/SceneProto.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {
namespace {

using enum enumActorState;
using testing::ElementsAre;

class PlayerStates : public StatesTest {
 protected:
  static void SetMoving(const Ref<Actor>& actor, bool moving) {
    actor->GetLogicState()->SetLogicState(enumActorLogicState::Move, moving);
  }
};

TEST_F(PlayerStates, EveryClipPlaysThroughOnceAndLeadsOn) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Master);
  for (const enumActorState state :
       {ATTACK, ATTACK01, ATTACK02, ATTACK03, ATTACK04, ATTACK_SKILL01, ATTACK_SKILL02, ATTACK_SKILL03, ATTACK_SKILL04,
        ATTACK_SKILL05, ATTACK_BACK, ATTACK_ATTACKED, ATTACK_FALL, ATTACK_CLIMB, ATTACK_AIR, ATTACK_COMA, ROLL,
        ROLL_BACK, ATTACK_STONE}) {
    // Twice running, since the second must not take the first one's end for its own.
    ExpectPlaysOnce(actor, state, ATTACK_IDLE);
    ExpectPlaysOnce(actor, state, ATTACK_IDLE);
  }
  ExpectPlaysOnce(actor, RIDE_ATTACKED, RIDE_IDLE);
  ExpectPlaysOnce(actor, RIDE_LEISURE, RIDE_IDLE);
  // These have no rule in the player's table.
  ExpectPlaysOnce(actor, BORN, IDLE);
  ExpectPlaysOnce(actor, TASK, IDLE);
}

TEST_F(PlayerStates, HeldStatesShowTheirClipUntilAnotherIsAskedFor) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Warrior);
  for (const enumActorState state : {RUN, WALK_BACK, COLLECT, DIG, FISH, ATTACK_CHARGE, ATTACK_SKILL03, POWER,
                                     RIDE_IDLE, RIDE_RUN, BEHAVIOR_SALUTE, BEHAVIOR_TALK, DEAD}) {
    actor->ChangeState(state);
    RunSeconds(3.5f);
    EXPECT_EQ(actor->GetCurrentState(), state);
    EXPECT_EQ(Clip(actor), ActorStatic::getStateStr(state));
    actor->ChangeState(IDLE);
    EXPECT_TRUE(actor->GetLogicState()->IsIdle() && actor->BreakSkill && !actor->NoMixSkillMove) << ToText(state);
  }
}

TEST_F(PlayerStates, HeldSkillsEndWhenTheSkillSaysSo) {
  const Ref<Actor> warrior = AddPlayer(RoleVocation::Warrior);
  for (const enumActorState state : {ATTACK_SKILL03, ATTACK_STONE}) {
    warrior->InContinuedSkill = state == ATTACK_STONE;
    warrior->ToSkill(state);
    RunSeconds(3);
    EXPECT_EQ(warrior->GetCurrentState(), state);
    warrior->BreakSkill = true;
    RunFrames();
    EXPECT_EQ(warrior->GetCurrentState(), ATTACK_IDLE);
    EXPECT_FALSE(warrior->InContinuedSkill || warrior->NoMixSkillMove);
  }

  // Asked to run or to walk back while he whirls, a warrior whirls on.
  warrior->ToSkill(ATTACK_SKILL03);
  RunFrames();
  warrior->ToRun();
  warrior->ToWalkBack();
  EXPECT_EQ(warrior->GetCurrentState(), ATTACK_SKILL03);
  warrior->BreakSkill = true;
  RunFrames();

  // A held pose that another state cuts short lets go of the effect bound to it, as its own end would.
  warrior->InContinuedSkill = true;
  warrior->ToSkill(ATTACK_STONE);
  const Ref<Effect> beam = EffectMgr::Inst().CreateEffect("Effect/Common/Hit", Effect::kUntilRemoved);
  beam->SetBreakLinkActor(warrior);
  RunSeconds(1);
  ASSERT_TRUE(beam) << "the pose holds it";
  warrior->ChangeState(ATTACK_IDLE);
  EXPECT_TRUE(RunUntil([&] { return !beam; }, 0.5f));
}

TEST_F(PlayerStates, AnotherPlayerCalmsDownAndThenPassesTheTime) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Shooter);
  actor->ChangeState(ATTACK_IDLE);
  EXPECT_NEAR(SecondsInState(actor), Actor::ExitAttackStatusTime, 0.2f);
  EXPECT_EQ(actor->GetCurrentState(), IDLE);
  EXPECT_FALSE(actor->InAttackStatus);

  constexpr float kIdleClip = 2.4f;
  EXPECT_NEAR(SecondsInState(actor), kIdleClip + 13, 3.2f);
  RunFrames(2);
  EXPECT_THAT(Clip(actor), testing::AnyOf("leisure01", "leisure02"));
  EXPECT_THAT(StatesWithin(actor, 4), ElementsAre(LEISURE, IDLE));
}

// Players that stand about pass the time at moments of their own, from ten to sixteen seconds after their idle clip
// has played through.
TEST_F(PlayerStates, PlayersStandingAboutPassTheTimeEachAtItsOwnMoment) {
  List<Ref<Actor>> standing;
  for (int i = 0; i < 12; ++i) standing.Add(AddPlayer(RoleVocation::Warrior));
  for (const Ref<Actor>& player : standing) {
    player->ChangeState(TASK);
    player->ChangeState(IDLE);
  }
  const double stoodAt = Clock::RealTime();
  double first = kInfinity;
  double last = 0;
  while (!standing.IsEmpty() && Clock::RealTime() - stoodAt < 20) {
    RunFrames();
    for (const Ref<Actor>& player : List<Ref<Actor>>(standing)) {
      if (player->GetCurrentState() != LEISURE) continue;
      first = std::min(first, Clock::RealTime() - stoodAt);
      last = std::max(last, Clock::RealTime() - stoodAt);
      standing.Remove(player);
    }
  }
  constexpr float kIdleClip = 2.4f;
  EXPECT_TRUE(standing.IsEmpty()) << standing.Count() << " stood on";
  EXPECT_GE(first, kIdleClip + 10 - 0.1f);
  EXPECT_LE(last, kIdleClip + 16 + 0.1f);
}

// A roll is heard, another player's as well as the main player's, until it ends.
TEST_F(PlayerStates, ARollIsHeard) {
  const auto& sounds = AudioMgr::Inst().group(AudioMgr::Type2_player)._list;
  for (const Ref<Actor>& roller : {MainPlayer(), AddPlayer(RoleVocation::Master)}) {
    for (const enumActorState roll : {ROLL, ROLL_BACK}) {
      const int quiet = sounds.Count();
      roller->ChangeState(roll);
      EXPECT_EQ(sounds.Count(), quiet + 1) << ToText(roll);
      RunSeconds(2);
      EXPECT_EQ(sounds.Count(), quiet) << ToText(roll);
    }
  }
}

// A body that is put away takes its state with it: a run asked for while the next body loads is the peaceful one,
// whatever stance the old body stood in.
TEST_F(PlayerStates, ARunAskedForWhileTheBodyReloadsIsThePeacefulOne) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Shooter);
  actor->ChangeState(ATTACK_IDLE);
  RunFrames(2);
  ASSERT_EQ(actor->GetCurrentState(), ATTACK_IDLE);
  actor->GetRes()->SetModelVisible(false);
  EXPECT_EQ(actor->GetCurrentState(), None);
  actor->GetRes()->SetModelVisible(true);
  actor->ToRun();
  AwaitModel(actor);
  RunFrames(2);
  EXPECT_EQ(actor->GetCurrentState(), RUN);
  EXPECT_EQ(Clip(actor), "run");
}

// The main player keeps the stance while the fight lasts, and in it lets go a skill that was pressed too early; out
// of the fight such a skill is forgotten.
TEST_F(PlayerStates, TheMainPlayerKeepsTheStanceForAsLongAsTheFightLasts) {
  int released = 0;
  int forgotten = 0;
  FightHelper& buttons = FightHelper::Inst();
  buttons.RelStoredSkill = [&] { ++released; };
  buttons.ClearStoredSkill = [&] { ++forgotten; };
  const Ref<Actor> actor = MainPlayer();
  actor->IsFightState = true;
  forgotten = 0;
  EXPECT_THAT(StatesWithin(actor, Actor::ExitAttackStatusTime + 2), ElementsAre(IDLE, ATTACK_IDLE));
  EXPECT_TRUE(actor->InAttackStatus) << "what an instance's entry waits for";
  EXPECT_GT(released, 0);
  EXPECT_EQ(forgotten, 0);
  actor->ChangeState(RUN);
  EXPECT_THAT(StatesWithin(actor, 1), ElementsAre(RUN, ATTACK_RUN));
  actor->IsFightState = false;
  EXPECT_THAT(StatesWithin(actor, 1), ElementsAre(ATTACK_RUN, RUN));
  SetMoving(actor, false);
  released = 0;
  EXPECT_THAT(StatesWithin(actor, 1), ElementsAre(RUN, IDLE));
  EXPECT_GT(forgotten, 0);
  forgotten = 0;
  actor->ChangeState(ATTACK_IDLE);
  RunFrames(3);
  EXPECT_GT(forgotten, 0) << "in the stance, once the fight is over";
  EXPECT_EQ(released, 0);
  buttons.RelStoredSkill = nullptr;
  buttons.ClearStoredSkill = nullptr;
}

// A charge that another state cuts short is over: the server's word, coming late, that it has stopped leaves the
// new state be. While the charge lasts, the word ends it.
TEST_F(PlayerStates, AChargeCutShortIsOverForTheServersLateStop) {
  const Ref<Actor> other = AddPlayer(RoleVocation::Warrior);
  NotifySkillXuqiStop stop;
  stop.set_cid(other->GetActorId());
  other->ChangeState(ATTACK_CHARGE);
  RunFrames(2);
  other->ChangeState(ATTACK_BACK);
  server.Push(stop);
  EXPECT_EQ(other->GetCurrentState(), ATTACK_BACK);
  RunSeconds(2);

  other->ChangeState(ATTACK_CHARGE);
  RunFrames(2);
  server.Push(stop);
  EXPECT_EQ(other->GetCurrentState(), ATTACK_IDLE);
}

TEST_F(PlayerStates, TheComboGoesOnWhileItsTargetLives) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Assassin);
  const Ref<Actor> target = AddMonster({});
  actor->CurrentSelectedActorId = target->GetActorId();
  actor->ToSkill(ATTACK);
  EXPECT_THAT(StatesWithin(actor, 2.2f), ElementsAre(ATTACK, ATTACK01, ATTACK02, ATTACK_IDLE));

  actor->ToRun();
  actor->ToSkill(ATTACK);
  EXPECT_THAT(StatesWithin(actor, 2.2f), ElementsAre(ATTACK, ATTACK01, ATTACK02, ATTACK_RUN));

  actor->ToSkill(ATTACK);
  SecondsInState(actor);
  target->ToDead();
  EXPECT_THAT(StatesWithin(actor, 2), ElementsAre(ATTACK01, ATTACK_RUN));
}

// The main player may set off running or stepping back in the middle of a strike: the strike plays on, and the legs
// go the way they were sent once it is over.
TEST_F(PlayerStates, TheMainPlayerMovesOnUnderItsStrikes) {
  const Ref<Actor> actor = MainPlayer();
  const Ref<Actor> target = AddMonster({});
  actor->CurrentSelectedActorId = target->GetActorId();
  actor->ToSkill(ATTACK);
  RunFrames(2);
  actor->ToRun();
  EXPECT_EQ(actor->GetCurrentState(), ATTACK) << "the strike plays on";
  // Out of a fight, the stance is soon dropped.
  EXPECT_THAT(StatesWithin(actor, 2.2f), ElementsAre(ATTACK, ATTACK01, ATTACK02, ATTACK_RUN, RUN));
  actor->ToIdle();
  RunFrames(2);

  actor->ToSkill(ATTACK);
  RunFrames(2);
  actor->ToWalkBack();
  EXPECT_EQ(actor->GetCurrentState(), ATTACK);
  EXPECT_THAT(StatesWithin(actor, 2.2f), ElementsAre(ATTACK, ATTACK01, ATTACK02, WALK_BACK));
}

TEST_F(PlayerStates, AClipChangesLayersWhereItIsWhenThePlayerStartsAndStops) {
  for (int layer = 1; layer < static_cast<int>(RoleVocation::Count); ++layer) {
    SCOPED_TRACE(layer);
    const Ref<Actor> actor = AddPlayer(static_cast<RoleVocation>(layer));
    const Ref<Animator> animator = actor->GetAnimator();
    actor->ToSkill(ATTACK_SKILL05);
    RunSeconds(0.5f);

    float position = animator->CurrentState().normalizedTime;
    SetMoving(actor, true);
    RunFrames();
    EXPECT_EQ(Clip(actor), "attack_run");
    EXPECT_EQ(animator->CurrentState(layer).name, "attack_skill05");
    EXPECT_NEAR(animator->CurrentState(layer).normalizedTime, position, 0.05f);
    EXPECT_EQ(animator->GetLayerWeight(layer), 1);

    // Stopped as the server stops another player: the skill plays on, and the legs stand.
    RunSeconds(0.3f);
    position = animator->CurrentState(layer).normalizedTime;
    actor->ToIdle();
    RunFrames();
    EXPECT_EQ(Clip(actor), "attack_skill05");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, position, 0.05f);
    EXPECT_EQ(animator->GetLayerWeight(layer), 0);
    EXPECT_THAT(StatesWithin(actor, 1), ElementsAre(ATTACK_SKILL05, ATTACK_IDLE));
  }
}

TEST_F(PlayerStates, AClipFadesInAndOutOverBackwardSteps) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Minister);
  const Ref<Animator> animator = actor->GetAnimator();
  const int layer = static_cast<int>(RoleVocation::Minister);
  actor->ToWalkBack();
  RunFrames(5);
  actor->ToSkill(ATTACK_SKILL05);
  for (const auto& [position, weight] : {std::pair{0.1f, 0.5f}, {0.5f, 1.0f}, {0.9f, 0.5f}}) {
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentState(layer).normalizedTime >= position; }));
    EXPECT_NEAR(animator->GetLayerWeight(layer), weight, 0.15f);
    EXPECT_EQ(Clip(actor), "walk_back");
  }
  EXPECT_THAT(StatesWithin(actor, 1), ElementsAre(ATTACK_SKILL05, WALK_BACK));
}

// The server's correction of another player's place in the midst of a skill stops his legs, walking backwards too:
// the skill plays on over legs that stand.
TEST_F(PlayerStates, APlaceCorrectedDuringASkillStopsTheLegs) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Minister);
  const int layer = static_cast<int>(RoleVocation::Minister);
  actor->ToWalkBack();
  RunFrames(5);
  actor->ToSkill(ATTACK_SKILL05);
  RunFrames(5);
  ASSERT_EQ(Clip(actor), "walk_back");
  SceneProto::synctargetPos(actor, actor->GetPosition() + Vec3(1, 0, 0));
  RunFrames();
  EXPECT_EQ(Clip(actor), "attack_skill05");
  EXPECT_EQ(actor->GetAnimator()->GetLayerWeight(layer), 0);
}

// On the move, the first step of a strike fades in over the legs; the steps after it take the upper body at once.
TEST_F(PlayerStates, OnTheMoveOnlyTheFirstStepOfAStrikeFadesIn) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Assassin);
  const Ref<Actor> target = AddMonster({});
  actor->CurrentSelectedActorId = target->GetActorId();
  const Ref<Animator> animator = actor->GetAnimator();
  const int layer = static_cast<int>(RoleVocation::Assassin);
  const auto reaches = [&](const char* clip, float position) {
    return RunUntil([&] {
      const AnimatorState playing = animator->CurrentState(layer);
      return playing.IsName(clip) && playing.normalizedTime >= position;
    });
  };
  actor->ToRun();
  RunFrames(5);
  actor->ToSkill(ATTACK);
  ASSERT_TRUE(reaches("attack", 0.1f));
  EXPECT_NEAR(animator->GetLayerWeight(layer), 0.5f, 0.15f);
  ASSERT_TRUE(reaches("attack01", 0));
  EXPECT_EQ(animator->GetLayerWeight(layer), 1);
  EXPECT_EQ(Clip(actor), "attack_run");
}

// A run in the stance ends as the runner stops: in the stance while the main player's fight lasts or for another
// player, standing peacefully for the main player out of it. Another player that runs on calms down into a peaceful
// run.
TEST_F(PlayerStates, ARunInTheStanceEndsWhereTheRunnerStops) {
  const Ref<Actor> me = MainPlayer();
  const Ref<Actor> other = AddPlayer(RoleVocation::Warrior);
  const struct {
    const char* what;
    const Ref<Actor>& who;
    bool fights, moves;
    enumActorState then;
  } cases[] = {{"fighting, stopped", me, true, false, ATTACK_IDLE},
               {"out of the fight, stopped", me, false, false, IDLE},
               {"out of the fight, running", me, false, true, RUN},
               {"another player, stopped", other, false, false, ATTACK_IDLE}};
  for (const auto& [what, who, fights, moves, then] : cases) {
    SCOPED_TRACE(what);
    who->IsFightState = fights;
    who->ChangeState(ATTACK_RUN);
    ASSERT_EQ(who->GetCurrentState(), ATTACK_RUN);
    SetMoving(who, moves);
    EXPECT_THAT(StatesWithin(who, 1), ElementsAre(ATTACK_RUN, then));
    who->IsFightState = false;
    SetMoving(who, false);
    who->ToIdle();
    RunFrames(2);
  }

  SetMoving(other, true);
  other->ChangeState(ATTACK_RUN);
  EXPECT_NEAR(SecondsInState(other), Actor::ExitAttackStatusTime, 0.2f);
  EXPECT_EQ(other->GetCurrentState(), RUN);
}

// A hit, a knock-back or a charge of power shows on one that is free, never on one that is busy or dead.
TEST_F(PlayerStates, AHitShowsOnlyOnOneThatIsFree) {
  const Ref<Actor> other = AddPlayer(RoleVocation::Warrior);
  const struct {
    const char* what;
    void (Actor::*reaction)();
    enumActorState shows;
  } reactions[] = {{"a hit", &Actor::ToHurt, ATTACK_ATTACKED},
                   {"a knock-back", &Actor::ToBeatBack, ATTACK_BACK},
                   {"a charge of power", &Actor::ToPower, POWER}};
  for (const auto& each : reactions) {
    SCOPED_TRACE(each.what);
    other->ToIdle();
    RunFrames();
    (other.Get()->*each.reaction)();
    EXPECT_EQ(other->GetCurrentState(), each.shows);
    other->ToSkill(ATTACK_SKILL01);
    (other.Get()->*each.reaction)();
    EXPECT_EQ(other->GetCurrentState(), ATTACK_SKILL01);
    other->BreakSkill = true;
    RunSeconds(2);
    other->ToDead();
    (other.Get()->*each.reaction)();
    EXPECT_EQ(other->GetCurrentState(), DEAD);
    other->ToReLive();
    RunSeconds(3);
  }

  // The main player flinches neither in a skill nor in a roll.
  const Ref<Actor> me = MainPlayer();
  me->ToHurt();
  EXPECT_EQ(me->GetCurrentState(), ATTACK_ATTACKED);
  RunSeconds(2);
  me->ToSkill(ATTACK_SKILL01);
  me->ToHurt();
  EXPECT_EQ(me->GetCurrentState(), ATTACK_SKILL01);
  me->BreakSkill = true;
  RunSeconds(2);
  ASSERT_TRUE(Cast<Player>(me)->TryRoll());
  me->ToHurt();
  EXPECT_EQ(me->GetCurrentState(), ROLL);
}

// At work a player holds its tool, a pick or a rod, or nothing to gather by hand; and after it, the weapon again.
TEST_F(PlayerStates, AtWorkAPlayerHoldsTheToolOfTheWork) {
  const Ref<Actor> actor = AddPlayer(RoleVocation::Warrior, BagRows::kMilitiaSword);
  const auto inHand = [&] {
    const Ref<Node> held = actor->GetRes()->GetActorAsset(enumActorPos::WEAPON_R)->loadGameObject();
    return held ? held->Name() : std::string();
  };
  ASSERT_TRUE(RunUntil([&] { return !inHand().empty(); }, 2)) << "the sword in hand";
  const std::string weapon = inHand();
  const struct {
    std::function<void()> work;
    const char* tool;
  } works[] = {{[&] { actor->ToDig(); }, "weapon_01_dig"},
               {[&] { actor->ToFish(); }, "weapon_01_fishing"},
               {[&] { actor->ToCollect(0); }, ""}};
  for (const auto& [work, tool] : works) {
    work();
    RunSeconds(1);
    EXPECT_EQ(inHand(), tool);
    actor->ToIdle();
    RunSeconds(1);
    EXPECT_EQ(inHand(), weapon) << tool;
  }
}

TEST_F(PlayerStates, WorkIsHeardFromItsTimeUntilItEnds) {
  const Ref<Actor> me = MainPlayer();
  const Ref<Actor> other = AddPlayer(RoleVocation::Warrior);
  const auto& sounds = AudioMgr::Inst().group(AudioMgr::Type2_player)._list;
  me->ToDig();
  other->ToDig();
  RunSeconds(0.5f);
  EXPECT_EQ(sounds.Count(), 0);
  RunSeconds(3);
  EXPECT_EQ(sounds.Count(), 1);

  me->ToIdle();
  other->ToCollect(0);
  EXPECT_EQ(sounds.Count(), 0);
  other->ToIdle();
  other->ToCollect(Actor::kOwnSound);
  EXPECT_EQ(sounds.Count(), 1);

  // Fishing is heard only from the player's own rod.
  other->ToFish();
  EXPECT_EQ(sounds.Count(), 0);
  me->ToFish();
  EXPECT_EQ(sounds.Count(), 1);
}

// A player cries out as it dies and is heard as it rises again; a body that is already dead when it comes is silent.
TEST_F(PlayerStates, ADeathAndARevivalAreHeard) {
  constexpr int kSound = 580130001;
  const Ref<Actor> me = AddPlayer(RoleVocation::Warrior);
  const Row<RoleBornConfig> born = me->GetProperty<RoleProperty>()->config();
  ASSERT_TRUE(born);
  born->deathAudio = kSound;
  born->reliveAudio = kSound;
  const auto& sounds = AudioMgr::Inst().group(AudioMgr::Type6_eff)._list;
  const int quiet = sounds.Count();
  me->ToDead();
  EXPECT_EQ(sounds.Count(), quiet + 1);
  me->ToReLive();
  EXPECT_EQ(sounds.Count(), quiet + 2);
  me->ToAlreadyDead();
  EXPECT_EQ(sounds.Count(), quiet + 2);
}

// A death ends a held skill: after the revival a stone pose that no hook holds ends with its clip.
TEST_F(PlayerStates, ADeathLeavesNoSkillHeldForAfterTheRevival) {
  const Ref<Actor> me = AddPlayer(RoleVocation::Warrior);
  me->ToDead();
  me->ToReLive();
  ASSERT_TRUE(RunUntil([&] { return me->GetCurrentState() == ATTACK_IDLE; }, 5));
  ExpectPlaysOnce(me, ATTACK_STONE, ATTACK_IDLE);
}

// What a player's state answers to those who ask whether it is hurt on the run, fights on the run, casts a skill that
// holds it, may cast, or may go on with a combo.
TEST_F(PlayerStates, TheirQuestionsAreAnsweredAsTheRulesSay) {
  using Logic = enumActorLogicState;
  const Ref<Actor> warrior = AddPlayer(RoleVocation::Warrior);
  const Ref<Actor> mage = AddPlayer(RoleVocation::Master);
  const auto only = [](const Ref<Actor>& actor, std::initializer_list<Logic> flags) {
    actor->GetLogicState()->Init();
    for (const Logic flag : flags) actor->GetLogicState()->SetLogicState(flag, true);
  };

  const struct {
    enumActorState before, now;
    bool hurtOnTheRun;
  } hurts[] = {{RUN, ATTACK_ATTACKED, true},      {WALK_BACK, ATTACK_ATTACKED, true},
               {ATTACK_RUN, RIDE_ATTACKED, true}, {RIDE_RUN, ATTACK_ATTACKED, false},
               {IDLE, ATTACK_ATTACKED, false},    {RUN, ATTACK_BACK, false}};
  for (const auto& [before, now, hurtOnTheRun] : hurts) {
    mage->EnforceChangeState(before, 0, false);
    mage->EnforceChangeState(now, 0, false);
    EXPECT_EQ(mage->InRunHurt(), hurtOnTheRun) << ToText(before) << " then " << ToText(now);
  }

  only(mage, {Logic::Attack, Logic::MoveBack});
  EXPECT_TRUE(mage->InRunAttack());
  only(mage, {Logic::Attack});
  EXPECT_FALSE(mage->InRunAttack());
  only(mage, {Logic::Move});
  EXPECT_FALSE(mage->InRunAttack());
  EXPECT_TRUE(mage->CanSkill()) << "on the move";
  for (const Logic flag : {Logic::Dead, Logic::Attack, Logic::AttackSkill, Logic::Roll, Logic::RollBack}) {
    only(mage, {flag});
    EXPECT_FALSE(mage->CanSkill()) << static_cast<int>(flag);
  }

  // A warrior's whirl leaves him free to move; every other skill holds its caster.
  for (const Ref<Actor>& caster : {warrior, mage}) {
    caster->EnforceChangeState(ATTACK_SKILL03, 0, false);
    only(caster, {Logic::AttackSkill});
    EXPECT_EQ(caster->InOnlySkill(), caster == mage) << caster->GetProperty()->prof();
    caster->EnforceChangeState(ATTACK_SKILL02, 0, false);
    only(caster, {Logic::AttackSkill});
    EXPECT_TRUE(caster->InOnlySkill()) << caster->GetProperty()->prof();
  }
  only(warrior, {});
  EXPECT_FALSE(warrior->InOnlySkill());

  // A combo goes on against a living target, and not under a transfiguration.
  const Ref<Actor> boar = AddMonster({.monsterID = 150100001});
  EXPECT_FALSE(mage->AttackCombo()) << "nothing selected";
  mage->CurrentSelectedActorId = boar->GetActorId();
  EXPECT_TRUE(mage->AttackCombo());
  constexpr int kTransfiguration = 44 - 1;
  mage->BBUFF[kTransfiguration / 64] |= uint64_t{1} << (kTransfiguration % 64);
  EXPECT_FALSE(mage->AttackCombo());
  mage->BBUFF = {};
  boar->ToDead();
  EXPECT_FALSE(mage->AttackCombo()) << "the target is dead";
}

}  // namespace
}  // namespace kelm
