#include "engine/render/effects/LensFlare.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "tests/engine/render/Props.h"

namespace kelm {
namespace {

using namespace props;

// A step that floats hold exactly.
constexpr float kStep = 1.0f / 64;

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
  system->Stop();
  system->Play();
  Pass(0.25f);
  EXPECT_EQ(system->ParticleCount(), 0);
  Pass(1.5f);
  EXPECT_EQ(system->ParticleCount(), 21);
  EXPECT_FALSE(system->IsEmitting());
  system->playbackSpeed = 4;
  Pass(0.5f);
  EXPECT_FALSE(system->IsAlive());
}

TEST(Particles, StayWithinTheirBudgetAndStartOverWhenShownAgain) {
  const auto system = Place<ParticleSystem>();
  system->maxParticles = 7;
  system->emissionRate = 1e30f;
  Pass(kStep);
  List<Particle> particles = system->GetParticles();
  ASSERT_EQ(particles.Count(), 7);
  EXPECT_NE(particles[0].randomSeed, 0u);
  particles[0].randomSeed = 0;
  particles.Add({});
  system->SetParticles(particles);
  EXPECT_EQ(system->ParticleCount(), 7);
  EXPECT_EQ(system->GetParticles()[0].randomSeed, 0u);

  system->GetNode()->SetActive(false);
  system->GetNode()->SetActive(true);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_TRUE(system->IsEmitting());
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
    Pass(0.25f);
    system->GetNode()->SetPosition({80, 50, 0});
    EXPECT_THAT(At(worldSpace ? 20 : 80, 50), IsColor(kWhite));
    EXPECT_THAT(At(worldSpace ? 80 : 20, 50), IsColor(kBlack));
    system->Clear();
  }
}

TEST_F(FlatStage, ALineRunsThroughItsPointsAtItsWidth) {
  const auto line = Place<LineRenderer>({500, 0, 0});
  line->points = {{10, 50, 0}, {40, 50, 0}, {90, 50, 0}};
  line->startWidth = 10;
  line->endWidth = 10;
  EXPECT_EQ(CountPixels(*Graphics::Screenshot(), {0, 0, 100, 100}, kWhite), 800);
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
  EXPECT_THAT(At(20, 50), IsColor({0.875f, 0, 0.125f}, 0.02f));
  EXPECT_THAT(At(50, 50), IsColor({0.5f, 0, 0.5f}, 0.02f));
  EXPECT_THAT(At(20, 58), testing::Not(IsColor(kBlack)));
  EXPECT_THAT(At(50, 55), testing::Not(IsColor(kBlack)));
  EXPECT_THAT(At(50, 57), IsColor(kBlack));
  EXPECT_THAT(At(5, 50), IsColor(kBlack));
  EXPECT_THAT(At(95, 50), IsColor(kBlack));
  EXPECT_EQ(line->WorldBounds(), (Bounds{{50, 50, 0}, {100, 20, 20}}));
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
  EXPECT_THAT(At(58, 50), IsColor(kGrey, 0.06f));
  EXPECT_THAT(At(10, 50), IsColor(kBlack));
  trail->Clear();
  EXPECT_THAT(At(85, 50), IsColor(kBlack));
}

TEST_F(FlatStage, AFlareKeepsItsSizeAtAnyDistance) {
  camera->orthographic = false;
  const auto flare = Place<LensFlare>({50, 50, -90});
  const Ptr<Texture> close = Graphics::Screenshot();
  EXPECT_GT(close->GetPixel(55, 50).r, 0.5f);
  flare->GetNode()->SetPosition({50, 50, 500});
  EXPECT_EQ(CountChanges(*close, *Graphics::Screenshot(), close->WholeRect()), 0);
  flare->brightness = 0;
  EXPECT_THAT(At(50, 50), IsColor(kBlack));
}

}  // namespace
}  // namespace kelm
