// Monsters, summons and their states, on the sandbox's figures.
#include "world/actors/monsters/Monster.h"

#include "combat/AttackLib.h"
#include "combat/autofight/FightHelper.h"
#include "combat/skills/SkillMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Skill.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "protocol/Combat.h"
#include "tests/support/Near.h"
#include "tests/world/actors/StatesTest.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/actors/pets/PlayerPetSkill.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/actors/states/IFSM.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

using enum enumActorState;
using testing::ElementsAre;
using Monsters = StatesTest;

// The states fall into two groups by where they lead. The first list must end on guard in
// ATTACK_IDLE, the second in plain IDLE.
TEST_F(Monsters, EveryClipPlaysThroughOnceAndLeadsOn) {
  for (const char* model :
       {"Model/monster/boar", "Model/monster/rat", "Model/monster/wolf", "Model/monster/ironhide"}) {
    SCOPED_TRACE(model);
    const Ref<Actor> monster = AddMonster({.monsterResource = model});
    for (const enumActorState state : {ATTACK, ATTACK01, ATTACK_SKILL01, ATTACK_SKILL02, ATTACK_SKILL03, ATTACK_SKILL04,
                                       ATTACK_SKILL05, ATTACK_ATTACKED, ATTACK_COMA}) {
      ExpectPlaysOnce(monster, state, ATTACK_IDLE);
    }
    // ATTACK_BACK belongs here in spite of its prefix: it leads to IDLE, not to ATTACK_IDLE.
    for (const enumActorState state : {BORN, LEISURE, POWER, ATTACK_BACK}) ExpectPlaysOnce(monster, state, IDLE);
  }
}

// A birth and a gathering of power end in a cut to the standing clip, with no blend.
TEST_F(Monsters, ABirthAndAPowerEndInACutToStanding) {
  const Ref<Actor> monster = AddMonster({});
  const Ref<Animator> animator = monster->GetAnimator();
  for (const enumActorState state : {BORN, POWER}) {
    SCOPED_TRACE(ToText(state));
    monster->EnforceChangeState(state, 0, true);
    RunFrames();
    // The wait ends as soon as IDLE is reported, so a blend begun with that change would still be
    // under way and show in the checks below.
    ASSERT_TRUE(RunUntil([&] { return monster->GetCurrentState() == IDLE; }, 5));
    EXPECT_EQ(Clip(monster), "idle");
    EXPECT_FALSE(animator->IsInTransition());
    RunSeconds(1);
  }
}

// Measured twice: first in seconds, give or take one frame, then by counting frames. Both expect
// 302 frames in ATTACK_IDLE, two more than the round number in the name.
TEST_F(Monsters, StayOnGuardForThreeHundredFrames) {
  const Ref<Actor> monster = AddMonster({});
  monster->ChangeState(ATTACK_IDLE);
  EXPECT_NEAR(SecondsInState(monster), 302 * kTestFrameTime, kTestFrameTime);
  EXPECT_EQ(monster->GetCurrentState(), IDLE);

  // To the frame.
  monster->ChangeState(ATTACK_IDLE);
  int frames = 0;
  // The frame in which the state changes is counted too. The cap of 400 keeps a monster that never
  // leaves its guard from hanging the test; the count then fails the check below.
  while (monster->GetCurrentState() == ATTACK_IDLE && frames < 400) {
    RunFrames();
    ++frames;
  }
  EXPECT_EQ(frames, 302);
}

// Until the model is there the state stays None and only the latest request is kept: RIDE_RUN is
// asked for first, ATTACK_CHARGE second, and the monster comes up in ATTACK_CHARGE.
TEST_F(Monsters, ARequestWaitsForTheModelAndOneThatItLacksIsReplacedOrRefused) {
  const Ref<Actor> monster = AddMonster({}, Loaded::No);
  monster->ChangeState(RIDE_RUN);
  EXPECT_EQ(monster->GetCurrentState(), None);
  monster->ChangeState(ATTACK_CHARGE);
  AwaitModel(monster);
  EXPECT_EQ(monster->GetCurrentState(), ATTACK_CHARGE);

  // None of these ids may move the monster out of ATTACK_CHARGE, not even when the change is
  // enforced.
  for (const int id : {-1, 0, 7, 60, 100, 5000}) {
    monster->ChangeState(static_cast<enumActorState>(id));
    monster->EnforceChangeState(static_cast<enumActorState>(id), 0, true);
    EXPECT_EQ(monster->GetCurrentState(), ATTACK_CHARGE) << id;
  }
  // With the model loaded, a riding run is replaced by the plain RUN.
  monster->ChangeState(RIDE_RUN);
  EXPECT_EQ(monster->GetCurrentState(), RUN);

  // The same replacement holds for a request that was kept while the model loaded: FISH comes out
  // as IDLE.
  const Ref<Actor> other = AddMonster({}, Loaded::No);
  other->ChangeState(FISH);
  AwaitModel(other);
  EXPECT_EQ(other->GetCurrentState(), IDLE);
}

// The row's mSpeed is the threshold and the comparison is strict: at 4001 against 4001 the monster
// runs in RUN, at 4002 in ATTACK_RUN.
TEST_F(Monsters, ChaseOnlyAboveTheirOwnSpeedAndFlinchOnlyAtRest) {
  const Ref<Actor> monster = AddMonster({.mSpeed = 4001});
  monster->GetProperty()->SetAttr(MonsterAttr::M_MSPEED, 4001);
  monster->ToRun();
  EXPECT_EQ(monster->GetCurrentState(), RUN);
  monster->GetProperty()->SetAttr(MonsterAttr::M_MSPEED, 4002);
  monster->ToRun();
  // A blow during the chase is ignored, so the state below is still ATTACK_RUN. Once the monster
  // is back in IDLE the same call makes it flinch.
  monster->ToHurt();
  EXPECT_EQ(monster->GetCurrentState(), ATTACK_RUN);
  monster->GetLogicState()->ToIdle();
  EXPECT_THAT(StatesWithin(monster, 1), ElementsAre(ATTACK_RUN, IDLE));
  monster->ToHurt();
  EXPECT_EQ(monster->GetCurrentState(), ATTACK_ATTACKED);

  // A row with isAttackedShowOff set takes the blow without leaving IDLE, although it is at rest.
  const Ref<Actor> stoic = AddMonster({.isAttackedShowOff = 1});
  stoic->ToHurt();
  EXPECT_EQ(stoic->GetCurrentState(), IDLE);
}

TEST_F(Monsters, TheOneWithThreeFlinchesPlaysEachToItsEnd) {
  const Ref<Actor> monster = AddMonster({});
  // The three flinches hang on the name of the animator's node, so it is set before the first
  // blow.
  monster->GetAnimator()->OwnNode().SetName("mst_a_01");
  std::set<std::string> seen;
  // The state is ATTACK_ATTACKED whichever clip plays, so only the clip's name tells the flinches
  // apart. Twelve blows give each of the three a chance to turn up, and the set keeps them sorted
  // for the comparison.
  for (int i = 0; i < 12; ++i) {
    monster->ToHurt();
    RunFrames(2);
    seen.insert(Clip(monster));
    EXPECT_THAT(StatesWithin(monster, 0.6f), ElementsAre(ATTACK_ATTACKED, ATTACK_IDLE));
  }
  EXPECT_THAT(seen, ElementsAre("attack_attacked", "attack_attacked01", "attack_attacked02"));
}

TEST_F(Monsters, ABodyRestsAndSinksUnlessItsRowSaysOtherwise) {
  const Ref<Actor> plain = AddMonster({.monsterResource = "Model/monster/ironhide"});
  const Ref<Actor> timed = AddMonster({.bodyStayTime = 1500, .deathType = 1});
  const Ref<Actor> skinnable = AddMonster({.isSkin = 1});
  const float ground = plain->pos().y;
  const float height = plain->GetHeight();
  ASSERT_GT(height, 1.1f);
  // All three fall at the same moment, so one clock serves them: the timed body is still there at
  // 1.4 seconds and gone by 3.9, when the plain one has not yet begun to sink.
  for (const Ref<Actor>& monster : {plain, timed, skinnable}) monster->ToDead();

  RunSeconds(1.4f);
  EXPECT_TRUE(timed);
  RunSeconds(2.5f);
  EXPECT_FALSE(timed);
  EXPECT_EQ(plain->pos().y, ground);
  // The fall takes a second.
  ASSERT_TRUE(RunUntil([&] { return plain->pos().y < ground; }, 0.25f));
  // The time allowed for sinking grows with the body's height: one of height 2 must be gone within
  // 1.1 seconds. The height asserted above keeps this limit over 0.2 seconds.
  EXPECT_TRUE(RunUntil([&] { return !plain; }, height - 0.9f));
  RunSeconds(10);
  EXPECT_TRUE(skinnable);
}

// A monster that rises and falls again lies as long as the first time before its body sinks.
TEST_F(Monsters, ABodyThatRisesAndFallsAgainLiesItsFullTimeAgain) {
  const Ref<Actor> monster = AddMonster({.monsterResource = "Model/monster/ironhide"});
  const float ground = monster->pos().y;
  // Gives -1 when the body has not sunk within 20 seconds, which the check on the first fall turns
  // into a failure.
  const auto secondsUntilItSinks = [&] {
    const double fellAt = Clock::RealTime();
    return RunUntil([&] { return monster->pos().y < ground; }, 20) ? Clock::RealTime() - fellAt : -1;
  };
  monster->ToDead();
  const double lies = secondsUntilItSinks();
  ASSERT_GT(lies, 1);
  // The body has already dropped below the ground level noted at the start. Without lifting it
  // back, the second wait would end at once.
  monster->SetPosition(monster->GetPosition() + Vec3(0, ground - monster->pos().y, 0));
  monster->ToReLive();
  RunSeconds(2);
  monster->ToDead();
  RunSeconds(0.1f);
  // The tenth of a second run before the clock starts is added back. If the first rest took 4.0
  // seconds, this wait must measure between 3.8 and 4.0.
  EXPECT_NEAR(secondsUntilItSinks() + 0.1, lies, 0.1);
}

// At its death a monster's plate and mark go, and its row's death effect plays for two seconds where it fell.
TEST_F(Monsters, ADeathHidesThePlateAndMarkAndPlaysItsEffect) {
  const Ref<Actor> boar = AddMonster({.deathEffect = "Effect/Common/Hit"});
  // Both are shown first, so that finding them hidden afterwards is the death's doing.
  boar->GetTopInfo()->set_visible(true);
  boar->GetMinimap()->set_visible(true);
  const auto falls = [] {
    int count = 0;
    for (const Ref<Effect>& effect : EffectMgr::Inst().GetListUI<Effect>()) {
      if (effect->loadPath() == "Effect/Common/Hit") ++count;
    }
    return count;
  };
  EXPECT_EQ(falls(), 0);
  boar->ToDead();
  EXPECT_FALSE(boar->GetTopInfo()->visible());
  EXPECT_FALSE(boar->GetMinimap()->visible());
  EXPECT_EQ(falls(), 1);
  // The two seconds are bracketed: the effect is still there after 1.8 and gone after 2.2.
  RunSeconds(1.8f);
  EXPECT_EQ(falls(), 1);
  RunSeconds(0.4f);
  EXPECT_EQ(falls(), 0);
}

// A boss's death sound is heard among the bosses' sounds, any other monster's among the effects.
// A monster that is already dead when it comes lies fallen at once, before the next frame is drawn.
TEST_F(Monsters, OneAlreadyDeadLiesFallenAtOnce) {
  const Ref<Actor> monster = AddMonster({});
  RunFrames(2);
  const Ref<Node> trunk = monster->loadGameObject()->FindInTree("Trunk");
  ASSERT_TRUE(trunk);
  const Quat standing = trunk->LocalRotation();
  monster->ToAlreadyDead();
  // No frame runs between the call and this reading, so the call itself must have put the bones
  // into the fallen pose.
  EXPECT_GT(Angle(trunk->LocalRotation(), standing), 60);
}

TEST_F(Monsters, ABossIsHeardAmongTheBosses) {
  constexpr int kSound = 580130001;
  const auto& bosses = AudioMgr::Inst().group(AudioMgr::Type5_boss)._list;
  const auto& effects = AudioMgr::Inst().group(AudioMgr::Type6_eff)._list;
  const Ref<Actor> boss = AddMonster({.monsterType = 3, .deathAudio = kSound});
  const Ref<Actor> boar = AddMonster({.deathAudio = kSound});
  boss->ToDead();
  EXPECT_EQ(bosses.Count(), 1);
  // Counted only after the boss has died, so that whatever its death added to the effects is left
  // out of the boar's two.
  const int heard = effects.Count();
  boar->ToDead();
  EXPECT_EQ(bosses.Count(), 1);
  EXPECT_EQ(effects.Count(), heard + 2) << "its own death cry, and its row's death sound";
  // A body that comes into view already dead gives no cry of its own.
  const Ref<Actor> body = AddMonster({.deathAudio = kSound});
  body->ToAlreadyDead();
  EXPECT_EQ(effects.Count(), heard + 3);
}

TEST_F(Monsters, NothingOfADeathReachesTheNextMonsterOfThePooledObject) {
  const Ref<Actor> first = AddMonster({.bodyStayTime = 9000, .isSkin = 1, .deathType = 1});
  // Kept only to compare addresses and never followed, since the object goes back to the pool.
  const Actor* object = first.Get();
  first->ToDead();
  first->ToDead();
  // The first monster is removed 7.5 seconds into a rest of 9. A timer left over from it would run
  // out during the 2.5 seconds that the second one lies dead below.
  RunSeconds(7.5f);
  ActorMgr::Inst().RemoveActor(first->GetActorId());
  RunFrames();

  // Some spares may be handed out before that one.
  Ref<Actor> second;
  // Each turn takes another object while the earlier ones stay in use, until the first monster's
  // comes round. If 30 are not enough, the assertion stops the test.
  for (int i = 0; i < 30 && second.Get() != object; ++i) second = AddMonster({}, Loaded::No);
  ASSERT_EQ(second.Get(), object);
  AwaitModel(second);
  second->ToAlreadyDead();
  RunSeconds(2.5f);
  EXPECT_TRUE(second);
}

TEST_F(Monsters, ASummonLivesAndDiesWithoutAMonsterRow) {
  const Ref<Actor> summon = AddSummon();
  summon->newCreateToScene();
  summon->Selected(false);
  summon->ToHurt();
  EXPECT_EQ(summon->GetCurrentState(), ATTACK_ATTACKED);
  summon->ToRun();
  summon->ToDead();
  EXPECT_TRUE(RunUntil([&] { return !summon; }));
}

TEST_F(Monsters, TheSwitcherByNamePlaysVariantsAndFallsBackOnItsDefault) {
  const Ref<Actor> monster = AddMonster({});
  FSMdisplay switcher;
  // Asked for before there is an animator, the state is remembered and played as soon as one is
  // set.
  switcher.ChangeState(RUN);
  switcher.SetAnimatorData(monster->GetAnimator());
  EXPECT_EQ(Clip(monster), "run");
  for (const auto& [asked, shown] : {std::pair{"fish", "idle"}, {"attack_attacked01", "attack_attacked01"}}) {
    switcher.ChangeState(asked);
    RunFrames();
    EXPECT_EQ(Clip(monster), shown);
  }
  // A second state given with the request takes the place of the default when the first is
  // lacking: FISH gives way to POWER, not to idle.
  switcher.ChangeState(FISH, POWER);
  EXPECT_EQ(switcher.GetState(), "power");

  const Ref<Actor> person = AddPlayer(RoleVocation::Warrior);
  // The same switcher is handed another body's animator, and from here on drives that one.
  switcher.SetAnimatorData(person->GetAnimator());
  switcher.ChangeState("leisure02");
  RunFrames();
  EXPECT_EQ(Clip(person), "leisure02");
}

// A fighting pet casts a skill that wants a target at the nearest of those who have lately hit its owner, turned to
// face it. A skill that wants no target, or an owner whom nobody has hit, sends nothing.
TEST_F(Monsters, APetCastsAtTheNearestOfThoseWhoLatelyHitItsOwner) {
  // A skill of each kind of range, with the display of the sandbox's first sample.
  constexpr int kBites = 290009900;
  // The range type is added to the base id, so type 6 becomes skill 290009906. The row has to be
  // in the table before the skill is created from its id.
  const auto skill = [](int rangeType) {
    ConfigMgr::Inst().SkillSkill.Put(
        {.skillID = kBites + rangeType, .skillResources = 290001000, .rangeType = rangeType});
    return SkillMgr::Inst().CreateSkillPtr(kBites + rangeType);
  };
  const Ref<Actor> owner = MainPlayer();
  const Ref<Actor> pet = AddSummon();
  const Ref<Actor> far = AddMonster({});
  const Ref<Actor> near = AddMonster({});
  const Vec3 at = pet->GetPosition();
  far->SetPosition(at + Vec3(0, 0, 6));
  near->SetPosition(at + Vec3(3, 0, 0));
  pet->LookPoint(at + kForward);
  PlayerPetSkill driver(*pet);
  server.ForgetRequests();
  // DoSkill returns true even when no request goes out, so the count of requests is what tells the
  // cases apart.
  EXPECT_TRUE(driver.DoSkill(skill(1)));
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << "nobody has hit the owner";

  AttackLib& hitters = *Cast<Player>(owner)->attackList;
  // The farther one is entered first, so taking the first of the list instead of the nearest would
  // fail.
  hitters.Add(far->GetActorId());
  hitters.Add(near->GetActorId());
  for (const int rangeType : {0, 7}) {
    EXPECT_TRUE(driver.DoSkill(skill(rangeType)));
    EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << rangeType;
  }
  EXPECT_GT(pet->GetForwad().z, 0.99f) << "it has not turned";

  for (const bool intelligent : {false, true}) {
    SCOPED_TRACE(intelligent);
    if (intelligent) FightHelper::Inst().AutoFightIntelligence(0);
    // The cast before has turned the pet to the right; it is faced forward again so that each pass
    // shows a turn of its own.
    pet->LookPoint(at + kForward);
    const int rangeType = intelligent ? 6 : 1;
    EXPECT_TRUE(driver.DoSkill(skill(rangeType)));
    const UseSkillReq cast = server.Expect<UseSkillReq>();
    EXPECT_EQ(cast.skillId(), static_cast<uint32_t>(kBites + rangeType));
    EXPECT_EQ(cast.cid(), pet->GetActorId());
    EXPECT_THAT(cast.targetCids(), ElementsAre(near->GetActorId()));
    EXPECT_THAT(ActorStatic::ToVector3(cast.targetPos()), Near(near->GetPosition(), 0.01f));
    EXPECT_THAT(ActorStatic::ToVector3(cast.currentPos()), Near(at, 0.01f));
    EXPECT_THAT(ActorStatic::ToVector3(cast.dir()), Near(kRight, 0.01f)) << "turned to the nearer";
    EXPECT_GT(pet->GetForwad().x, 0.99f);
    EXPECT_EQ(cast.isLeiGua(), intelligent ? 1u : 0u);
  }
  // The second pass switched the automatic fight on in a shared instance, so it is switched off
  // again here.
  FightHelper::Inst().StopPlayerAutoFight();
}

}  // namespace
}  // namespace kelm
