// What casts report and show: the hits' timing and shapes, the mishaps of single stages, and the server's broadcasts.
#include "base/Checked.h"
#include "base/Format.h"
#include "combat/ActorSkill.h"
#include "combat/AttackLib.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/controls/SkillWarning.h"
#include "combat/effects/SkillBall.h"
#include "combat/effects/SkillHook.h"
#include "combat/effects/SkillShield.h"
#include "combat/skills/SkillMgr.h"
#include "combat/skills/flight/EntityLineMotion.h"
#include "config/tables/Chat.h"
#include "config/tables/Monster.h"
#include "config/tables/Skill.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CameraShake.h"
#include "engine/platform/Input.h"
#include "engine/platform/Key.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "features/settings/SettingData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "tests/combat/ShownNumbers.h"
#include "tests/combat/skills/CastTest.h"
#include "tests/support/Near.h"
#include "tests/support/Pictures.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/Stage.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class Skills : public CastTest {
 protected:
  static constexpr int kWolf = 150100002;

  // A skill of the test's own, with the display of a sample.
  int Define(SkillSkillConfig row, int displayOfType = 0) {
    row.skillID = ++m_lastId;
    row.skillResources = kSamples + displayOfType;
    ConfigMgr::Inst().SkillSkill.Put(std::move(row));
    return m_lastId;
  }

  static BroadcastSkillUse Use(int skillId, const Ref<Actor>& caster) {
    BroadcastSkillUse use;
    use.set_skillId(skillId);
    use.set_userCid(caster->GetActorId());
    use.mutable_dir() = ToMessage(kForward);
    return use;
  }

  static UseSkillResult Damage(int skillId, const Ref<Actor>& caster, const Ref<Actor>& target, bool kills = false) {
    UseSkillResult result;
    result.set_skillId(skillId);
    result.set_userCid(caster->GetActorId());
    UseSkillResult::Target& entry = result.targets().Emplace();
    entry.set_targetCid(target->GetActorId());
    entry.set_BeDead(kills);
    DigPerfor& number = entry.digPerfors().Emplace();
    number.set_type(static_cast<uint32_t>(DigPerfor::Type::reduceHp));
    number.set_value(30);
    return result;
  }

  // The first number loads the template; this one has faded when it returns.
  void LoadNumbers() {
    DamageNumMgr::Inst().ShowDamage(enumDamageType::damage, 1, Me());
    ASSERT_TRUE(RunUntil([] { return !ShownNumbers().IsEmpty(); }));
    RunSeconds(1.5f);
    ASSERT_THAT(ShownNumbers(), ElementsAre());
  }

  static Ref<Effect> EffectOf(std::string_view path) {
    return EffectMgr::Inst().GetListUI<Effect>().Find([&](const Ref<Effect>& one) { return one->loadPath() == path; });
  }

 private:
  int m_lastId = 299'000'000;
};

TEST_F(Skills, HitsAreReportedInOrderAndARoundTripEarly) {
  const Ref<Actor> boar = AddBoar({0, 0, 2});
  GameData::Inst().socketFPS = 200;
  CastAt(Define({.type = 1, .readyTime = 200, .damageTime = "600,400", .beforeHit = 1, .rangeType = 1}), Me(), {boar});

  List<float> times;
  for (float time = 0; time < 1.5f; time += kTestFrameTime) {
    RunFrames();
    if (std::exchange(Me()->AttackedTargetNum, 0) > 0) times.Add(time);
  }
  EXPECT_THAT(times, ElementsAre(testing::FloatNear(0.6f, 0.1f), testing::FloatNear(1.0f, 0.1f)));
  const List<SyncSkillTargetList> reports = Reports();
  ASSERT_EQ(reports.Count(), 2);
  EXPECT_EQ(reports[1].skillDamageCount(), 1u);
  EXPECT_EQ(reports[1].attackerCid(), Me()->GetActorId());
  EXPECT_THAT(reports[1].targetCids(), ElementsAre(boar->GetActorId()));
}

TEST_F(Skills, EachRangeTypeHitsItsShape) {
  const Ref<Actor> ahead = AddBoar({0, 0, 2});
  const Ref<Actor> far = AddBoar({0, 0, 7});
  const Ref<Actor> beside = AddBoar({3, 0, 7});
  const Ref<Actor> behind = AddBoar({0, 0, -2});
  const struct {
    int range;
    const char* sizes;
    const char* dash;
    List<Ref<Actor>> hit;
  } cases[] = {
      {SkillRange::Target, "", "", {far}},
      {SkillRange::TargetCircle, "3500", "", {far, beside}},
      {SkillRange::Lane, "9000,1000", "", {ahead, far}},
      {SkillRange::Sector, "4000,90000", "", {ahead}},
      {SkillRange::SelfCircle, "3000", "", {ahead, behind}},
      {SkillRange::SelfCircle, "1000", "7000", {far}},
      {SkillRange::SelfBox, "1000,5000", "", {ahead, behind}},
      {SkillRange::PointCircle, "1000", "", {far}},
      {SkillRange::PointBox, "7000,1000", "", {far, beside}},
      {SkillRange::Self, "", "", {Me()}},
  };
  for (const auto& [range, sizes, dash, hit] : cases) {
    CastAt(Define({.type = 1, .displaceDistance = dash, .rangeType = range, .rangeTypeValue = sizes}), Me(), {far});
    EXPECT_THAT(server.Expect<SyncSkillTargetList>().targetCids(), UnorderedElementsAreArray(IdsOf(hit))) << range;
  }
}

// A box about a point lies along the way from the caster to the point, even where the caster has turned away
// before the hit.
TEST_F(Skills, ABoxAboutAPointLiesAlongTheWayToIt) {
  const Ref<Actor> point = AddBoar({4, 0, 0});
  const Ref<Actor> beyond = AddBoar({7, 0, 0});
  AddBoar({4, 0, 2});  // across the way, where the caster now faces
  const int box = Define({.type = 1,
                          .damageTime = "300",
                          .rangeType = SkillRange::PointBox,
                          .rangeTypeValue = "1000,7000",
                          .goalMaxNum = 6});
  const Ref<ISkill> skill = CastAt(box, Me(), {point});
  Me()->LookPoint(Me()->GetPosition() + kForward);
  Finish(skill);
  EXPECT_THAT(server.Expect<SyncSkillTargetList>().targetCids(), UnorderedElementsAreArray(IdsOf({point, beyond})));
}

// A circle about the caster takes those of the skill's kind: the living friends, seen or not, with the caster where
// the skill is for both; the fallen friends too, or only them; the caster's team; or else the enemies.
TEST_F(Skills, ACircleTakesThoseOfTheSkillsKind) {
  const Ref<Actor> boar = AddBoar({-1, 0, 2});
  const Ref<Actor> mate = AddPlayer({0, 0, 2});
  const Ref<Actor> stranger = AddPlayer({2, 0, 1});
  const Ref<Actor> fallen = AddPlayer({1, 0, 2});
  AddPlayer({0, 0, 9});  // Beyond the circle.
  fallen->ToDead();
  stranger->ToInvisible();  // Friends are helped unseen as well.
  const auto member = New<InstanceCharInfoItem>();
  member->cid = mate->GetActorId();
  UITeamMgr::Inst().TeamInfoLib()->AddItem(member);
  const struct {
    int type;
    List<Ref<Actor>> hit;
  } cases[] = {
      {SkillType::SelfAndFriends, {mate, stranger, Me()}},
      {SkillType::Friends, {mate, stranger}},
      {SkillType::FriendsDeadOrAlive, {mate, stranger, fallen}},
      {SkillType::DeadFriends, {fallen}},
      {SkillType::Team, {Me(), mate}},
      {1, {boar}},
  };
  for (const auto& [type, hit] : cases) {
    CastAt(Define({.type = type, .rangeType = SkillRange::SelfCircle, .rangeTypeValue = "3000"}), Me(), {boar});
    EXPECT_THAT(server.Expect<SyncSkillTargetList>().targetCids(), UnorderedElementsAreArray(IdsOf(hit))) << type;
  }
}

// In the player's fight of one kind of monster, a blow on several hits every kind around; a blow on one, after it,
// keeps to the kind.
TEST_F(Skills, InAFightOfOneKindABlowOnSeveralHitsEveryKind) {
  const Ref<Actor> boar = AddBoar({1, 0, 2.5f});
  const Ref<Actor> wolf = Arrival(world.AddMonster(kWolf, start + Vec3(0, 0, 1)));  // The nearer.
  FightHelper::Inst().AutoFightMission(boar->GetProperty()->configId);
  for (const auto& [most, struck] : {std::pair{6, List<uint64_t>{boar->GetActorId(), wolf->GetActorId()}},
                                     {1, List<uint64_t>{boar->GetActorId()}}}) {
    const int skill =
        Define({.type = 1, .rangeType = SkillRange::SelfCircle, .rangeTypeValue = "5000", .goalMaxNum = most});
    PutBack(Me());
    Finish(CastAt(skill, Me(), {boar}));
    const List<SyncSkillTargetList> reports = Reports();
    const int index =
        reports.FindIndex([&](const SyncSkillTargetList& one) { return std::cmp_equal(one.skillId(), skill); });
    ASSERT_GE(index, 0) << most;
    EXPECT_THAT(reports[index].targetCids(), UnorderedElementsAreArray(struck)) << most;
  }
  FightHelper::Inst().StopPlayerAutoFight();
}

// A sector of several hits strikes where it was first aimed, however the caster turns meanwhile.
TEST_F(Skills, ASectorOfSeveralHitsKeepsItsFirstAim) {
  const Ref<Actor> ahead = AddBoar({0, 0, 2});
  const Ref<Actor> behind = AddBoar({0, 0, -2});
  const Ref<ISkill> skill = CastAt(
      Define({.type = 1, .damageTime = "200,300", .rangeType = SkillRange::Sector, .rangeTypeValue = "4000,90000"}),
      Me(), {ahead});
  EXPECT_THAT(server.Expect<SyncSkillTargetList>().targetCids(), ElementsAre(ahead->GetActorId()));
  Me()->LookPoint(start + kBack);
  EXPECT_THAT(server.Expect<SyncSkillTargetList>().targetCids(), ElementsAre(ahead->GetActorId()));
  Finish(skill);
}

// A dash runs its length along the caster's facing; a leap to a point lands on the point, however long its dash. A
// skill of several steps dashes at each of them, each step its own length.
TEST_F(Skills, ADashRunsAlongTheFacingAndALeapLandsOnItsPoint) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  const struct {
    int range;
    const char* steps;
    const char* times;
    const char* lengths;
    float lands;
  } cases[] = {{SkillRange::SelfCircle, "", "50", "6000", 6},
               {SkillRange::PointCircle, "", "50", "6000", 3},
               {SkillRange::SelfCircle, "200,400", "50,100", "1000,3000", 4}};
  for (const auto& [range, steps, times, lengths, lands] : cases) {
    PutBack(Me());
    Finish(CastAt(Define({.type = 1,
                          .damageTime = steps,
                          .displaceTime = times,
                          .displaceDistance = lengths,
                          .rangeType = range,
                          .rangeTypeValue = "1000"}),
                  Me(), {boar}));
    EXPECT_NEAR(Me()->GetPosition().z - start.z, lands, 0.2f) << range << " " << lengths;
  }
}

// A charge strikes on each of its hits those who stood in its way when it set out; the next charge of the same skill
// strikes only those in its own way.
TEST_F(Skills, EachChargeStrikesOnlyThoseInItsOwnWay) {
  const Ref<Actor> ahead = AddBoar({0, 0, 3});
  const Ref<Actor> behind = AddBoar({0, 0, -3});
  const int charge = Define({.type = 1,
                             .damageTime = "200,300",
                             .displaceTime = "50",
                             .displaceDistance = "1000",
                             .rangeType = SkillRange::Lane,
                             .rangeTypeValue = "6000,1000"});
  for (const auto& [facing, struck] : {std::pair{kForward, ahead}, {kBack, behind}}) {
    PutBack(Me());
    Me()->LookPoint(start + facing);
    Finish(CastAt(charge, Me(), {struck}));
    const List<SyncSkillTargetList> reports = Reports();
    ASSERT_EQ(reports.Count(), 2) << facing.z;
    for (const SyncSkillTargetList& report : reports) {
      EXPECT_THAT(report.targetCids(), ElementsAre(struck->GetActorId())) << facing.z;
    }
  }
}

// A lane that does not move its caster looks again at each hit: one who steps into it between hits is struck too.
TEST_F(Skills, ALaneWithoutADashStrikesWhoeverStandsInItAtEachHit) {
  const Ref<Actor> first = AddBoar({0, 0, 3});
  const int sweep =
      Define({.type = 1, .damageTime = "200,600", .rangeType = SkillRange::Lane, .rangeTypeValue = "6000,1000"});
  const Ref<ISkill> skill = CastAt(sweep, Me(), {first});
  List<SyncSkillTargetList> reports;
  ASSERT_TRUE(RunUntil([&] { return (reports = Reports()).Count() == 1; }, 1));
  EXPECT_THAT(reports[0].targetCids(), ElementsAre(first->GetActorId()));
  const Ref<Actor> second = AddBoar({0, 0, 5});
  Finish(skill);
  reports = Reports();
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_THAT(reports[0].targetCids(), UnorderedElementsAreArray({first->GetActorId(), second->GetActorId()}));
}

// A dash sets out its own time after its step begins and arrives with the step's hit: here 1 unit from 0.02 s to 0.2 s,
// then 3 units from 0.35 s to 0.6 s.
TEST_F(Skills, EachDashSetsOutAtItsTimeAndArrivesWithItsHit) {
  const Ref<Actor> boar = AddBoar({2, 0, 8});
  const Ref<ISkill> skill = CastAt(Define({.type = 1,
                                           .damageTime = "200,400",
                                           .displaceTime = "20,150",
                                           .displaceDistance = "1000,3000",
                                           .rangeType = SkillRange::SelfCircle,
                                           .rangeTypeValue = "1000"}),
                                   Me(), {boar});
  float time = 0;
  for (const auto [after, travelled] : {std::pair{0.12f, 0.55f}, {0.1f, 1.f}, {0.08f, 1.f}, {0.4f, 4.f}}) {
    RunSeconds(after);
    time += after;
    EXPECT_NEAR(Me()->GetPosition().z - start.z, travelled, 0.2f) << time << " s into the cast";
  }
  Finish(skill);
}

// The player's own cast that shakes on contact shakes the camera when its hit touches somebody, which only the caster's
// client knows, so another's shakes it when the hit falls due, and only where the skill says so. A leap shakes the
// camera on landing only for the player's own; a shake on the attack comes its delay after the attack begins.
TEST_F(Skills, AnothersCastShakesTheCameraAtItsHitOnlyWhereTheSkillSaysSo) {
  constexpr int kCleave = 290000120;       // Shakes on contact, 0.3 s into its attack.
  constexpr int kEarthshaker = 290000150;  // Shakes on landing.
  const Ref<Actor> other = AddPlayer(kLeft);
  const auto shaking = [] {
    const Ref<CameraShake> shake = SceneCameraMgr::Inst().camera()->GetNode()->GetComponent<CameraShake>();
    return shake && shake->IsShaking();
  };
  const struct {
    int skillId;
    int othersShake;
    float shakesAt;  // below 0: never
    int when = SkillShake::OnContact;
  } cases[] = {{kCleave, 0, -1},
               {kCleave, 1, 0.3f},
               {kEarthshaker, 1, -1, SkillShake::OnArrival},
               {kCleave, 1, 0.5f, SkillShake::OnAttack},
               {kCleave, 0, -1, SkillShake::OnAttack}};
  for (const auto& [skillId, othersShake, shakesAt, when] : cases) {
    const Ptr<SkillDB> data = SkillMgr::Inst().GetSkillDB(skillId);
    data->boardcastShake = othersShake;
    data->shakecond = when;
    data->shakedelay = when == SkillShake::OnAttack ? 0.5f : 0;
    const Ref<ISkill> skill = CastAt(skillId, other, {Me()});
    float shookAt = -1;
    for (float time = 0; time < 2 && shookAt < 0; time += kTestFrameTime) {
      RunFrames();
      if (shaking()) shookAt = time;
    }
    EXPECT_NEAR(shookAt, shakesAt, 0.1f) << skillId << " with others' shake " << othersShake;
    Finish(skill);
  }
}

// The player's own blow that shakes on contact shakes the camera only when it touches somebody.
TEST_F(Skills, ThePlayersContactShakeComesOnlyWithAHit) {
  constexpr int kCleave = 290000120;  // Shakes on contact.
  const auto shaking = [] {
    const Ref<CameraShake> shake = SceneCameraMgr::Inst().camera()->GetNode()->GetComponent<CameraShake>();
    return shake && shake->IsShaking();
  };
  for (const bool near : {false, true}) {
    SCOPED_TRACE(near ? "a boar ahead" : "a boar behind");
    PutBack(Me());
    const Ref<Actor> boar = AddBoar({0, 0, near ? 2.f : -6.f});
    const Ref<ISkill> skill = CastAt(kCleave, Me(), {boar});
    EXPECT_EQ(RunUntil(shaking, 1), near);
    Finish(skill);
    Reports();
    Remove(boar);
  }
}

// A barrage that shakes on attack shakes the camera as each shell leaves, after the shake's delay; one that shakes on
// contact shakes nothing at its shots.
TEST_F(Skills, ABarrageShakesAtItsShotsWhereItShakesOnAttack) {
  constexpr int kBarrage = kSamples + SkillProcess::Barrage;
  constexpr int kCleave = 290000120;  // Its shake serves.
  const auto shaking = [] {
    const Ref<CameraShake> shake = SceneCameraMgr::Inst().camera()->GetNode()->GetComponent<CameraShake>();
    return shake && shake->IsShaking();
  };
  const Ptr<SkillDB> data = SkillMgr::Inst().GetSkillDB(kBarrage);
  data->camerashake = SkillMgr::Inst().GetSkillDB(kCleave)->camerashake;
  ASSERT_GT(data->camerashake, 0);
  const Ref<Actor> boar = AddBoar({0, 0, 4});
  const struct {
    int when;
    float delay;
    float shakesAt;                              // below 0: never
  } cases[] = {{SkillShake::OnAttack, 0, 0.6f},  // as the first shell leaves
               {SkillShake::OnAttack, 0.3f, 0.9f},
               {SkillShake::OnContact, 0, -1}};
  for (const auto& [when, delay, shakesAt] : cases) {
    data->shakecond = when;
    data->shakedelay = delay;
    const Ref<ISkill> skill = CastAt(kBarrage, Me(), {boar});
    float shookAt = -1;
    for (float time = 0; time < 1.5f && shookAt < 0; time += kTestFrameTime) {
      RunFrames();
      if (shaking()) shookAt = time;
    }
    EXPECT_NEAR(shookAt, shakesAt, 0.1f) << "shaking on " << when << " after " << delay;
    Finish(skill);
    Reports();
  }
}

// Another's normal attack plays its later steps by itself. In a combo of two skills the third step strikes with the
// first skill again, whose pose is the first step's.
TEST_F(Skills, AnothersComboOfTwoSkillsStrikesWithTheFirstAgainInItsLastStep) {
  constexpr int kFirst = 299'100'000;
  constexpr int kSecond = kFirst + 1;
  for (const int id : {kFirst, kSecond}) {
    ConfigMgr::Inst().SkillSkill.Put({.skillID = id,
                                      .skillType = 1,
                                      .Relation = id == kFirst ? kSecond : 0,
                                      .type = 1,
                                      .damageTime = "200",
                                      .skillResources = id == kFirst ? 290000111 : 290000112,
                                      .attackDistance = 2500,
                                      .rangeType = SkillRange::Target});
  }
  const Ref<Actor> other = AddPlayer(kLeft);
  BroadcastSkillUse use = Use(kFirst, other);
  use.targetCids().Add(AddBoar({-1, 0, 2})->GetActorId());
  server.Push(use);
  List<enumActorState> states = {other->GetCurrentState()};
  for (float time = 0; time < 1.5f; time += kTestFrameTime) {
    RunFrames();
    if (other->GetCurrentState() != states.Last()) states.Add(other->GetCurrentState());
  }
  EXPECT_THAT(states, ElementsAre(enumActorState::ATTACK, enumActorState::ATTACK01, enumActorState::ATTACK,
                                  enumActorState::ATTACK01));
  Remove(other);
}

// A skill with a warning and nothing to prepare shows the warning on the fight panel when another casts it.
TEST_F(Skills, AnothersCastOfASkillWithAWarningShowsIt) {
  ConfigMgr::Inst().ChatInformation.Put({.id = 1, .content = "The boar lowers its tusks", .time = 2000});
  const Ref<Actor> boar = AddBoar({0, 0, 4});
  BroadcastSkillUse use = Use(Define({.type = 1, .infomationId = 1}), boar);
  use.targetCids().Add(Me()->GetActorId());
  server.Push(use);
  EXPECT_TRUE(player.Sees("The boar lowers its tusks"));
  RunSeconds(2.1f);
  EXPECT_FALSE(player.Sees("The boar lowers its tusks"));
}

// The player's own cast of a skill that is aimed at nothing goes as far ahead as the skill moves the caster.
TEST_F(Skills, AnUnaimedCastOfThePlayerGoesItsDisplacementAhead) {
  ActorSkill& own = *Me()->GetActorSkill();
  const struct {
    const char* dash;
    float ahead;
  } cases[] = {{"3000", 3}, {"", 0}};
  for (const auto& [dash, ahead] : cases) {
    PutBack(Me());
    own.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(Define({.type = 1, .displaceDistance = dash}));
    ASSERT_TRUE(own.DoSkill());
    const UseSkillReq cast = server.Expect<UseSkillReq>();
    EXPECT_THAT(Flat(ToVec3(cast.targetPos())), Near(Flat(start + kForward * ahead), 0.05f)) << dash;
    // The server hears who casts, from where and which way, and that no automatic fight cast it.
    EXPECT_EQ(cast.cid(), Me()->GetActorId());
    EXPECT_THAT(Flat(ToVec3(cast.currentPos())), Near(Flat(start), 0.05f));
    EXPECT_THAT(Flat(ToVec3(cast.dir())), Near(kForward, 0.05f));
    EXPECT_EQ(cast.isLeiGua(), 0u);
    Finish(own.CurrentSkill);
  }
}

// The player's cast on a point lands on the ground nearest to the aim, or on the player where there is no ground
// within the skill's reach of it.
TEST_F(Skills, ACastOnAPointLandsOnTheGroundOrElseOnThePlayer) {
  ActorSkill& own = *Me()->GetActorSkill();
  const int skill =
      Define({.type = 1, .attackDistance = 8000, .rangeType = SkillRange::Point, .rangeTypeValue = "2000"});
  for (const auto& [aim, lands] :
       {std::pair{start + kLeft * 3.f, start + kLeft * 3.f}, {start + kLeft * 900.f, start}}) {
    PutBack(Me());
    Me()->CurrentSelectedPoint = aim;
    own.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(skill);
    ASSERT_TRUE(own.DoSkill());
    EXPECT_THAT(Flat(ToVec3(server.Expect<UseSkillReq>().targetPos())), Near(Flat(lands), 0.05f)) << aim.x;
    Finish(own.CurrentSkill);
  }
}

// The player's cast along a direction goes where the aim points; a circle about the player stays on the player, or
// goes to the aimed point when it leaps.
TEST_F(Skills, ACastAlongTheAimOrAboutThePlayerGoesWhereItsShapeSays) {
  ActorSkill& own = *Me()->GetActorSkill();
  const struct {
    int range;
    const char* dash;
    Vec3 lands;
  } cases[] = {{SkillRange::Lane, "", kRight * 4.f},
               {SkillRange::SelfCircle, "", kZero},
               {SkillRange::SelfCircle, "3000", kLeft * 3.f}};
  for (const auto& [range, dash, lands] : cases) {
    PutBack(Me());
    Me()->CurrentSelectedDirection = kRight * 4.f;
    Me()->CurrentSelectedPoint = start + kLeft * 3.f;
    own.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(
        Define({.type = 1, .displaceDistance = dash, .rangeType = range, .rangeTypeValue = "3000,1000"}));
    ASSERT_TRUE(own.DoSkill());
    EXPECT_THAT(Flat(ToVec3(server.Expect<UseSkillReq>().targetPos())), Near(Flat(start + lands), 0.05f))
        << range << " " << dash;
    if (lands != kZero) EXPECT_THAT(Flat(Me()->GetForwad()), Near(Normalized(lands), 0.05f)) << "facing its aim";
    Finish(own.CurrentSkill);
  }
}

// The player walking by the keys goes on walking through a skill that may be cast on the move, and the server hears of
// no stop; for any other skill the player stops, and the server is told so.
TEST_F(Skills, OnlyASkillCastOnTheMoveLetsTheWalkGoOn) {
  ActorSkill& own = *Me()->GetActorSkill();
  for (const auto [onTheMove, walks] : {std::pair{1, true}, {0, false}}) {
    PutBack(Me());
    Me()->LookPoint(start + kForward);
    Input::Post(KeyEvent{Key('w'), true});
    RunSeconds(0.3f);
    server.ForgetRequests();
    own.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(
        Define({.type = 1, .moveCast = onTheMove, .rangeType = SkillRange::SelfCircle, .rangeTypeValue = "2000"}));
    ASSERT_TRUE(own.DoSkill());
    int stops = 0;
    for (int left = server.Unexpected<ActorRockerMove>(); left > 0; --left) {
      stops += server.Expect<ActorRockerMove>().moveType() == ActorRockerMove::Type::Stop;
    }
    EXPECT_EQ(stops > 0, !walks) << onTheMove;
    const Vec3 from = Me()->GetPosition();
    RunSeconds(0.3f);
    EXPECT_EQ(Length(Flat(Me()->GetPosition() - from)) > 0.5f, walks) << onTheMove;
    Input::Post(KeyEvent{Key('w'), false});
    Finish(own.CurrentSkill);
    RunFrames(3);
  }
}

// A skill cast on the selected actor goes only to one that suits it: a skill for friends never to the caster, an attack
// never to a friend.
TEST_F(Skills, ASelectedTargetMustSuitTheSkill) {
  const Ref<Actor> friendly = AddPlayer({0, 0, 2});
  const Ref<Actor> boar = AddBoar({1, 0, 2});
  const Ref<Actor> fallenFriend = AddPlayer({-1, 0, 2});
  const Ref<Actor> fallenBoar = AddBoar({2, 0, 2});
  fallenFriend->ToDead();
  fallenBoar->ToDead();
  for (const Ref<Actor>& one : {friendly, fallenFriend}) {
    const auto mate = New<InstanceCharInfoItem>();
    mate->cid = one->GetActorId();
    UITeamMgr::Inst().TeamInfoLib()->AddItem(mate);
  }
  const struct {
    int type;
    Ref<Actor> target;
    bool casts;
  } cases[] = {
      {1, boar, true},
      {1, friendly, false},
      {1, fallenBoar, false},
      {SkillType::Friends, friendly, true},
      {SkillType::Friends, boar, false},
      {SkillType::FriendsDeadOrAlive, friendly, true},
      {SkillType::FriendsDeadOrAlive, boar, false},
      {SkillType::FriendsDeadOrAlive, fallenFriend, true},
      {SkillType::SelfAndFriends, friendly, true},
      {SkillType::SelfAndFriends, boar, false},
      {SkillType::SelfAndFriends, fallenFriend, false},
      {SkillType::DeadFriends, fallenFriend, true},
      {SkillType::DeadFriends, friendly, false},
      {SkillType::DeadFriends, fallenBoar, false},
      {SkillType::DeadEnemies, fallenBoar, true},
      {SkillType::DeadEnemies, boar, false},
      {SkillType::DeadEnemies, fallenFriend, false},
      {SkillType::Team, friendly, true},
      {SkillType::Team, fallenFriend, false},
      {SkillType::Team, boar, false},
      {SkillType::Unshown, boar, true},
  };
  ActorSkill& own = *Me()->GetActorSkill();
  const auto aimed = [&](SkillSkillConfig row) {
    row.attackDistance = 5000;
    own.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(Define(row));
    return own.DoSkill();
  };
  Me()->CurrentSelectedActorId = 0;
  EXPECT_FALSE(aimed({.type = 1, .rangeType = SkillRange::Target}));
  EXPECT_TRUE(player.Sees("Choose a target first."));
  for (const auto& [type, target, casts] : cases) {
    Me()->CurrentSelectedActorId = target->GetActorId();
    aimed({.type = type, .rangeType = SkillRange::Target});
    ASSERT_EQ(server.Unexpected<UseSkillReq>(), casts ? 1 : 0) << type << " on " << target->GetActorName();
    if (!casts) {
      EXPECT_TRUE(player.Sees("That is no target for this skill.")) << type;
      continue;
    }
    // It names the target and aims at it.
    const UseSkillReq cast = server.Expect<UseSkillReq>();
    EXPECT_EQ(cast.targetCids(), List<uint64_t>{target->GetActorId()}) << type;
    EXPECT_THAT(Flat(ToVec3(cast.targetPos())), Near(Flat(target->GetPosition()), 0.05f)) << type;
  }
  // A leap onto the target aims where it lands; a target skill that moves the caster otherwise aims at the target.
  const Vec3 landing = start + Vec3(1, 0, 1);
  for (const auto& [range, displacement, lands] : {std::tuple{SkillRange::TargetLeap, "1000", true},
                                                   {SkillRange::TargetLeap, "", false},
                                                   {SkillRange::Target, "1000", false}}) {
    PutBack(Me());
    Me()->CurrentSelectedActorId = boar->GetActorId();
    Me()->CurrentSelectedPoint = landing;
    ASSERT_TRUE(aimed({.type = 1, .displaceDistance = displacement, .rangeType = range, .rangeTypeValue = "1000"}));
    EXPECT_THAT(Flat(ToVec3(server.Expect<UseSkillReq>().targetPos())),
                Near(Flat(lands ? landing : boar->GetPosition()), 0.05f))
        << range << " " << displacement;
    LetTimePass(2);
  }
}

TEST_F(Skills, AnObjectThatWasLentMeanwhileIsNotCastOver) {
  const Ref<Actor> boar = AddBoar({0, 0, 2});
  const Ref<ISkill> held = SkillMgr::Inst().CreateSkillPtr(kSamples);
  EXPECT_EQ(CastAt(kSamples, boar, {Me()}), held);
  held->CastSkill(Me()->GetActorId(), IdsOf({boar}));
  EXPECT_EQ(held->GetCasterId(), boar->GetActorId());
  Finish(held);
  EXPECT_EQ(Reports().Count(), 1);
}

// Another's barrage with too few points ends after them; the player's own cast, which has no points from the server,
// shoots at none of those.
TEST_F(Skills, ABarrageWithTooFewPointsEnds) {
  BroadcastSkillUse use = Use(kSamples + SkillProcess::ScatteredBarrage, AddBoar({0, 0, 5}));
  use.MutTargetPos().Add(ToMessage(start));
  server.Push(use);
  const Ref<ISkill> skill = SkillMgr::Inst().FindSkillPtr(use.userCid(), use.skillId());
  ASSERT_TRUE(skill);
  EXPECT_TRUE(RunUntil([] { return bool(EffectOf("Effect/Common/Blast")); }, 2));
  Finish(skill);
  ASSERT_FALSE(EffectOf("Effect/Common/Blast"));

  ActorSkill& mine = *Me()->GetActorSkill();
  mine.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(use.skillId());
  EXPECT_EQ(mine.CurrentSkill, skill) << "the same object, free again";
  mine.DoSkill();
  EXPECT_FALSE(RunUntil([] { return bool(EffectOf("Effect/Common/Blast")); }, 2));
  Finish(mine.CurrentSkill);
}

// Each point is an angle from the caster's facing, a distance and a radius; its burst stands there.
TEST_F(Skills, EruptionsBurstAtEachOfTheirPoints) {
  constexpr int kEruptions = kSamples + SkillProcess::Points;
  SkillMgr::Inst().GetSkillDB(kEruptions)->rangetypevalues = {0, 4, 1, 90, 3, 1};
  const Ref<ISkill> skill = CastAt(kEruptions, Me(), {AddBoar({0, 0, 4})});
  const auto bursts = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Where(
        [](const Ref<Effect>& one) { return one->loadPath() == "Effect/Common/Blast"; });
  };
  ASSERT_TRUE(RunUntil([&] { return bursts().Count() == 2; }, 2));
  List<float> distances;
  for (const Ref<Effect>& burst : bursts()) distances.Add(Length(Flat(burst->GetPosition() - start)));
  distances.Sort([](float a, float b) { return a < b; });
  EXPECT_NEAR(distances[0], 3, 0.05f);
  EXPECT_NEAR(distances[1], 4, 0.05f);
  Finish(skill);
}

// A wave rolls out once along the caster's facing, however many hits its row counts.
TEST_F(Skills, AWaveRollsOutOnceWhateverItsHits) {
  const int wave = Define({.processTypes = SkillProcess::Wave,
                           .flySpeed = 4000,
                           .damageTime = "200,200",
                           .attackDistance = 8000,
                           .rangeType = SkillRange::Lane,
                           .rangeTypeValue = "8000,3000"},
                          SkillProcess::Wave);
  const Ref<ISkill> skill = CastAt(wave, Me(), {AddBoar({0, 0, 4})});
  const auto waves = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Where(
        [](const Ref<Effect>& one) { return one->loadPath() == "Effect/Skill/Wave"; });
  };
  RunSeconds(0.6f);
  ASSERT_EQ(waves().Count(), 1);
  EXPECT_NEAR(waves().First()->GetPosition().z - start.z, 2.4f, 0.3f) << "four paces a second";
  Finish(skill);
}

// A ward's five layers lose their green as it runs, reaching their last a second before its three seconds are out, and
// the ward goes as soon as its bearer falls.
TEST_F(Skills, AWardFadesAsItRunsAndFallsWithItsBearer) {
  const Ref<ISkill> ward = CastAt(kSamples + SkillProcess::Shield, Me(), {Me()});
  const auto greens = [] {
    List<int> values;
    const Ref<Effect> shield = EffectOf("Effect/Skill/Shield");
    if (!shield || shield->gameObject()->ChildCount() == 0) return values;
    for (const Ref<Node>& layer : shield->gameObject()->Child(0)->RequireChild("zu")->Children()) {
      values.Add(RoundToInt(layer->GetComponent<Renderer>()->SharedMaterial()->GetColor("_TintColor").g * 255));
    }
    return values;
  };
  RunSeconds(1);
  const List<int> halfWay = greens();
  ASSERT_EQ(halfWay.Count(), 5);
  const int expected[] = {88, 35, 33, 48, 138};
  for (int layer = 0; layer < 5; ++layer)
    EXPECT_NEAR(halfWay[layer], expected[layer], 2) << "half way, layer " << layer;
  RunSeconds(1.2f);
  EXPECT_THAT(greens(), ElementsAre(71, 29, 0, 0, 72));
  const Ref<Node> carrier = EffectOf("Effect/Skill/Shield")->gameObject();
  Me()->ToDead();
  RunFrames(2);
  EXPECT_FALSE(EffectOf("Effect/Skill/Shield"));
  EXPECT_FALSE(carrier && carrier->GetComponent<SkillShield>()) << "the effect goes back to its pool without the ward";
  Me()->ToReLive();
  Finish(ward);
}

// Another's missile at the player shows its hit where it lands; one that lands on the player fallen meanwhile shows
// none.
TEST_F(Skills, AMissileAtThePlayerShowsItsHitUnlessThePlayerHasFallen) {
  constexpr char kHit[] = "Effect/Skill/Quake";
  const int missile = kSamples + SkillProcess::Missile;
  SkillMgr::Inst().GetSkillDB(missile)->hiteffect = kHit;
  const Ref<Actor> boar = AddBoar({0, 0, 4});
  for (const bool falls : {false, true}) {
    const Ref<ISkill> skill = CastAt(missile, boar, {Me()});
    if (falls) Me()->ToDead();
    EXPECT_EQ(RunUntil([&] { return bool(EffectOf(kHit)); }, 2), !falls) << falls;
    Finish(skill);
    if (falls) Me()->ToReLive();
  }
}

// A leap to a near point lands, with its quake, together with its hit, not as soon as it gets there.
TEST_F(Skills, AShortLeapLandsWithItsHit) {
  constexpr int kEarthshaker = 290000150;
  const Ref<ISkill> skill = CastAt(kEarthshaker, Me(), {AddBoar({0, 0, 2})});
  RunSeconds(0.4f);
  EXPECT_FALSE(EffectOf("Effect/Skill/Quake")) << "on its way";
  RunSeconds(0.2f);
  EXPECT_TRUE(EffectOf("Effect/Skill/Quake")) << "landed with the hit, half a second into the cast";
  Finish(skill);
}

// A monster's afterimage leaves out the anchor at its feet, and so whatever hangs there.
TEST_F(Skills, AMonstersAfterimageLeavesOutWhatHangsAtItsFeet) {
  const Ref<Actor> boar = AddBoar({0, 0, 4});
  const Ref<ISkill> run = CastAt(kSamples + SkillProcess::Chain, boar, {Me()});
  const auto still = [](const Ref<Node>& root) {
    const Ref<Animator> animator = root->GetComponent<Animator>();
    return animator && animator->speed == 0;
  };
  ASSERT_TRUE(RunUntil([&] { return Scene::AllRoots().Exists(still); }, 1));
  const Ref<Node> afterimage = Scene::AllRoots().Find(still);
  EXPECT_TRUE(boar->GetCurrentAnimator()->GetNode()->FindChild("foot"));
  EXPECT_FALSE(afterimage->FindInTree("foot"));
  Finish(run);
}

// A dash's landing shows its effect at the anchor of the caster that its display names.
TEST_F(Skills, ADashsLandingShowsItsEffectAtTheCastersAnchor) {
  constexpr int kDisplay = 97;
  constexpr int kAnchor = 1;
  ConfigMgr::Inst().SkillDisplay.Put({.id = kSamples + kDisplay,
                                      .hiteffect = "Effect/Skill/Quake",
                                      .hiteffectanchor = kAnchor,
                                      .hiteffectspan = 1000});
  const int dash = Define({.type = 1, .damageTime = "300", .displaceTime = "50", .displaceDistance = "2000"}, kDisplay);
  const Ref<ISkill> skill = CastAt(dash, Me(), {AddBoar({0, 0, 6})});
  ASSERT_TRUE(RunUntil([] { return bool(EffectOf("Effect/Skill/Quake")); }, 1));
  ASSERT_GT(Distance(Me()->GetAnchor(kAnchor), Me()->GetPosition()), 0.2f);
  EXPECT_THAT(EffectOf("Effect/Skill/Quake")->GetPosition(), Near(Me()->GetAnchor(kAnchor), 0.1f));
  Finish(skill);
}

// A skill of the display process shows its effect at its aim, at its caster or flying from one to the other; one
// without a display is a plain blow.
TEST_F(Skills, ADisplayShowsAtTheAimAtTheCasterOrInFlight) {
  constexpr int kDisplay = 96;
  constexpr int kAnchor = 1;
  const auto define = [&](int display) {
    ConfigMgr::Inst().SkillDisplay.Put({.id = kSamples + kDisplay,
                                        .disprocess = display,
                                        .flyeffect = "Effect/Skill/Radiance",
                                        .flyanchor = kAnchor,
                                        .flytime = 500,
                                        .flydis = 9000,
                                        .flyeffectspan = 1000});
    return Define({.type = 1,
                   .processTypes = SkillProcess::Display,
                   .damageTime = "200",
                   .attackDistance = 9000,
                   .rangeType = SkillRange::Target,
                   .goalMaxNum = 1},
                  kDisplay);
  };
  const Ref<Actor> boar = AddBoar({0, 0, 6});
  const auto radiance = [] { return EffectOf("Effect/Skill/Radiance"); };

  struct Case {
    int display;
    const char* what;
  };
  for (const auto [display, what] : {Case{1, "at the aim"}, Case{2, "at the caster"}, Case{3, "in flight"}}) {
    SCOPED_TRACE(what);
    PutBack(Me());
    const Ref<ISkill> skill = CastAt(define(display), Me(), {boar});
    ASSERT_TRUE(RunUntil([&] { return bool(radiance()); }, 1));
    const Vec3 first = radiance()->GetPosition();
    if (display == 1) EXPECT_THAT(Flat(first), Near(Flat(boar->GetPosition()), 0.5f));
    if (display == 2) EXPECT_THAT(first, Near(Me()->GetAnchor(kAnchor), 0.5f));
    if (display == 3) {
      EXPECT_LT(Distance(Flat(first), Flat(Me()->GetPosition())), 1);
      RunSeconds(0.3f);
      ASSERT_TRUE(radiance());
      EXPECT_GT(radiance()->GetPosition().z, first.z + 2) << "it flies towards the aim";
    }
    Finish(skill);
    EXPECT_EQ(Reports().Count(), 1);
  }

  PutBack(Me());
  Finish(CastAt(define(0), Me(), {boar}));
  EXPECT_EQ(Reports().Count(), 1);
  EXPECT_FALSE(radiance());
}

// An afterimage wears the material that its skill's display names.
TEST_F(Skills, AnAfterimageWearsTheMaterialOfItsDisplay) {
  constexpr int kDisplay = 95;
  ConfigMgr::Inst().SkillDisplay.Put({.id = kSamples + kDisplay});
  SkillDisplayConfig& display = *ConfigMgr::GetSkillDisplayCfg(kSamples + kDisplay);
  display.shader = 1;
  display.shaderPth = {"Materials/Effect/dot", ""};
  const Ref<Actor> boar = AddBoar({0, 0, 4});
  const int chain =
      Define({.type = 1, .processTypes = SkillProcess::Chain, .damageTime = "300,300", .rangeType = SkillRange::Target},
             kDisplay);
  const Ref<ISkill> run = CastAt(chain, boar, {Me()});
  const auto still = [](const Ref<Node>& root) {
    const Ref<Animator> animator = root->GetComponent<Animator>();
    return animator && animator->speed == 0;
  };
  ASSERT_TRUE(RunUntil([&] { return Scene::AllRoots().Exists(still); }, 1));
  const Ref<Node> afterimage = Scene::AllRoots().Find(still);
  List<Ptr<Material>> own;
  for (const Ref<Renderer>& renderer : boar->GetTransform()->GetComponentsInChildren<Renderer>()) {
    own.AddAll(renderer->SharedMaterials());
  }
  // The material loads in its own time, and then stands alone on the copy's renderers.
  const auto worn = [&] {
    const auto renderers = afterimage->GetComponentsInChildren<Renderer>();
    return !renderers.IsEmpty() && !renderers.Exists([&](const Ref<Renderer>& renderer) {
      const auto shown = renderer->SharedMaterials();
      return shown.Count() != 1 || own.Contains(shown.First());
    });
  };
  EXPECT_TRUE(RunUntil(worn, 2));
  Finish(run);
}

// A salvo's missiles face the way they fly along their curves.
TEST_F(Skills, ASalvosMissilesFaceTheWayTheyFly) {
  const Ref<ISkill> salvo = CastAt(kSamples + SkillProcess::Salvo, Me(), {AddBoar({0, 0, 8})});
  Ref<Effect> missile;
  ASSERT_TRUE(RunUntil(
      [&] {
        missile = EffectMgr::Inst().GetListUI<Effect>().Find(
            [](const Ref<Effect>& one) { return one->loadPath() == "Effect/Skill/Bolt"; });
        return bool(missile);
      },
      2));
  for (int frame = 0; frame < 6 && missile; ++frame) {
    const Vec3 from = missile->GetPosition();
    RunFrames();
    if (!missile || Length(missile->GetPosition() - from) < 0.01f) continue;
    EXPECT_GT(Dot(Normalized(missile->gameObject()->Forward()), Normalized(missile->GetPosition() - from)), 0.99f)
        << "frame " << frame;
  }
  Finish(salvo);
}

// The player's chain shakes the camera at each strike where it shakes on attack, and where it shakes on contact, at
// the contact too; a contact without a delay shakes once, not twice over.
TEST_F(Skills, ThePlayersChainShakesAtEachStrikeOrContact) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera()->GetNode()->GetComponent<Camera>();
  const Ref<Node> meter = Node::Create("meter");
  List<float> offsets;  // of each frame drawn since the cast
  FrameLoop::At(FramePhase::Draw) += {meter, [&] { offsets.Add(Length(camera->viewOffset)); }};
  const Ref<Actor> boar = AddBoar({0, 0, 4});

  struct Case {
    int when;
    const char* delays;
    List<float> starts;  // seconds after the cast
    bool strongerThanOne = false;
  };
  const Case cases[] = {{SkillShake::OnAttack, "0", {0}},
                        {SkillShake::OnContact, "0", {0}},
                        {SkillShake::OnContact, "300", {0, 0.3f}},
                        {SkillShake::OnAttack, "300,300", {0, 0.3f}},
                        // The second strike's own shake meets the first's contact.
                        {SkillShake::OnContact, "300,300", {0, 0.3f, 0.6f}, true}};
  float one = 0;  // the widest sway of a single shake
  for (const auto& [when, delays, starts, strongerThanOne] : cases) {
    SCOPED_TRACE(testing::Message() << "shaking on " << when << " with delays " << delays);
    const int chain =
        Define({.type = 1, .processTypes = SkillProcess::Chain, .damageTime = delays, .rangeType = SkillRange::Target},
               SkillProcess::Chain);
    const Ptr<SkillDB> data = SkillMgr::Inst().GetSkillDB(chain);
    data->camerashake = 1;
    data->shakecond = when;
    PutBack(Me());
    offsets.Clear();
    Finish(CastAt(chain, Me(), {boar}));
    Reports();

    List<float> seen;
    float widest = 0;
    for (int frame = 0; frame < offsets.Count(); ++frame) {
      widest = std::max(widest, offsets[frame]);
      if (offsets[frame] > 0 && (frame == 0 || offsets[frame - 1] == 0)) seen.Add(frame * kTestFrameTime);
    }
    ASSERT_EQ(seen.Count(), starts.Count());
    for (int i = 0; i < starts.Count(); ++i) EXPECT_NEAR(seen[i], starts[i], 2.5f * kTestFrameTime) << "shake " << i;
    if (one == 0) one = widest;
    EXPECT_GT(one, 0);
    if (strongerThanOne) {
      EXPECT_GT(widest, one * 1.5f);
    } else {
      EXPECT_NEAR(widest, one, 0.01f);
    }
  }
  meter->Destroy();
}

// A chain strikes each of its targets in turn, and a stun of its caster breaks it off.
TEST_F(Skills, AChainStrikesEachTargetInTurnUntilAStunBreaksIt) {
  constexpr int kStunned = 300000001;
  const Ref<Actor> first = AddBoar({-2, 0, 4});
  const Ref<Actor> second = AddBoar({2, 0, 6});
  const int chain = kSamples + SkillProcess::Chain;
  const Ref<ISkill> run = CastAt(chain, Me(), {first, second});
  // Each dash leaves a still afterimage of the caster where it ended, for three seconds.
  const auto afterimages = [] {
    return Scene::AllRoots().Where([](const Ref<Node>& root) {
      const Ref<Animator> animator = root->GetComponent<Animator>();
      return animator && animator->speed == 0;
    });
  };
  ASSERT_TRUE(RunUntil([&] { return afterimages().Count() == 1; }, 1));
  const Ref<Node> afterimage = afterimages().First();
  EXPECT_THAT(Flat(afterimage->Position()), Near(Flat(Me()->GetPosition()), 0.1f));
  EXPECT_THAT(afterimage->Forward(), Near(Me()->GetTransform()->Forward(), 0.01f));
  RunSeconds(2.9f);
  EXPECT_TRUE(afterimage);
  RunSeconds(0.2f);
  EXPECT_FALSE(afterimage);
  Finish(run);
  const List<SyncSkillTargetList> reports = Reports();
  ASSERT_EQ(reports.Count(), 2);
  EXPECT_THAT(reports[0].targetCids(), ElementsAre(first->GetActorId()));
  EXPECT_THAT(reports[1].targetCids(), ElementsAre(second->GetActorId()));

  // A target put away off the map meanwhile is struck where it was first seen.
  PutBack(Me());
  const Vec3 seen = second->GetPosition();
  const Ref<ISkill> lost = CastAt(chain, Me(), {first, second});
  ASSERT_TRUE(RunUntil([&] { return server.Unexpected<SyncSkillTargetList>() == 1; }, 1));
  second->SetPosition({0, seen.y, seen.z});
  Finish(lost);
  EXPECT_LT(Length(Flat(Me()->GetPosition() - seen)), 2);
  second->SetPosition(seen);
  Reports();

  // A chain whose steps do not dash strikes from where the caster stands.
  PutBack(Me());
  const auto dashes = SkillMgr::Inst().GetSkillDB(chain)->movedis;
  SkillMgr::Inst().GetSkillDB(chain)->movedis = {0, 0};
  Finish(CastAt(chain, Me(), {first, second}));
  EXPECT_THAT(Flat(Me()->GetPosition()), Near(Flat(start), 0.2f)) << "no dash";
  SkillMgr::Inst().GetSkillDB(chain)->movedis = dashes;
  Reports();

  PutBack(Me());
  const Ref<ISkill> skill = CastAt(chain, Me(), {first, second});
  ASSERT_TRUE(RunUntil([&] { return server.Unexpected<SyncSkillTargetList>() == 1; }, 1));
  BuffMgr::Inst().AddBuffStateBag(9, kStunned, 3000, 0, Me());
  Finish(skill);
  EXPECT_EQ(Reports().Count(), 1);
}

TEST_F(Skills, AHookWithoutItsModelStillCatchesAndReleasesTheCaster) {
  const Ref<Actor> boar = AddBoar({0, 0, 5});
  SkillMgr::Inst().GetSkillDB(kSamples + SkillProcess::Hook)->flyeffect = "Effect/Common/Fireball";
  CastAt(kSamples + SkillProcess::Hook, Me(), {boar});
  RunSeconds(1.5f);
  EXPECT_FALSE(Me()->CanSkill());
  RunSeconds(1.2f);
  EXPECT_TRUE(Me()->CanSkill());
  EXPECT_THAT(server.Expect<SyncSkillTargetList>().targetCids(), ElementsAre(boar->GetActorId()));
}

// A hook whose effect is put away in flight releases its caster, and the effect's next use carries no hook.
TEST_F(Skills, AHookPutAwayInFlightReleasesItsCaster) {
  const Ref<ISkill> skill = CastAt(kSamples + SkillProcess::Hook, Me(), {AddBoar({0, 0, 8})});
  ASSERT_TRUE(RunUntil([] { return bool(EffectOf("Effect/Skill/Hook")); }, 1));
  RunSeconds(0.2f);
  const Ref<Effect> hook = EffectOf("Effect/Skill/Hook");
  const Ref<Node> node = hook->gameObject();
  ASSERT_TRUE(node->GetComponent<SkillHook>());
  ASSERT_FALSE(Me()->CanSkill());
  EffectMgr::Inst().RemoveEffect(hook);
  RunFrames(2);
  EXPECT_TRUE(Me()->CanSkill());
  EXPECT_TRUE(!node || !node->GetComponent<SkillHook>());
  Finish(skill);
}

TEST_F(Skills, AnotherPlayersHookTurnsWhenItsResultComes) {
  const Ref<Actor> other = AddPlayer(kLeft);
  const int hookSkill = kSamples + SkillProcess::Hook;
  server.Push(Use(hookSkill, other));
  const auto reach = [&] {
    const Ref<Effect> hook = EffectOf("Effect/Skill/Hook");
    return hook ? hook->GetPosition().z - start.z : 0;
  };
  ASSERT_TRUE(RunUntil([&] { return reach() > 2; }));
  // Its chain runs from where it set out to where it is, a piece of the chain's picture to a pace.
  const Ref<Effect> hook = EffectOf("Effect/Skill/Hook");
  const Ref<Node> chain = hook->gameObject()->Child(0)->RequireChild("Chain");
  EXPECT_TRUE(chain->IsActiveSelf());
  const Ref<LineRenderer> line = chain->GetComponent<LineRenderer>();
  ASSERT_EQ(line->points.Count(), 2);
  EXPECT_THAT(Flat(line->points[0]), Near(Flat(other->GetPosition()), 1));
  EXPECT_THAT(line->points[1], Near(hook->GetPosition(), 0.01f));
  EXPECT_NEAR(line->points[1].y, line->points[0].y, 0.01f) << "level";
  EXPECT_NEAR(line->OwnMaterial()->TextureScale().x, Distance(line->points[0], line->points[1]), 0.01f);
  SkillMgr::Inst().OnSkillResultBroadCast(Damage(hookSkill, other, Me()));
  EXPECT_FALSE(RunUntil([&] { return reach() > 4; }, 1));
  EXPECT_TRUE(other->CanSkill());
}

// Another's blow starts no fight of the player's, not even on the monster that the player has selected.
TEST_F(Skills, AnothersBlowStartsNoFightOfThePlayers) {
  constexpr int kStrike = 290000111;  // a button's skill, whose own blow starts the player's normal attacks
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  const Ref<Actor> chosen = AddBoar({2, 0, 3});
  Me()->CurrentSelectedActorId = chosen->GetActorId();
  const Ref<Actor> other = AddPlayer(kLeft);
  server.Push(Damage(kStrike, other, boar));
  RunFrames(3);
  EXPECT_FALSE(Me()->AutoFight());
  EXPECT_EQ(Me()->CurrentSelectedActorId, chosen->GetActorId());
}

TEST_F(Skills, ResultsHurtKillAndSelect) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  uint64_t selected = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::UISelectedActorEvent,
                                     {boar, [&](const Any& id) { selected = Cast<uint64_t>(id); }});
  server.Push(Damage(kSamples, boar, Me()));
  EXPECT_EQ(selected, boar->GetActorId());
  EXPECT_TRUE(Cast<Player>(Me())->attackList->IsContain(boar->GetActorId()));
  EXPECT_TRUE(EffectOf("Effect/Common/Hit"));

  for (const int helps : {SkillType::SelfAndFriends, SkillType::Friends, SkillType::FriendsDeadOrAlive, SkillType::Team,
                          SkillType::Unshown}) {
    server.Push(Damage(Define({.type = helps}), Me(), boar, true));
    EXPECT_FALSE(boar->IsDead()) << helps;
  }
  // A direction alone is no knock-back.
  UseSkillResult nudge = Damage(kSamples, Me(), boar);
  nudge.targets()[0].mutable_bebackDir() = ToMessage({0, 0, 1});
  server.Push(nudge);
  RunSeconds(0.5f);
  EXPECT_LT(boar->GetPosition().z, start.z + 3.2f);

  UseSkillResult blow = Damage(kSamples, Me(), boar, true);
  blow.targets()[0].set_isDeadBeback(true);
  blow.targets()[0].mutable_bebackDir() = ToMessage({0, 5, 1});
  server.Push(blow);
  RunSeconds(0.5f);
  EXPECT_TRUE(boar->IsDead());
  EXPECT_GT(boar->GetPosition().z, start.z + 6);
}

// A number that the skill splits shows its part once for each, spread over 0.6 s: three parts at 0, 0.2 and 0.4 s, the
// remainder left out. A shield's word has no number and shows once.
TEST_F(Skills, ASplitNumberShowsEachOfItsPartsInTurn) {
  LoadNumbers();
  UseSkillResult result = Damage(Define({.type = 1, .bloodCount = 3}), AddBoar({0, 0, 3}), Me());
  result.targets()[0].digPerfors()[0].set_value(100);
  DigPerfor& shield = result.targets()[0].digPerfors().Emplace();
  shield.set_type(static_cast<uint32_t>(DigPerfor::Type::absorb));
  shield.set_value(50);
  server.Push(result);
  const auto parts = [] { return ShownNumbers().Where([](const std::string& text) { return text == "33"; }).Count(); };
  EXPECT_THAT(ShownNumbers(), UnorderedElementsAreArray({"33", "Absorbed"}));
  for (const auto& [seconds, shown] : {std::pair{0.15f, 1}, {0.1f, 2}, {0.1f, 2}, {0.1f, 3}, {0.2f, 3}}) {
    RunSeconds(seconds);
    EXPECT_EQ(parts(), shown);
  }
  EXPECT_EQ(ShownNumbers().Count(), 4) << "the shield's word once";
}

// A dodge splits as the blow does, its word shown once for each part; a shield's word is shown once.
TEST_F(Skills, ADodgedSplitBlowShowsItsWordForEachPart) {
  LoadNumbers();
  const int split = Define({.type = 1, .bloodCount = 3});
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  for (const auto& [kind, shown] : {std::pair{DigPerfor::Type::doge, 3}, {DigPerfor::Type::absorb, 1}}) {
    UseSkillResult result = Damage(split, Me(), boar);
    result.targets()[0].digPerfors()[0].set_type(static_cast<uint32_t>(kind));
    server.Push(result);
    RunSeconds(0.6f);
    EXPECT_EQ(ShownNumbers().Count(), shown)
        << static_cast<int>(kind) << ": " << testing::PrintToString(ShownNumbers());
    RunSeconds(2);
  }
}

// The numbers of a result show on the player, and on others only where the player or the player's pet cast it.
TEST_F(Skills, OnlyTheNumbersOfThePlayersOwnCastsOrOnThePlayerShow) {
  const Ref<Actor> other = AddPlayer(kLeft);
  const Ref<Actor> third = AddPlayer(kRight);
  const int heal = Define({.type = SkillType::Friends});
  LoadNumbers();
  const struct {
    Ref<Actor> caster;
    Ref<Actor> target;
    bool shown;
  } cases[] = {{other, third, false}, {Me(), third, true}, {other, Me(), true}};
  for (const auto& [caster, target, shown] : cases) {
    UseSkillResult result = Damage(heal, caster, target);
    result.targets()[0].digPerfors()[0].set_type(static_cast<uint32_t>(DigPerfor::Type::addHp));
    server.Push(result);
    RunSeconds(0.2f);
    EXPECT_EQ(ShownNumbers().Contains("+30"), shown) << caster->GetActorName() << " on " << target->GetActorName();
    RunSeconds(1.5f);
  }
}

// A critical blow shows its value, whoever casts it, and one on the player marks its caster as an attacker.
TEST_F(Skills, ACriticalBlowShowsItsValueAndMarksItsCasterAsAnAttacker) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  LoadNumbers();
  for (const auto& [caster, target] : {std::pair{Me(), boar}, {boar, Me()}}) {
    UseSkillResult result = Damage(kSamples, caster, target);
    result.targets()[0].digPerfors()[0].set_type(static_cast<uint32_t>(DigPerfor::Type::cirit));
    server.Push(result);
    RunSeconds(0.2f);
    EXPECT_THAT(ShownNumbers(), testing::Contains(testing::HasSubstr("30"))) << "on " << target->GetActorName();
    RunSeconds(1.5f);
  }
  EXPECT_TRUE(Cast<Player>(Me())->attackList->IsContain(boar->GetActorId()));
}

// A blow that the player dodges still marks its caster as one who attacks the player.
TEST_F(Skills, ADodgedBlowMarksItsCasterAsAnAttacker) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  UseSkillResult result = Damage(kSamples, boar, Me());
  result.targets()[0].digPerfors()[0].set_type(static_cast<uint32_t>(DigPerfor::Type::doge));
  server.Push(result);
  EXPECT_TRUE(Cast<Player>(Me())->attackList->IsContain(boar->GetActorId()));
}

// A blow that shows damage makes its living target flinch; a dodge does not, and a fallen target stays down.
TEST_F(Skills, OnlyADamagingBlowMakesItsTargetFlinch) {
  using enum DigPerfor::Type;
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  const auto struck = [&](DigPerfor::Type kind, bool kills, int skill = kSamples) {
    UseSkillResult result = Damage(skill, Me(), boar, kills);
    result.targets()[0].digPerfors()[0].set_type(static_cast<uint32_t>(kind));
    server.Push(result);
    const enumActorState state = boar->GetCurrentState();
    RunSeconds(1.5f);
    return state;
  };
  EXPECT_EQ(struck(reduceHp, false), enumActorState::ATTACK_ATTACKED);
  EXPECT_EQ(struck(cirit, false), enumActorState::ATTACK_ATTACKED);
  EXPECT_NE(struck(doge, false), enumActorState::ATTACK_ATTACKED);
  EXPECT_NE(struck(immune, false), enumActorState::ATTACK_ATTACKED);
  const int bleeding = Define({.type = 1});
  SkillMgr::Inst().GetSkillDB(bleeding)->buffblood = 1;
  EXPECT_NE(struck(reduceHp, false, bleeding), enumActorState::ATTACK_ATTACKED) << "a blow that bleeds over time";
  // A frozen target only flashes.
  constexpr int kFrozen = 300000002;
  BuffMgr::Inst().AddBuffStateBag(7, kFrozen, 5000, 0, boar);
  EXPECT_NE(struck(reduceHp, false), enumActorState::ATTACK_ATTACKED) << "frozen";
  EXPECT_EQ(struck(reduceHp, true), enumActorState::DEAD);
}

// Struck with nothing selected, the player turns on the attacker, on another player only outside an automatic fight.
// Struck by another player, the player turns from a selected monster to that player, but keeps a selected player.
TEST_F(Skills, AStruckPlayerTurnsOnTheAttackerAsTheRulesSay) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  const Ref<Actor> other = AddPlayer(kLeft);
  const Ref<Actor> third = AddPlayer(kRight);
  std::optional<uint64_t> selected;
  GameEvent::Inst().AddEventListener(enumGameEvent::UISelectedActorEvent,
                                     {boar, [&](const Any& id) { selected = Cast<uint64_t>(id); }});
  const struct {
    Ref<Actor> attacker;
    Ref<Actor> before;
    bool fighting;
    Ref<Actor> after;  // Nothing: the selection stays.
  } cases[] = {{other, nullptr, false, other}, {other, nullptr, true, nullptr}, {other, boar, false, other},
               {other, boar, true, nullptr},   {other, third, false, nullptr},  {boar, other, false, nullptr},
               {boar, nullptr, true, boar}};
  for (const auto& [attacker, before, fighting, after] : cases) {
    Me()->CurrentSelectedActorId = before ? before->GetActorId() : 0;
    if (fighting) FightHelper::Inst().AutoFightMission(kWolf);
    selected.reset();
    server.Push(Damage(kSamples, attacker, Me()));
    EXPECT_EQ(selected, after ? std::optional(after->GetActorId()) : std::nullopt)
        << attacker->GetActorName() << " with " << (before ? before->GetActorName() : "nobody") << " selected"
        << (fighting ? " in a fight" : "");
    FightHelper::Inst().StopPlayerAutoFight();
  }
}

// The player's blow on several with nothing selected selects the nearest of those struck; with one selected, the
// selection stays.
TEST_F(Skills, ABlowWithNothingSelectedSelectsTheNearestOneStruck) {
  const Ref<Actor> near = AddBoar({0, 0, 2});
  const Ref<Actor> nearer = AddBoar({1, 0, 1});
  const Ref<Actor> far = AddBoar({0, 0, 4});
  std::optional<uint64_t> selected;
  GameEvent::Inst().AddEventListener(enumGameEvent::UISelectedActorEvent,
                                     {near, [&](const Any& id) { selected = Cast<uint64_t>(id); }});
  UseSkillResult blow = Damage(kSamples, Me(), far);
  for (const Ref<Actor>& struck : {nearer, near}) blow.targets().Emplace().set_targetCid(struck->GetActorId());
  for (const auto& [before, after] :
       {std::pair{uint64_t{0}, std::optional(nearer->GetActorId())}, {far->GetActorId(), std::optional<uint64_t>()}}) {
    Me()->CurrentSelectedActorId = before;
    selected.reset();
    server.Push(blow);
    EXPECT_EQ(selected, after) << before;
  }
}

// The player's skill that strikes the living selected one starts the normal attacks, if it is an attack and no fight
// runs yet; the death of the selected one ends the normal attacks, and not the player's own fight.
TEST_F(Skills, ABlowStartsTheNormalAttacksAndTheTargetsDeathEndsThem) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  FightHelper& fight = FightHelper::Inst();
  const struct {
    int skillType;
    int type;
    bool starts;
  } cases[] = {{2, 3, true}, {0, 1, false}, {2, SkillType::DeadEnemies, false}};
  for (const auto& [skillType, type, starts] : cases) {
    Me()->CurrentSelectedActorId = boar->GetActorId();
    server.Push(Damage(Define({.skillType = skillType, .type = type}), Me(), boar));
    EXPECT_EQ(fight.InAutoFightNormal(), starts) << skillType << " of type " << type;
    fight.StopPlayerAutoFight();
    fight.ClearMonsterDict();
  }

  const int blow = Define({.skillType = 2, .type = 1});
  for (const bool own : {false, true}) {
    own ? fight.AutoFightIntelligence(0) : fight.AutoFightNormal();
    Me()->CurrentSelectedActorId = boar->GetActorId();
    server.Push(Damage(blow, Me(), AddBoar({1, 0, 3}), true));
    EXPECT_TRUE(Me()->AutoFight()) << "another's death";
    Me()->CurrentSelectedActorId = boar->GetActorId();
    server.Push(Damage(blow, Me(), boar, true));
    EXPECT_EQ(Me()->AutoFight(), own);
    fight.StopPlayerAutoFight();
    boar->ToReLive();
  }
}

// A strike about to fall warns on the ground for as long as its wind-up: at each of the server's points, at each point
// set around the caster from its facing, or else where it aims; each as wide as the skill says.
TEST_F(Skills, AWarningStandsWhereTheStrikeWillFall) {
  const Ref<Actor> boar = AddBoar({0, 0, 4});
  const Vec3 at = boar->GetPosition();
  const Vec3 aim = start + kRight * 2.f;
  const struct {
    int range;
    const char* values;
    List<Vec3> points;
    List<std::pair<Vec3, float>> marks;
  } cases[] = {
      {SkillRange::ServerPoints,
       "1000",
       {start + kRight * 2.f, start + kLeft * 3.f},
       {{aim, 1}, {start + kLeft * 3.f, 1}}},
      {SkillRange::SetPoints, "0,2000,1000,90000,3000,2000,0", {}, {{at + kForward * 2.f, 1}, {at + kRight * 3.f, 2}}},
      {SkillRange::TargetCircle, "2500", {}, {{aim, 2.5f}}},
  };
  for (const auto& [range, values, points, marks] : cases) {
    boar->LookPoint(at + kForward);
    SkillReadyRsp ready;
    ready.set_userCid(boar->GetActorId());
    ready.set_skillId(Define({.type = 1, .readyTime = 500, .rangeType = range, .rangeTypeValue = values}));
    ready.set_targetPos(ToMessage(aim));
    for (const Vec3& point : points) ready.MutTargetPos().Add(ToMessage(point));
    server.Push(ready);
    const auto shown = [] {
      List<std::pair<Vec3, float>> found;
      for (const Ref<Node>& root : Scene::AllRoots()) {
        if (!root->GetComponent<SkillWarning>()) continue;
        found.Add({Flat(root->Position()), root->GetComponent<Projector>()->orthographicSize - 1.5f});
      }
      return found;
    };
    RunSeconds(0.4f);
    const List<std::pair<Vec3, float>> found = shown();
    ASSERT_EQ(found.Count(), marks.Count()) << range;
    for (int i = 0; i < marks.Count(); ++i) {
      EXPECT_THAT(found[i].first, Near(Flat(marks[i].first), 0.05f)) << range << " " << i;
      EXPECT_NEAR(found[i].second, marks[i].second, 0.01f) << range << " " << i;
    }
    RunSeconds(0.2f);
    EXPECT_TRUE(shown().IsEmpty()) << range;
  }
}

// The player's list of attackers keeps the last ten, each once, and names the one nearest to a point.
TEST_F(Skills, TheListOfAttackersKeepsTheLastTenAndKnowsTheNearest) {
  AttackLib attackers;
  const Ref<Actor> near = AddBoar({0, 0, 2});
  const Ref<Actor> far = AddBoar({0, 0, 6});
  attackers.Add({far, nullptr, near, far});
  EXPECT_EQ(attackers.GetNestActorID(start), near->GetActorId());
  EXPECT_EQ(attackers.GetNestActorID(start + kForward * 7.f), far->GetActorId());
  for (uint64_t gone = 1; gone <= 9; ++gone) attackers.Add(gone);
  EXPECT_FALSE(attackers.IsContain(far->GetActorId())) << "the first of eleven goes";
  EXPECT_TRUE(attackers.IsContain(near->GetActorId()));
  EXPECT_EQ(attackers.GetNestActorID(start + kForward * 7.f), near->GetActorId()) << "those not in the scene are far";
}

// A blow's impact follows its target, or stays where it struck where the skill says so; it is sized to the target
// where the skill gives it no size.
TEST_F(Skills, AnImpactFollowsItsTargetOrStaysWhereItStruck) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  for (const auto [follow, scale] : {std::pair{0, 0}, {1, 1}}) {
    const int blow = Define({.type = 1});
    const Ptr<SkillDB> data = SkillMgr::Inst().GetSkillDB(blow);
    data->behitFollow = follow;
    data->behitScale = {scale};
    boar->SetPosition(start + kForward * 3.f);
    server.Push(Damage(blow, Me(), boar));
    const Ref<Effect> impact = EffectOf("Effect/Common/Hit");
    ASSERT_TRUE(impact);
    EXPECT_THAT(impact->gameObject()->LocalScale(), Near(scale == 0 ? Vec3(boar->GetRadius()) : kOne, 0.01f));
    boar->SetPosition(start + kForward * 3.f + kRight * 2.f);
    RunFrames(2);
    EXPECT_THAT(Flat(impact->GetPosition()),
                Near(Flat(start + kForward * 3.f + (follow ? kZero : kRight * 2.f)), 0.05f))
        << follow;
    LetTimePass(4);
  }
}

// Another player's charge holds its pose until the server says that it is over.
TEST_F(Skills, AnothersChargeHoldsUntilTheServerStopsIt) {
  const Ref<Actor> other = AddPlayer(kLeft);
  NotifySkillXuqiStart start;
  start.set_cid(other->GetActorId());
  start.set_skillid(kSamples);
  start.set_dir(ActorStatic::ToVector3PB(kRight));
  server.Push(start);
  RunSeconds(1);
  EXPECT_EQ(other->GetCurrentState(), enumActorState::ATTACK_CHARGE);
  EXPECT_THAT(Flat(other->GetForwad()), Near(kRight, 0.05f)) << "turned the server's way";
  NotifySkillXuqiStop stop;
  stop.set_cid(other->GetActorId());
  server.Push(stop);
  EXPECT_EQ(other->GetCurrentState(), enumActorState::ATTACK_IDLE);
}

// Another player's leap to a point, told by the server, lands on the point that the server names.
TEST_F(Skills, AnothersLeapLandsOnTheServersPoint) {
  constexpr int kEarthshaker = 290000150;
  const Ref<Actor> other = AddPlayer(kLeft);
  const Vec3 point = start + kLeft + kForward * 5.f;
  BroadcastSkillUse use = Use(kEarthshaker, other);
  use.set_targetPos(ToMessage(point));
  server.Push(use);
  const Ref<ISkill> skill = SkillMgr::Inst().FindSkillPtr(other->GetActorId(), kEarthshaker);
  ASSERT_TRUE(skill);
  RunSeconds(1.5f);
  EXPECT_THAT(Flat(other->GetPosition()), Near(Flat(point), 0.3f));
  Finish(skill);
}

// Another's charge shows its effect, which goes along with the one who charges where the display says so, and the
// skill's warning for its time when the skill prepares; the player's own charge is played by its skill instead.
TEST_F(Skills, AnothersChargeShowsItsEffectAndWarning) {
  ConfigMgr::Inst().ChatInformation.Put({.id = 1, .content = "Brann gathers his strength", .time = 1500});
  const Ref<Actor> other = AddPlayer(kLeft);
  for (const auto [follows, stays] : {std::pair{1, false}, {0, true}}) {
    const int skillId = Define({.type = 1, .infomationId = 1, .prepare = 1});
    ConfigMgr::Inst().SkillDisplay.Put(
        {.id = skillId, .contFfect = "Effect/Skill/Gather", .contFollow = follows, .contRotate = 1});
    NotifySkillXuqiStart charge;
    charge.set_cid(other->GetActorId());
    charge.set_skillid(skillId);
    server.Push(charge);
    EXPECT_TRUE(player.Sees("Brann gathers his strength"));
    const Ref<Effect> gather = EffectOf("Effect/Skill/Gather");
    ASSERT_TRUE(gather);
    const Vec3 from = other->GetPosition();
    other->SetPosition(from + kForward * 2.f);
    RunFrames(2);
    EXPECT_THAT(Flat(gather->GetPosition()), Near(Flat(stays ? from : other->GetPosition()), 0.05f)) << follows;
    RunSeconds(1.6f);
    EXPECT_FALSE(player.Sees("Brann gathers his strength"));
    NotifySkillXuqiStop stop;
    stop.set_cid(other->GetActorId());
    server.Push(stop);
    RunFrames(2);
    EXPECT_FALSE(EffectOf("Effect/Skill/Gather")) << "it ends with the charge";
    other->SetPosition(from);
  }
  NotifySkillXuqiStart own;
  own.set_cid(Me()->GetActorId());
  own.set_skillid(kSamples);
  server.Push(own);
  EXPECT_NE(Me()->GetCurrentState(), enumActorState::ATTACK_CHARGE);
}

// Another's cast turns the caster the way the server says.
TEST_F(Skills, AnothersCastTurnsTheCasterTheServersWay) {
  const Ref<Actor> other = AddPlayer(kLeft);
  const int spin = Define({.type = 1, .rangeType = SkillRange::SelfCircle, .rangeTypeValue = "2000"});
  for (const Vec3& way : {kRight, kBack}) {
    BroadcastSkillUse use = Use(spin, other);
    use.mutable_dir() = ToMessage(way);
    server.Push(use);
    RunFrames(2);
    EXPECT_THAT(Flat(other->GetForwad()), Near(way, 0.05f));
    Finish(SkillMgr::Inst().FindSkillPtr(other->GetActorId(), spin));
  }
  // A monster that never turns keeps its facing.
  constexpr int kBoar = 150100001;
  ConfigMgr::GetMonsterMonsterCfg(kBoar)->turnAround = 1;
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  const Vec3 facing = Normalized(Flat(boar->GetForwad()));
  BroadcastSkillUse use = Use(spin, boar);
  use.mutable_dir() = ToMessage(-facing);
  server.Push(use);
  RunFrames(2);
  EXPECT_THAT(Normalized(Flat(boar->GetForwad())), Near(facing, 0.05f));
  Finish(SkillMgr::Inst().FindSkillPtr(boar->GetActorId(), spin));
}

// A skill's effect that is bound to its caster's life goes when the caster falls; another stays its time.
TEST_F(Skills, AnEffectBoundToTheCastersLifeGoesWhenHeFalls) {
  const Ref<Actor> other = AddPlayer(kLeft);
  for (const int bound : {1, 0}) {
    SkillMgr::Inst().GetSkillDB(kSamples)->deadbreak = bound;
    const Ref<ISkill> skill = CastAt(kSamples, other, {Me()});
    RunSeconds(0.25f);
    ASSERT_TRUE(EffectOf("Effect/Common/Slash")) << bound;
    other->ToDead();
    RunFrames(2);
    EXPECT_EQ(bool(EffectOf("Effect/Common/Slash")), bound == 0) << bound;
    Finish(skill);
    other->ToReLive();
    RunFrames(2);
  }
}

// Another player's cast takes on the skill's pose, unless the skill is cast without one.
TEST_F(Skills, AnothersCastTakesItsPoseUnlessItHasNone) {
  const Ref<Actor> other = AddPlayer(kLeft);
  const Ref<Actor> boar = AddBoar({0, 0, 2});
  const auto pose = static_cast<enumActorState>(SkillMgr::Inst().GetSkillDB(kSamples)->state);
  for (const int release : {0, static_cast<int>(SkillRelease::WithoutPose)}) {
    const Ref<ISkill> skill = CastAt(Define({.type = 1, .releaseType = release, .damageTime = "200"}), other, {boar});
    RunFrames(2);
    EXPECT_EQ(other->GetCurrentState() == pose, release == 0) << release;
    Finish(skill);
  }
}

// Another player's cast on a point or on a target turns him to it as it begins.
TEST_F(Skills, AnothersCastTurnsHimToItsPointOrItsTarget) {
  const Ref<Actor> other = AddPlayer(kLeft);
  const Vec3 there = other->GetPosition();
  const Ref<Actor> boar = AddBoar(kLeft + Vec3(-2, 0, -2));
  BroadcastSkillUse onPoint =
      Use(Define({.type = 1, .rangeType = SkillRange::PointCircle, .rangeTypeValue = "1000"}), other);
  onPoint.mutable_targetPos() = ToMessage(there + kRight * 3.f);
  BroadcastSkillUse onTarget = Use(Define({.type = 1, .attackDistance = 5000, .rangeType = SkillRange::Target}), other);
  onTarget.targetCids().Add(boar->GetActorId());
  for (const auto& [use, towards] :
       {std::pair{onPoint, kRight}, {onTarget, Normalized(Flat(boar->GetPosition() - there))}}) {
    server.Push(use);
    RunFrames(2);
    EXPECT_THAT(Normalized(Flat(other->GetForwad())), Near(towards, 0.05f)) << use.skillId();
    Finish(SkillMgr::Inst().FindSkillPtr(other->GetActorId(), static_cast<int>(use.skillId())));
  }
}

// Another player's normal attack plays on through its later steps, each with its own skill, while its target lives.
TEST_F(Skills, AnothersNormalAttackPlaysItsLaterSteps) {
  constexpr int kStrike = 290000111;
  const Ref<Actor> other = AddPlayer(kLeft);
  BroadcastSkillUse use = Use(kStrike, other);
  use.targetCids().Add(AddBoar(kLeft + kForward * 1.5f)->GetActorId());
  server.Push(use);
  for (const int step : {kStrike + 1, kStrike + 2}) {
    EXPECT_TRUE(RunUntil([&] { return bool(SkillMgr::Inst().FindSkillPtr(other->GetActorId(), step)); }, 2)) << step;
  }
}

// The later steps of the player's normal attack send nothing, and turn as their aim says: one about a point back to
// where the attack aimed, even when the one struck has gone, one along a direction ahead, or, in an automatic fight,
// along the aim that the fight chose.
TEST_F(Skills, TheLaterStepsOfTheNormalAttackTurnAsTheirAimSays) {
  constexpr int kStrike = 290000111;
  ActorSkill& own = *Me()->GetActorSkill();
  const Ref<Actor> boar = AddBoar({0, 0, 1.5f});
  Me()->CurrentSelectedActorId = boar->GetActorId();
  own.CurrentSkillIndex = 0;
  own.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
  ASSERT_TRUE(own.DoSkill());
  EXPECT_EQ(server.Expect<UseSkillReq>().skillId(), kStrike);

  const Ptr<SkillDB> step = SkillMgr::Inst().GetSkillDB(kStrike + 1);
  step->rangetype = SkillRange::PointActors;
  step->rangetypevalues = {3};
  Remove(boar);
  Me()->LookPoint(start + kBack);
  own.DoRelationSkill(kStrike + 1);
  EXPECT_THAT(Flat(Me()->GetForwad()), Near(kForward, 0.05f)) << "about a point";
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);

  step->rangetype = SkillRange::Lane;
  step->rangetypevalues = {4, 1};
  for (const bool automatic : {false, true}) {
    Finish(SkillMgr::Inst().FindSkillPtr(Me()->GetActorId(), kStrike + 1));
    PutBack(Me());
    Me()->set_AutoFight(automatic);
    Me()->CurrentSelectedDirection = kRight * 4.f;
    own.DoRelationSkill(kStrike + 1);
    EXPECT_THAT(Flat(Me()->GetForwad()), Near(automatic ? kRight : kForward, 0.05f)) << automatic;
    Me()->set_AutoFight(false);
  }
}

// Each step of the normal attack takes its own leave to move while it is cast.
TEST_F(Skills, EachStepOfTheNormalAttackTakesItsOwnLeaveToMove) {
  constexpr int kStrike = 290000111;  // Cast on the move, as are its steps.
  ActorSkill& own = *Me()->GetActorSkill();
  const Ref<Actor> boar = AddBoar({0, 0, 1.5f});
  Me()->CurrentSelectedActorId = boar->GetActorId();
  own.CurrentSkillIndex = 0;
  own.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
  ASSERT_TRUE(own.DoSkill());
  EXPECT_TRUE(own.CanMoveCast());
  SkillMgr::Inst().GetSkillDB(kStrike + 1)->moveCast = 0;
  own.DoRelationSkill(kStrike + 1);
  EXPECT_FALSE(own.CanMoveCast());
  Finish(SkillMgr::Inst().FindSkillPtr(Me()->GetActorId(), kStrike + 1));
  Reports();
}

// A later step about a point, after one along a direction, is centred where that direction reached.
TEST_F(Skills, AStepAboutAPointAfterOneAlongADirectionCentresWhereThatReached) {
  constexpr int kStrike = 290000111;
  ActorSkill& own = *Me()->GetActorSkill();
  const Ref<Actor> boar = AddBoar(kRight * 6.f);
  const Ptr<SkillDB> along = SkillMgr::Inst().GetSkillDB(kStrike + 1);
  along->rangetype = SkillRange::Lane;
  along->rangetypevalues = {4, 1};
  const Ptr<SkillDB> about = SkillMgr::Inst().GetSkillDB(kStrike + 2);
  about->rangetype = SkillRange::PointCircle;
  about->rangetypevalues = {1.5f};
  Me()->set_AutoFight(true);
  Me()->CurrentSelectedDirection = kRight * 6.f;
  own.DoRelationSkill(kStrike + 1);
  Finish(SkillMgr::Inst().FindSkillPtr(Me()->GetActorId(), kStrike + 1));
  for (const SyncSkillTargetList& report : Reports()) EXPECT_THAT(report.targetCids(), ElementsAre()) << "short of it";
  own.DoRelationSkill(kStrike + 2);
  Finish(SkillMgr::Inst().FindSkillPtr(Me()->GetActorId(), kStrike + 2));
  Me()->set_AutoFight(false);
  const List<SyncSkillTargetList> reports = Reports();
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_THAT(reports[0].targetCids(), ElementsAre(boar->GetActorId()));
}

TEST_F(Skills, BroadcastsThatLackSomethingCastNothing) {
  const Ref<Actor> other = AddPlayer(kLeft);
  for (const int needsAim : {kSamples, kSamples + SkillProcess::Barrage}) {
    server.Push(Use(needsAim, other));
    EXPECT_FALSE(SkillMgr::Inst().FindSkillPtr(other->GetActorId(), needsAim));
  }
  server.Push(Use(kSamples + SkillProcess::Wave, Me()));
  EXPECT_TRUE(Me()->CanSkill());
  server.Push(Use(7, other));
  EXPECT_TRUE(Logged("Not-existed skillid: 7"));
}

// A ball that flies from the ring leaves its place in the ring empty. The balls go for the selected enemy, even with
// another nearer.
TEST_F(Skills, EachBallThatFliesLeavesItsPlaceInTheRing) {
  AddBoar({0, 0, 2});
  const Ref<Actor> selected = AddBoar({0, 0, 4});
  const Ref<ISkill> skill = CastAt(kSamples + SkillProcess::Ball, Me(), {selected});
  EXPECT_EQ(server.Expect<UseSkillReq>().targetCids(), List<uint64_t>{selected->GetActorId()});
  const Ref<Effect> ring = EffectMgr::Inst().GetListUI<Effect>().Find(
      [](const Ref<Effect>& one) { return bool(one->gameObject()->GetComponent<SkillBall>()); });
  ASSERT_TRUE(ring);
  const auto inRing = [&] {
    int shown = 0;
    for (const Ref<Node>& place : ring->gameObject()->Child(0)->Children()) shown += place->Child(0)->IsActiveSelf();
    return shown;
  };
  ASSERT_TRUE(RunUntil([&] { return inRing() < SkillBall::kBallCount; }, 2));
  EXPECT_EQ(inRing(), SkillBall::kBallCount - 1);
  RunSeconds(0.2f);
  EXPECT_EQ(inRing(), SkillBall::kBallCount - 2);
  Finish(skill);
}

// A ball in flight when the map changes ends quietly with the ring that threw it.
TEST_F(Skills, ABallInFlightEndsWithItsMap) {
  const Ref<Actor> boar = AddBoar({0, 0, 8});
  const Ref<ISkill> skill = CastAt(kSamples + SkillProcess::Ball, Me(), {boar});
  const auto inFlight = [] { return Stage::inst()->gameObject()->GetComponentsInChildren<EntityLineMotion>().Count(); };
  ASSERT_TRUE(RunUntil([&] { return inFlight() > 0; }, 2));
  world.Transfer(100002, start);
  Await("the load", [] { return SceneMgr::Inst().IsLoading(); });
  Await("the map", [&] { return world.IsShown() && SceneMgr::Inst().isTranSceneCompleteAndNotSendCmd(); });
  RunSeconds(2);
  EXPECT_EQ(inFlight(), 0);
}

// Another player given a second ring before the first has faded keeps the second when the first fades, and his next
// cast throws its balls.
TEST_F(Skills, ANewerRingOutlastsTheOlder) {
  const int balls = kSamples + SkillProcess::Ball;
  const Ref<Actor> other = AddPlayer(kLeft);
  const Ref<Actor> boar = AddBoar({0, 0, 4});
  const Ptr<SkillDB> data = SkillMgr::Inst().GetSkillDB(balls);
  NotifyUseMagicBallSkill notice;
  notice.set_charId(other->GetActorId());
  notice.set_skillId(balls);
  for (const float seconds : {0.5f, 10.f}) {
    data->prepeffecttime = {seconds};
    server.Push(notice);
  }
  const auto rings = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Where(
        [](const Ref<Effect>& one) { return bool(one->gameObject()->GetComponent<SkillBall>()); });
  };
  RunSeconds(1);
  ASSERT_EQ(rings().Count(), 1);
  const Ref<Node> ring = rings()[0]->gameObject()->Child(0);
  const auto inRing = [&] {
    int shown = 0;
    for (const Ref<Node>& place : ring->Children()) shown += place->Child(0)->IsActiveSelf();
    return shown;
  };
  ASSERT_EQ(inRing(), SkillBall::kBallCount);
  BroadcastSkillUse use = Use(balls, other);
  use.targetCids().Add(boar->GetActorId());
  server.Push(use);
  EXPECT_TRUE(RunUntil([&] { return inRing() < SkillBall::kBallCount; }, 2));
  LetTimePass(4);
}

// With nobody selected, or one who may not be struck, the player's ring of balls goes for the enemy that stands near.
TEST_F(Skills, ARingWithNobodyToStrikeSelectedGoesForAnEnemyNearThePlayer) {
  const Ref<Actor> boar = AddBoar({0, 0, 2});
  const Ref<Actor> friendly = AddPlayer(kLeft);
  for (const uint64_t selected : {uint64_t{0}, friendly->GetActorId()}) {
    Me()->CurrentSelectedActorId = selected;
    const Ptr<SkillDB> data = SkillMgr::Inst().CreateSkillPtr(kSamples + SkillProcess::Ball)->GetSkillDB();
    const Ref<Effect> ring = EffectMgr::Inst().CreateEffect(data->prepeffect[0], Me()->GetPosition(), 3);
    ring->gameObject()->AddComponent<SkillBall>()->Init(Me(), data, false);
    RunSeconds(0.5f);
    EXPECT_EQ(server.Expect<UseSkillReq>().targetCids(), List<uint64_t>{boar->GetActorId()}) << selected;
    LetTimePass(4);
  }
}

// A wind-up effect that follows its caster, and turns by itself, goes along when the caster moves.
TEST_F(Skills, AWindUpEffectThatTurnsByItselfStillFollowsItsCaster) {
  constexpr int kDisplay = 99;
  ConfigMgr::Inst().SkillDisplay.Put({.id = kSamples + kDisplay,
                                      .prepanchor = {0, 0, 0},
                                      .prepeffect = {"Effect/Skill/Gather", "", ""},
                                      .prepefxfollow = {1, 0, 0},
                                      .rotatefollow = {1, 0, 0},
                                      .time = {2000, 0, 0}});
  const Ref<ISkill> skill =
      CastAt(Define({.type = 1, .readyTime = 1000, .damageTime = "100"}, kDisplay), Me(), {AddBoar({0, 0, 2})});
  RunFrames(2);
  const Ref<Effect> gather = EffectOf("Effect/Skill/Gather");
  ASSERT_TRUE(gather);
  const Vec3 moved = start + kRight * 3.f;
  Me()->SetPositionMapAuto(moved.x, moved.y, moved.z, true);
  RunFrames(2);
  EXPECT_LT(Length(Flat(gather->GetPosition() - Me()->GetPosition())), 0.1f);
  Finish(skill);
}

// A wind-up effect lasts the time its display gives it, or four seconds where it gives none.
TEST_F(Skills, AWindUpEffectLastsItsTimeOrFourSeconds) {
  constexpr int kDisplay = 98;
  for (const auto [given, lasts] : {std::pair{1500, 1.5f}, {0, 4.f}}) {
    ConfigMgr::Inst().SkillDisplay.Put(
        {.id = kSamples + kDisplay, .prepeffect = {"Effect/Skill/Gather", "", ""}, .time = {given, 0, 0}});
    const Ref<ISkill> skill =
        CastAt(Define({.type = 1, .readyTime = 200, .damageTime = "100"}, kDisplay), Me(), {AddBoar({0, 0, 2})});
    RunFrames(2);
    ASSERT_TRUE(EffectOf("Effect/Skill/Gather")) << given;
    RunSeconds(lasts - 0.3f);
    EXPECT_TRUE(EffectOf("Effect/Skill/Gather")) << given;
    RunSeconds(0.5f);
    EXPECT_FALSE(EffectOf("Effect/Skill/Gather")) << given;
    Finish(skill);
  }
}

// Another player's channel holds its pose through each of its three steps, 0.2 s apart, and leaves it after the last.
TEST_F(Skills, AnothersChannelHoldsItsPoseToItsLastStep) {
  const Ref<Actor> other = AddPlayer(kLeft);
  const Ref<ISkill> skill = CastAt(kSamples + SkillProcess::Channel, other, {AddBoar({0, 0, 2})});
  RunSeconds(0.5f);
  EXPECT_EQ(other->GetCurrentState(), enumActorState::ATTACK_SKILL03) << "the third step is under way";
  RunSeconds(0.2f);
  EXPECT_EQ(other->GetCurrentState(), enumActorState::ATTACK_IDLE);
  Finish(skill);
}

// The settings hide the skill effects of the player, or of everyone else: a cast's effects go by its caster, an
// impact's by the one struck. A buff's effect goes by its bearer, under settings of their own.
TEST_F(Skills, TheSettingsHideTheEffectsOfThePlayerOrOfOthers) {
  constexpr int kStunned = 300000001;
  SettingData& settings = SettingData::Inst();
  const Ref<Actor> other = AddPlayer(kLeft);
  const Ref<Actor> boar = AddBoar({0, 0, 2});
  uint32_t buff = 80;
  for (const bool hidesOwn : {true, false}) {
    SCOPED_TRACE(hidesOwn ? "the player's own hidden" : "the others' hidden");
    settings.hideSelfSkillState = hidesOwn;
    settings.hideSelfBuffState = hidesOwn;
    settings.hideOtherSkillState = !hidesOwn;
    settings.hideOtherBuffState = !hidesOwn;
    for (const Ref<Actor>& caster : {Me(), other}) {
      const bool own = caster == Me();
      const Ref<Actor> struck = own ? boar : Me();
      const Ref<ISkill> skill = CastAt(kSamples, caster, {struck});
      RunSeconds(0.25f);
      EXPECT_EQ(bool(EffectOf("Effect/Common/Slash")), own != hidesOwn) << caster->GetActorName();
      server.Push(Damage(kSamples, caster, struck));
      EXPECT_EQ(bool(EffectOf("Effect/Common/Hit")), own == hidesOwn) << struck->GetActorName();
      Finish(skill);

      const int effects = EffectMgr::Inst().CountUI();
      BuffMgr::Inst().AddBuffStateBag(++buff, kStunned, 200, 0, caster);
      EXPECT_EQ(EffectMgr::Inst().CountUI(), effects + (own != hidesOwn ? 1 : 0)) << caster->GetActorName();
      RunSeconds(0.3f);

      // A chain's afterimages are effects too.
      const auto afterimage = [] {
        return Scene::AllRoots().Exists([](const Ref<Node>& root) {
          const Ref<Animator> animator = root->GetComponent<Animator>();
          return animator && animator->speed == 0;
        });
      };
      const Ref<ISkill> chain = CastAt(kSamples + SkillProcess::Chain, caster, {struck});
      EXPECT_EQ(RunUntil(afterimage, 1), own != hidesOwn) << caster->GetActorName() << "'s afterimage";
      Finish(chain);
      Reports();
    }
  }
}

// Another player's balls, broadcast when he has no ring (its notice never came, or the ring is gone), end at once.
TEST_F(Skills, AnothersBallsWithoutARingEndAtOnce) {
  const Ref<Actor> other = AddPlayer(kLeft);
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  BroadcastSkillUse use = Use(kSamples + SkillProcess::Ball, other);
  use.targetCids().Add(boar->GetActorId());
  server.Push(use);
  const Ref<ISkill> skill = SkillMgr::Inst().FindSkillPtr(other->GetActorId(), kSamples + SkillProcess::Ball);
  ASSERT_TRUE(skill) << "it is cast";
  Finish(skill);
  EXPECT_TRUE(other->CanSkill());
}

TEST_F(Skills, AreDrawn) {
  const OffScreen screen;
  const List<Ref<Actor>> boars{AddBoar({7, 0, 3}), AddBoar({3, 0, 6}), AddBoar({-4, 0, 5})};
  const std::pair<int, float> moments[] = {{SkillProcess::Salvo, 0.42f}, {SkillProcess::Hook, 0.45f},
                                           {SkillProcess::Ball, 0.5f},   {SkillProcess::Shield, 0.6f},
                                           {SkillProcess::Chain, 0.7f},  {SkillProcess::Wave, 0.45f}};
  for (const auto& [type, seconds] : moments) {
    PutBack(Me());
    Me()->LookPoint(boars.First()->GetPosition());
    const Ref<ISkill> skill = CastAt(kSamples + type, Me(), boars);
    RunSeconds(seconds);
    Photograph(Format("skill-{0}", type));
    Finish(skill);
  }
}

}  // namespace

}  // namespace kelm
