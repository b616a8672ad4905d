/*
 * Drives particle systems, lines, trails and lens flares through scripted time and checks the
 * result either as data or as rendered pixels. Time comes from whole frames run by Pass, which
 * also moves trails along, or from Simulate, which steps one particle system directly. Tests on
 * FlatStage read a picture 100 pixels on a side where one world unit covers one pixel, so expected
 * widths and areas are plain world sizes. Settings are often left at their defaults, and several
 * expected numbers rest on those defaults.
 */
#include <functional>

#include "engine/render/effects/LensFlare.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "tests/engine/render/Props.h"
#include "tests/support/Near.h"

namespace kelm {
namespace {

using namespace props;

// A step that floats hold exactly.
constexpr float kStep = 1.0f / 64;

// Runs whole frames until at least the given time has passed. Because kStep is a power of two the
// sum carries no rounding error: Pass(0.25f) is exactly 16 frames and Pass(kStep) exactly one. A
// time that is no multiple of the step is rounded up to the next frame.
void Pass(float seconds) {
  for (float passed = 0; passed < seconds; passed += kStep) FrameLoop::Step(kStep);
}

TEST(Particles, EmitAfterTheDelayForTheDurationAndThenDie) {
  const auto system = Place<ParticleSystem>();
  system->looping = false;
  system->startDelay = 0.5f;
  system->emissionRate = 16;
  system->burst = 5;
  system->startLifetime = 2;
  system->variation = 0;
  // Play leaves a system that is already emitting alone, so Stop has to come first for a fresh
  // round with the delay and burst set above.
  system->Stop();
  system->Play();
  Pass(0.25f);
  EXPECT_EQ(system->ParticleCount(), 0);
  Pass(1.5f);
  // The 21 are the burst of 5 and one second's worth at 16 a second. At 1.75 s the delay and that
  // second are over, yet the oldest particle is only 1.25 s old and lives for 2, so none has died.
  EXPECT_EQ(system->ParticleCount(), 21);
  EXPECT_FALSE(system->IsEmitting());
  // At four times the speed, the next half second counts as two, which outlasts even the particles
  // emitted last.
  system->playbackSpeed = 4;
  Pass(0.5f);
  EXPECT_FALSE(system->IsAlive());
}

TEST(Particles, StayWithinTheirBudgetAndStartOverWhenShownAgain) {
  const auto system = Place<ParticleSystem>();
  system->maxParticles = 7;
  // Even one frame asks for about 1e28 particles, far beyond what an integer holds, so the budget
  // must bound the count before it is used as one.
  system->emissionRate = 1e30f;
  Pass(kStep);
  List<Particle> particles = system->GetParticles();
  ASSERT_EQ(particles.Count(), 7);
  EXPECT_NE(particles[0].randomSeed, 0u);
  particles[0].randomSeed = 0;
  // This makes eight particles for a budget of seven. SetParticles drops the surplus and keeps the
  // seed of 0 as given instead of drawing a new one.
  particles.Add({});
  system->SetParticles(particles);
  EXPECT_EQ(system->ParticleCount(), 7);
  EXPECT_EQ(system->GetParticles()[0].randomSeed, 0u);

  // Hiding and showing takes no frame, so the count is still 0 although emission has begun again.
  system->GetNode()->SetActive(false);
  system->GetNode()->SetActive(true);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_TRUE(system->IsEmitting());
}

// Play, Stop and Clear reach the systems below too; Play leaves one that is emitting as it is, and a system that is
// not to play when shown waits for it.
TEST(Particles, PlayStopAndClearTheSystemsBelowToo) {
  const auto parent = Place<ParticleSystem>();
  const auto child = Place<ParticleSystem>();
  child->GetNode()->SetParent(parent->GetNode());
  for (const auto& system : {parent, child}) {
    system->burst = 2;
    system->emissionRate = 0;
    // With no rate and a long life, the count changes only by bursts and Clear, which makes a
    // restart visible.
    system->startLifetime = 100;
  }
  parent->Simulate(0.5f);
  child->Simulate(0.5f);
  parent->Stop();
  EXPECT_FALSE(parent->IsEmitting() || child->IsEmitting());
  EXPECT_EQ(child->ParticleCount(), 2);
  parent->Clear();
  EXPECT_EQ(parent->ParticleCount() + child->ParticleCount(), 0);
  child->Play();
  child->Simulate(0.5f);
  EXPECT_EQ(child->ParticleCount(), 2);
  // Were the child restarted here, it would burst again and the count below would be 4.
  parent->Play();
  child->Simulate(0.5f);
  EXPECT_EQ(child->ParticleCount(), 2) << "still emitting, its round goes on";
  EXPECT_TRUE(parent->IsEmitting());

  const Ref<Node> later = Node::Create("later");
  // The node is hidden before the component is added, so that playOnShow is already false when the
  // system is first shown.
  later->SetActive(false);
  const auto waiting = later->AddComponent<ParticleSystem>();
  waiting->playOnShow = false;
  later->SetActive(true);
  EXPECT_FALSE(waiting->IsEmitting());
}

// Each shape sends particles from its own places in its own directions, at the start speed.
TEST(Particles, LeaveTheirShapeAsItSays) {
  struct Case {
    EmitterShape shape;
    // Tells whether a particle's starting place and unit direction, both in the node's space, suit
    // the shape.
    std::function<bool(Vec3 origin, Vec3 direction)> fits;
  };
  constexpr float kRadius = 2;
  const auto level = [](Vec3 v) { return std::abs(v.y) < 1e-5f; };
  // Distance from the upright axis, along which the cone, ring and column are centred.
  const auto flat = [](Vec3 v) { return Length(Vec2(v.x, v.z)); };
  const Case cases[] = {
      {EmitterShape::Sphere,
       [&](Vec3 o, Vec3 d) { return Length(o) <= kRadius + 1e-4f && Approximately(Normalized(o), d); }},
      // Those from further out lean further, to the cone's angle at its rim.
      {EmitterShape::Cone,
       [&](Vec3 o, Vec3 d) {
         // Rounding can push the y of a unit vector just past 1, where acos gives NaN, hence the
         // clamp.
         const float lean = std::acos(std::clamp(d.y, -1.0f, 1.0f));
         // The lean grows evenly with the distance from the axis: 15 degrees at 1 unit out, 30 at
         // the rim of 2. The last condition demands that it leans outwards, and is skipped close
         // to the axis, where outwards has no clear direction.
         return level(o) && flat(o) <= kRadius + 1e-4f && std::abs(lean - 30 * kDegToRad * flat(o) / kRadius) < 1e-3f &&
                (flat(o) < 1e-3f || Dot(Normalized(Vec3(o.x, 0, o.z)), Vec3(d.x, 0, d.z)) >= -1e-4f);
       }},
      {EmitterShape::Ring,
       [&](Vec3 o, Vec3 d) {
         return level(o) && std::abs(flat(o) - kRadius) < 1e-4f && Approximately(o / kRadius, d);
       }},
      {EmitterShape::Column,
       [&](Vec3 o, Vec3 d) { return level(o) && std::abs(flat(o) - kRadius) < 1e-4f && Approximately(d, kUp); }},
      {EmitterShape::Box,
       [&](Vec3 o, Vec3 d) {
         // The limits are half of boxSize, since the box is centred on the node.
         return std::abs(o.x) <= 1 && std::abs(o.y) <= 2 && std::abs(o.z) <= 3 && Approximately(d, kUp);
       }},
  };
  for (const Case& test : cases) {
    const auto system = Place<ParticleSystem>();
    system->Stop();
    system->shape = test.shape;
    system->radius = kRadius;
    system->coneAngle = 30;
    system->boxSize = {2, 4, 6};
    system->startSpeed = 3;
    system->variation = 0;
    system->Emit(100);
    // The checks on single particles would also pass if all of them left from one spot, so reach
    // and nearest measure how far the hundred spread.
    Vec3 reach(0);
    float nearest = kInfinity;
    for (const Particle& particle : system->GetParticles()) {
      EXPECT_NEAR(Length(particle.velocity), 3, 1e-4f);
      EXPECT_TRUE(test.fits(particle.position, particle.velocity / 3.0f))
          << int(test.shape) << ": " << testing::PrintToString(particle.position) << " going "
          << testing::PrintToString(particle.velocity);
      reach = glm::max(reach, glm::abs(particle.position));
      nearest = std::min(nearest, Length(particle.position));
    }
    // Each axis is divided by its half size over that of x, so the least of the three must pass
    // 0.8 and no axis of the box can go unfilled.
    if (test.shape == EmitterShape::Box) EXPECT_GT(std::min({reach.x, reach.y / 2, reach.z / 3}), 0.8f);
    if (test.shape != EmitterShape::Box) EXPECT_GT(std::max(reach.x, reach.z), kRadius * 0.8f) << int(test.shape);
    if (test.shape == EmitterShape::Sphere || test.shape == EmitterShape::Cone) {
      EXPECT_LT(nearest, kRadius / 2) << int(test.shape) << " fills its inside";
    }
    system->GetNode()->Destroy();
  }
}

// Particles fall by their part of gravity, slow by their drag, turn by their spin, and go at the end of their life.
TEST(Particles, MoveByGravityDragAndSpinUntilTheirLifeIsOver) {
  const auto system = Place<ParticleSystem>();
  system->Stop();
  system->shape = EmitterShape::Column;
  system->radius = 0;
  system->variation = 0;
  system->startSpeed = 2;
  system->startLifetime = 1;
  system->startRotation = 10;
  system->spin = 90;
  system->gravityModifier = 0.5f;
  system->drag = 1;
  system->Emit(1);
  system->Simulate(0.25f);
  const Particle particle = system->GetParticles()[0];
  // The order within a step matters: gravity first, then drag, and the new velocity moves the
  // particle. Here 2 - 1.226 = 0.774, slowed by exp(-0.25) to about 0.603, which over 0.25 s gives
  // a height of about 0.151. The same time cut into smaller steps would give other numbers.
  const float speed = (2 - 9.81f * 0.5f * 0.25f) * std::exp(-0.25f);
  EXPECT_THAT(particle.velocity, Near(Vec3(0, speed, 0)));
  EXPECT_THAT(particle.position, Near(Vec3(0, speed * 0.25f, 0)));
  EXPECT_FLOAT_EQ(particle.rotation, 10 + 90 * 0.25f);
  EXPECT_FLOAT_EQ(particle.age, 0.25f);
  system->Simulate(0);
  system->Simulate(-1);
  EXPECT_FLOAT_EQ(system->GetParticles()[0].age, 0.25f) << "no time, or time going back, moves nothing";
  system->Simulate(0.75f);
  EXPECT_EQ(system->ParticleCount(), 0) << "gone when its age reaches its lifetime";
}

// Living in the world, a particle takes the scale of the whole hierarchy, of its node alone, or only to the shape it
// leaves; and gravity pulls down in the world, also for particles that live in a turned node.
TEST(Particles, TakeTheScaleTheirModeSaysAndFallDownInTheWorld) {
  const Ref<Node> parent = Node::Create("parent");
  parent->SetLocalScale(Vec3(3));
  struct Case {
    ParticleScaling mode;
    float reach;
    float size;
    float speed;
  };
  // The parent's scale of 3 and the node's own of 2 make 6 for the hierarchy. In Shape mode only
  // the starting place is scaled by 6, while size and speed stay 1.
  for (const Case test : {Case{ParticleScaling::Hierarchy, 6, 6, 6}, Case{ParticleScaling::Local, 2, 2, 2},
                          Case{ParticleScaling::Shape, 6, 1, 1}}) {
    const auto system = Place<ParticleSystem>();
    system->GetNode()->SetParent(parent);
    system->GetNode()->SetLocalScale(Vec3(2));
    system->Stop();
    system->worldSpace = true;
    system->scalingMode = test.mode;
    system->shape = EmitterShape::Column;
    system->radius = 1;
    system->variation = 0;
    system->startSize = 1;
    system->startSpeed = 1;
    system->Emit(1);
    const Particle particle = system->GetParticles()[0];
    EXPECT_NEAR(Length(particle.position), test.reach, 1e-4f) << int(test.mode);
    EXPECT_NEAR(particle.size, test.size, 1e-4f) << int(test.mode);
    EXPECT_NEAR(Length(particle.velocity), test.speed, 1e-4f) << int(test.mode);
    system->GetNode()->Destroy();
  }

  const auto turned = Place<ParticleSystem>(kZero, {0, 0, 90});
  turned->Stop();
  turned->startSpeed = 0;
  turned->gravityModifier = 1;
  turned->Emit(1);
  turned->Simulate(0.5f);
  // These particles live in the node's space, so their velocity is turned by the node's rotation
  // before it is compared with down in the world.
  const Vec3 velocity = turned->GetNode()->Rotation() * turned->GetParticles()[0].velocity;
  EXPECT_THAT(velocity, Near(Vec3(0, -9.81f * 0.5f, 0)));

  const auto large = Place<ParticleSystem>();
  large->GetNode()->SetLocalScale(Vec3(2));
  large->worldSpace = true;
  large->Stop();
  large->startSpeed = 0;
  large->gravityModifier = 1;
  large->Emit(1);
  large->Simulate(0.5f);
  // The node's scale of 2 doubles the pull: 9.81 * 0.5 s * 2 = 9.81.
  EXPECT_THAT(large->GetParticles()[0].velocity, Near(Vec3(0, -9.81f, 0)))
      << "a larger effect falls as far for its size";
}

// A looping system bursts as its delay ends and at the start of every round, and emits at its rate between. No time
// passing emits nothing.
TEST(Particles, ALoopingSystemBurstsEveryRound) {
  struct Case {
    float step;
    int steps;
    float rate;
    int count;
  };
  // Nine steps of 0.25 cover 2.25 s, so rounds start at 1 and 2 s for two bursts of 3, and the
  // rate of 4 adds 9. Eight steps of 0.3 cover 2.4 s and step over both round starts instead of
  // landing on them, which must not lose a burst.
  for (const Case test : {Case{0.25f, 9, 4, 2 * 3 + 9}, Case{0.3f, 8, 0, 2 * 3}}) {
    const auto system = Place<ParticleSystem>();
    system->duration = 1;
    system->startDelay = 0.5f;
    system->burst = 3;
    system->emissionRate = test.rate;
    system->startLifetime = 100;
    system->variation = 0;
    system->Stop();
    system->Play();
    system->Simulate(0);
    system->Simulate(0.25f);
    EXPECT_EQ(system->ParticleCount(), 0);
    // This step ends exactly at the delay of 0.5 s: the burst is due, but no time of the round has
    // passed for the rate to add to it.
    system->Simulate(0.25f);
    EXPECT_EQ(system->ParticleCount(), 3) << "the burst as the delay ends";
    for (int step = 0; step < test.steps; ++step) system->Simulate(test.step);
    EXPECT_EQ(system->ParticleCount(), 3 + test.count) << test.step;
    EXPECT_TRUE(system->IsEmitting());
    system->Stop();
    system->Simulate(1);
    EXPECT_EQ(system->ParticleCount(), 3 + test.count) << "stopped, it emits no more";
    EXPECT_TRUE(system->IsAlive());
    system->GetNode()->Destroy();
  }
  const auto paused = Place<ParticleSystem>();
  paused->burst = 3;
  // The burst waits for time to pass: a step of 0 brings nothing out, and the first real step,
  // however short, brings all three.
  paused->Simulate(0);
  EXPECT_EQ(paused->ParticleCount(), 0);
  paused->Simulate(0.01f);
  EXPECT_EQ(paused->ParticleCount(), 3);
}

TEST_F(FlatStage, ParticlesFollowTheirNodeUnlessTheyLiveInTheWorld) {
  for (const bool worldSpace : {false, true}) {
    const auto system = Place<ParticleSystem>({20, 50, 0});
    system->GetNode()->SetLocalScale(Vec3(100));
    system->worldSpace = worldSpace;
    system->radius = 0;
    system->startSpeed = 0;
    system->Stop();
    system->Emit(3);
    // Particles fade in from their birth, so they are given some time to become visible.
    Pass(0.25f);
    system->GetNode()->SetPosition({80, 50, 0});
    EXPECT_THAT(At(worldSpace ? 20 : 80, 50), IsColor(kWhite));
    EXPECT_THAT(At(worldSpace ? 80 : 20, 50), IsColor(kBlack));
    // The system outlives its turn of the loop. Particles left at 80 would spoil the second turn,
    // which expects black there.
    system->Clear();
  }
}

// A particle shows at its size over its life, in its colour of the moment, faded in quickly and out slowly, turned by
// its rotation or along its way, and stretched by its speed when it faces its way.
TEST_F(FlatStage, ParticlesShowAtTheirSizeColourAndTurn) {
  const auto system = Place<ParticleSystem>();
  system->Stop();
  system->SetMaterial(Material::Create(StandardShader::kParticle, Texture::Solid(kWhite)));
  system->startColor = kRed;
  system->endColor = kBlue;
  // Replaces whatever the system holds with this one particle in the middle of the picture, 20
  // units wide, so that each picture depends only on the fields given and the system's current
  // settings.
  const auto show = [&](Particle particle) {
    particle.position = {50, 50, 0};
    particle.size = 20;
    system->SetParticles({particle});
    return Graphics::Screenshot();
  };
  // Counts the pixels of row 50 that are not black, which is the particle's width there.
  const auto width = [](const Ptr<Texture>& shot) { return 100 - CountPixels(*shot, {0, 50, 100, 1}, kBlack, 0.01f); };

  EXPECT_THAT(show({.age = 0.3f})->GetPixel(50, 50), IsColor({0.7f, 0, 0.3f}, 0.02f));
  // At 0.75 of its life the colour is (0.25, 0, 0.75), and the fade halves it over the black
  // background.
  EXPECT_THAT(show({.age = 0.75f})->GetPixel(50, 50), IsColor({0.125f, 0, 0.375f}, 0.02f)) << "half faded";
  EXPECT_THAT(show({.age = 0.05f})->GetPixel(50, 50), IsColor({0.475f, 0, 0.025f}, 0.02f)) << "half faded in";
  // A curve that stays at 1 takes the place of the built-in fade, so the checks after this see
  // full strength at any age.
  system->alphaOverLife = Curve::Linear(0, 1, 1, 1);
  EXPECT_THAT(show({.age = 0.75f})->GetPixel(50, 50), IsColor({0.25f, 0, 0.75f}, 0.02f));
  EXPECT_EQ(width(show({.age = 0.5f})), 20);
  system->sizeOverLife = Curve::Linear(0, 1, 1, 0);
  EXPECT_EQ(width(show({.age = 0.5f})), 10);
  system->sizeOverLife = {};

  const Ptr<Texture> upright = show({});
  EXPECT_THAT(upright->GetPixel(58, 58), testing::Not(IsColor(kBlack)));
  // Upright, the square reaches 10 from the middle both ways and covers this pixel. Turned by 45
  // degrees, its edge crosses the diagonal nearer to the middle and leaves the pixel out.
  EXPECT_THAT(show({.rotation = 45})->GetPixel(58, 58), IsColor(kBlack));
  system->facing = ParticleFacing::Velocity;
  const Ptr<Texture> streak = show({.velocity = {100, 0, 0}});
  // A speed of 100 adds 6 to the length of 20, or 0.06 for each unit of speed, while the width
  // across stays 20.
  EXPECT_EQ(width(streak), 26);
  EXPECT_EQ(100 - CountPixels(*streak, {50, 0, 1, 100}, kBlack, 0.01f), 20);
  EXPECT_EQ(100 - CountPixels(*show({.velocity = {0, 100, 0}}), {50, 0, 1, 100}, kBlack, 0.01f), 26);
  system->facing = ParticleFacing::Level;
  EXPECT_EQ(CountPixels(*show({}), {0, 0, 100, 100}, kBlack, 0.01f), 100 * 100) << "level, it is seen edge on";
}

// A system's bounds hold each particle at its size turned any way, and the streak of one that faces its way.
TEST(Particles, BoundsHoldEveryParticleAtItsSize) {
  const auto system = Place<ParticleSystem>({10, 0, 0});
  system->Stop();
  EXPECT_EQ(system->WorldBounds(), (Bounds{{10, 0, 0}, kZero}));
  system->GetNode()->SetLocalScale(Vec3(2));
  system->SetParticles({{.position = {1, 0, 0}, .velocity = {10, 0, 0}, .size = 0.5f}, {.position = {-1, 2, 0}}});
  const float turned = std::numbers::sqrt2_v<float>;
  const Bounds bounds = system->WorldBounds();
  EXPECT_TRUE(Approximately(bounds.center, {10, 2, 0}));
  // In the world the particles lie at (12, 0, 0) and (8, 4, 0), which gives the 4 by 4. The margin
  // is the diagonal of the larger one, of size 1 doubled by the node's scale, half of it on either
  // side.
  EXPECT_TRUE(Approximately(bounds.size, Vec3(4, 4, 0) + Vec3(2 * turned)));
  system->facing = ParticleFacing::Velocity;
  // The smaller particle now sets the margin: its size of 0.5 and a streak of 0.6 for its speed of
  // 10 exceed the other's 1.
  EXPECT_TRUE(Approximately(system->WorldBounds().size, Vec3(4, 4, 0) + Vec3((0.5f + 0.6f) * 2 * turned)));
  system->sizeOverLife = Curve::Linear(0, 0.5f, 1, 0.5f);
  // The curve halves the size but not the streak, so 0.5 becomes 0.25 and 0.6 stays.
  EXPECT_TRUE(Approximately(system->WorldBounds().size, Vec3(4, 4, 0) + Vec3((0.25f + 0.6f) * 2 * turned)));
}

TEST_F(FlatStage, ALineRunsThroughItsPointsAtItsWidth) {
  // The node stands far outside the picture to show that points in world space ignore it.
  const auto line = Place<LineRenderer>({500, 0, 0});
  line->points = {{10, 50, 0}, {40, 50, 0}, {90, 50, 0}};
  line->startWidth = 10;
  line->endWidth = 10;
  EXPECT_EQ(CountPixels(*Graphics::Screenshot(), {0, 0, 100, 100}, kWhite), 800);
  EXPECT_EQ(Graphics::FrameStatistics().triangles, 2 * 2) << "a quad between each two points";
}

// Width and colour change with the distance along the line, not with the count of points; the points may be the
// node's own.
TEST_F(FlatStage, ALineChangesAlongItsLengthFromItsNode) {
  const auto line = Place<LineRenderer>({10, 50, 0});
  line->worldSpace = false;
  line->points = {{0, 0, 0}, {10, 0, 0}, {80, 0, 0}};
  line->startWidth = 20;
  line->endWidth = 4;
  line->startColor = kRed;
  line->endColor = kBlue;
  // Pixel 20 is 10 of 80 units along, an eighth of the way, although the line's second of three
  // points lies there. Counting by points would give the even mix here.
  EXPECT_THAT(At(20, 50), IsColor({0.875f, 0, 0.125f}, 0.02f));
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 0, 0.5f}, 0.02f));
  EXPECT_THAT(At(20, 58), testing::Not(IsColor(kBlack)));
  // Halfway along, the width is 12, so the line reaches 6 from its middle: 55 is covered and 57 is
  // not. At pixel 20 it is 18 wide and still covers 58.
  EXPECT_THAT(At(50, 55), testing::Not(IsColor(kBlack)));
  EXPECT_THAT(At(50, 57), IsColor(kBlack));
  EXPECT_THAT(At(5, 50), IsColor(kBlack));
  EXPECT_THAT(At(95, 50), IsColor(kBlack));
  // The points span 10 to 90, and the box grows by half of the greatest width, 10, on every side,
  // in depth too.
  EXPECT_EQ(line->WorldBounds(), (Bounds{{50, 50, 0}, {100, 20, 20}}));
}

// A point of a trail lasts for the trail's time, and goes only once it is older.
TEST_F(FlatStage, ATrailKeepsAPointForItsTime) {
  const auto trail = Place<TrailRenderer>({10, 50, 0});
  trail->time = 16 * kStep;
  // An even width and colour keep the oldest end as plain to see as the newest, so a point that
  // goes shows up in the picture.
  trail->startWidth = trail->endWidth = 20;
  trail->endColor = kWhite;
  for (int step = 0; step <= 16; ++step) {
    trail->GetNode()->SetPosition({10 + step * 4.0f, 50, 0});
    Pass(kStep);
  }
  EXPECT_THAT(At(12, 50), IsColor(kWhite)) << "the first point is as old as the time";
  EXPECT_EQ(Graphics::FrameStatistics().triangles, 16 * 2) << "a quad between each two of its 17 points";
  trail->GetNode()->SetPosition({78, 50, 0});
  // One more frame makes the first point 17 steps old against a time of 16. It goes, and the trail
  // now begins at 14, between the two pixels checked.
  Pass(kStep);
  EXPECT_THAT(At(12, 50), IsColor(kBlack));
  EXPECT_THAT(At(16, 50), IsColor(kWhite));
}

// A trail hidden and shown again elsewhere, as a pooled effect is, starts anew there.
TEST_F(FlatStage, ATrailShownAgainStartsWhereItIs) {
  const auto trail = Place<TrailRenderer>({10, 50, 0});
  trail->startWidth = 20;
  trail->endColor = kWhite;
  for (int x = 10; x <= 40; x += 2) {
    trail->GetNode()->SetPosition({x, 50, 0});
    Pass(kStep);
  }
  ASSERT_THAT(At(25, 50), testing::Not(IsColor(kBlack)));
  EXPECT_EQ(trail->WorldBounds(), (Bounds{{25, 50, 0}, {50, 20, 20}}));
  trail->GetNode()->SetActive(false);
  trail->GetNode()->SetPosition({80, 50, 0});
  trail->GetNode()->SetActive(true);
  Pass(kStep);
  // A single new point has nothing to join to, so nothing is drawn. Points kept from before would
  // show as a streak from 40 to 80.
  EXPECT_EQ(CountPixels(*Graphics::Screenshot(), {0, 0, 100, 100}, kBlack), 100 * 100);
}

TEST_F(FlatStage, ATrailFadesBehindItsNode) {
  const auto trail = Place<TrailRenderer>({0, 50, 0});
  trail->startWidth = 20;
  for (int x = 0; x <= 90; x += 2) {
    trail->GetNode()->SetPosition({x, 50, 0});
    Pass(kStep);
  }
  EXPECT_GT(At(85, 50).r, 0.85f);
  // This is 32 units behind the node, or 16 frames at 2 units each: the trail is at half strength
  // after a quarter of a second.
  EXPECT_THAT(At(58, 50), IsColor(kGrey, 0.06f));
  EXPECT_THAT(At(10, 50), IsColor(kBlack));
  trail->Clear();
  EXPECT_THAT(At(85, 50), IsColor(kBlack));
}

TEST_F(FlatStage, AFlareKeepsItsSizeAtAnyDistance) {
  // With perspective on, an ordinary object would shrink with distance, so an unchanged picture
  // shows that the flare makes up for it.
  camera->orthographic = false;
  const auto flare = Place<LensFlare>({50, 50, -90});
  const Ptr<Texture> close = Graphics::Screenshot();
  EXPECT_GT(close->GetPixel(55, 50).r, 0.5f);
  flare->GetNode()->SetPosition({50, 50, 500});
  EXPECT_EQ(CountChanges(*close, *Graphics::Screenshot(), close->WholeRect()), 0);
  flare->brightness = 0;
  EXPECT_THAT(At(50, 50), IsColor(kBlack));
  // A black pixel alone could also come from a flare drawn with no light, so the count of
  // triangles proves that it is skipped.
  EXPECT_EQ(Graphics::FrameStatistics().triangles, 0) << "a flare of no brightness is not drawn";
}

}  // namespace
}  // namespace kelm
