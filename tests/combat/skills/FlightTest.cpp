// The flights of bullets, and the data that a skill makes of its rows.
#include <list>

#include "combat/skills/SkillDB.h"
#include "combat/skills/flight/Bullet.h"
#include "combat/skills/flight/IThrowOutTrace.h"
#include "combat/skills/flight/IThrower.h"
#include "config/tables/Skill.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace kelm {

namespace {

using enum enumThrowOutFixType;
using testing::ElementsAre;

// A test shoots bullets into one or more traces, flies them for some frames, and reads what the
// watcher noted. The traces of a test share this one watcher, which files everything under the
// bullet's sequence number, so numbers must not repeat between traces if their ways are to be
// compared.
class Flights : public EngineTest {
 protected:
  struct Watcher : Object, IThrower {
    // Called during the flight as well as at its end, so a way holds the places passed and its
    // last entry is the latest one; the landings keep the order of arrival.
    void Arriving(const Ptr<Bullet>&, int seq, Vec3 pos, bool arrived) override {
      ways.GetOrAdd(seq).Add(pos);
      if (arrived) landings.Add(seq);
    }
    void AllArrived() override { ++salvos; }

    Dict<int, List<Vec3>> ways;
    List<int> landings;
    int salvos = 0;
  };

  // Bullets begin at the origin, so an end point is also the direction and the length of the
  // flight. A target, where given, takes the place of the end.
  void Shoot(IThrowOutTrace& trace, int seq, Vec3 end, const Ref<Node>& target = nullptr) {
    const Ptr<Bullet> bullet = Bullet::New();
    bullet->SetPosition(kZero);
    trace.EnterStage(&watcher, bullet, seq, end, target);
  }

  static void Fly(int frames) {
    for (; frames > 0; --frames) {
      RunFrames();
      // The flights move on with this event, so it is sent by hand once for each frame.
      GameEvent::Inst().DispatchEvent(enumGameEvent::GE_Update);
    }
  }

  Watcher watcher;
};

TEST_F(Flights, ASalvoEndsOnceWithItsLastBulletAndFollowsItsTarget) {
  ThrowOut_P2PCurve trace(P2PCurve::kByTurns, FlightPlan::BySpeed(TOFT_FixActor, 10));
  const Ref<Node> target = Node::Create("target");
  target->SetPosition({0, 0, 10});
  // Bullet 1 has twice as far to go as the others, 10 units against 5, and so is still in the air
  // when they have landed.
  Shoot(trace, 1, kZero, target);
  Shoot(trace, 2, {0, 0, 5});
  Shoot(trace, 7, {0, 0, 5});
  Fly(20);
  EXPECT_THAT(watcher.landings, ElementsAre(2, 7));
  EXPECT_EQ(watcher.salvos, 0);
  // The curve follows the sequence number and not the order of shooting: bullet 7 is the third
  // shot, yet flies as bullet 2 does, since the five curves repeat and 7 - 5 = 2.
  EXPECT_EQ(watcher.ways[2], watcher.ways[7]);

  target->SetPosition({4, 0, 10});
  // This frame lets the flight see the target's new place before the target is destroyed. The
  // bullet then has to end at that last known place, (4, 0, 10), and not at the zero end that it
  // was given.
  Fly(1);
  target->Destroy();
  Fly(20);
  EXPECT_EQ(watcher.salvos, 1);
  EXPECT_EQ(watcher.ways[1].Last(), Vec3(4, 0, 10));
}

// A salvo on the curves by turns flies its first bullet on the first of the five curves, each next bullet on the
// next, and the sixth on the first again.
TEST_F(Flights, ASalvoByTurnsBeginsOnTheFirstCurveAndGoesRound) {
  const FlightPlan plan = FlightPlan::ByTime(TOFT_FixPoint, 1);
  const Vec3 end{10, 0, 0};
  // A list does not move its elements as it grows, so each trace stays where it was while its
  // bullet is under way.
  std::list<ThrowOut_P2PCurve> curves;
  // Bullets 101 to 105 fly the five curves by number and serve as the measure for bullets 1 to 6.
  for (int curve = 1; curve <= 5; ++curve) Shoot(curves.emplace_back(curve, plan), 100 + curve, end);
  ThrowOut_P2PCurve byTurns(P2PCurve::kByTurns, plan);
  for (int seq = 1; seq <= 6; ++seq) Shoot(byTurns, seq, end);
  Fly(15);
  for (int seq = 1; seq <= 6; ++seq) {
    const int curve = seq == 6 ? 1 : seq;
    EXPECT_EQ(watcher.ways[seq], watcher.ways[100 + curve]) << "bullet " << seq << " flies on curve " << curve;
  }
  EXPECT_NE(watcher.ways[101], watcher.ways[102]) << "the curves differ";
}

TEST_F(Flights, AnArchStaysUprightInEveryDirection) {
  ThrowOut_P2PCurve trace(10, FlightPlan::ByTime(TOFT_FixPoint, 1));
  // All four ends lie 10 units away, the slanting one too, as 6² + 8² = 10². The arch must
  // therefore be equally high in each case.
  const List<Vec3> ends{{10, 0, 0}, {-10, 0, 0}, {0, 0, 10}, {-6, 0, -8}};
  for (int i = 0; i < ends.Count(); ++i) Shoot(trace, i, ends[i]);
  // About half of the one-second flight, where the arch is near its top.
  Fly(15);
  for (int i = 0; i < ends.Count(); ++i) {
    const Vec3 top = watcher.ways[i].Last();
    EXPECT_NEAR(top.y, 5.8f, 0.2f);
    EXPECT_LT(Angle(Flat(top), ends[i]), 0.1f);
  }
}

TEST_F(Flights, AnUnknownCurveIsLoggedAndLandsInTime) {
  // The flight of 0.2 seconds is still under way after four frames and over after eight, so the
  // checks look at it on both sides of its end.
  ThrowOut_P2PCurve trace(8, FlightPlan::ByTime(TOFT_FixPoint, 0.2f));
  Shoot(trace, 1, kRight);
  EXPECT_TRUE(Logged("Un-defined Bezier curve: 8"));
  Fly(4);
  EXPECT_TRUE(watcher.landings.IsEmpty()) << "the flight waits out its time";
  EXPECT_EQ(watcher.ways[1].Last(), kZero) << "without a curve the bullet stays where it was";
  Fly(4);
  EXPECT_THAT(watcher.landings, ElementsAre(1));
  EXPECT_EQ(watcher.ways[1].Last(), kRight);
}

// A straight flight by time keeps to its line while the target shifts a little, and turns onto it once it has gone
// more than three units away.
TEST_F(Flights, AStraightFlightByTimeTurnsOnlyForATargetThatWentFar) {
  ThrowOut_P2PLine trace(FlightPlan::ByTime(TOFT_FixActor, 1));
  const Ref<Node> target = Node::Create("target");
  target->SetPosition({0, 0, 10});
  Shoot(trace, 1, kZero, target);
  Fly(3);
  // One unit is within the three that are allowed, so x stays at 0. The later move to x = 10 is
  // far beyond them, and the line then runs from the origin to (10, 0, 10), on which x equals z.
  target->SetPosition({1, 0, 10});
  Fly(3);
  EXPECT_NEAR(watcher.ways[1].Last().x, 0, 0.01f) << "a small shift leaves the line";
  target->SetPosition({10, 0, 10});
  Fly(3);
  const Vec3 now = watcher.ways[1].Last();
  EXPECT_GT(now.x, 1);
  EXPECT_NEAR(now.x, now.z, 0.01f) << "the bullet flies from where it began to where the target is";
}

TEST(SkillRows, BecomeSecondsListsAndCombos) {
  ConfigMgr::Inst().SkillSkill.Put({.skillID = 1, .skillType = 1, .Relation = 2, .damageTime = "500,300"});
  ConfigMgr::Inst().SkillSkill.Put({.skillID = 2, .skillType = 1});
  ConfigMgr::Inst().SkillSkill.Put({.skillID = 3, .skillType = 2, .Relation = 4});
  // The row gives milliseconds, so 500 and 300 become 0.5 and 0.3. A row without times still gives
  // one entry, 0.
  EXPECT_THAT(SkillDB(1).damagetimes, ElementsAre(0.5f, 0.3f));
  EXPECT_THAT(SkillDB(2).damagetimes, ElementsAre(0));
  EXPECT_TRUE(SkillDB(2).isNormalAttack());
  EXPECT_FALSE(SkillDB(3).isNormalAttack());
  // The result has two numbers: a missing or an empty part counts as 0, and a third is dropped, so
  // ",2,3" gives 0 and 2.
  EXPECT_THAT(SkillDB::toInt("1001"), ElementsAre(1001, 0));
  EXPECT_THAT(SkillDB::toInt(",2,3"), ElementsAre(0, 2));
}

}  // namespace

}  // namespace kelm
